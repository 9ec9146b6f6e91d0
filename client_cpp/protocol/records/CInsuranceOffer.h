#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/COfferSeat.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The integer part of an insurance amount, truncated toward zero, plus 1 when `roundUp` is
// asked and the fraction is above 0.1. A value that is not finite gives 0; one beyond the
// 64-bit range gives the nearest 64-bit amount.
Funds roundInsuranceAmount(double value, bool roundUp);

// An all-in insurance offered to the favourite of a pot ("InsuranceOffer"). Type 1 offers
// insurance by outs and odds, type 2 a single cash-out; the dialog prices it with the
// amount operations below.
class CInsuranceOffer : public Record<CInsuranceOffer> {
public:
    std::uint32_t type = 0; // InsuranceTypeConverter value
    std::uint64_t favSeatIdx = 255;
    std::uint64_t potIdx = 0;
    Funds pot = 0;
    Funds bet = 0;
    std::uint32_t timeout = 0; // seconds
    Funds turn = 0;
    double maxPotPart = 0.0;
    std::vector<std::int32_t> outs; // card codes
    std::vector<COfferSeat> seats;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;

    // Amounts of the dialog, rounded up by roundInsuranceAmount. Odds (and rest odds where
    // outs are left unselected) of 0 or below mean no odds: the amount is 0 rather than a
    // division by zero.
    Funds maxInsuranceAmount(double odds) const;
    Funds minInsuranceAmount(bool allOutsSelected, double odds, double restOdds) const;
    Funds secureAmount(double odds) const;
    Funds subAmount(bool allOutsSelected, Funds amount, double restOdds) const;
};
extern template struct RecordCodec<CInsuranceOffer>;

} // namespace Poker
