#include "protocol/records/CInsuranceOffer.h"

#include "protocol/records/OfferWire.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Poker {

namespace {

using R = CInsuranceOffer;
using F = rec::FieldsOf<R>;

constexpr std::uint32_t kTypedFrom = 354; // from here a type byte leads and picks the form
constexpr std::uint32_t kOutsAndOdds = 1;
constexpr std::uint32_t kCashOut = 2;

// From kTypedFrom a type byte leads and picks the form: the outs-and-odds form (all fields,
// also the only form of the untyped versions) or the cash-out form (seat, pot and time-out
// only); an unknown type carries nothing more.
bool fullForm(const R& r) { return r.type == kOutsAndOdds; }
bool fullOrCashOut(const R& r) { return r.type == kOutsAndOdds || r.type == kCashOut; }

constexpr rec::Gate kUntyped = rec::below(kTypedFrom);
constexpr rec::Gate kTyped = rec::from(kTypedFrom);

bool hasOdds(double odds) { return odds > 0.0 && std::isfinite(odds); }

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CInsuranceOffer";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::type, rec::U8, rec::zero>("type", kTyped),
        F::field<&R::favSeatIdx, rec::U8>("favSeatIdx", kUntyped),
        F::field<&R::favSeatIdx, rec::U8>("favSeatIdx", kTyped).onlyIf(&fullOrCashOut),
        F::field<&R::potIdx, rec::U8>("potIdx", kUntyped),
        F::field<&R::potIdx, rec::U8>("potIdx", kTyped).onlyIf(&fullForm),
        F::field<&R::pot, rec::Packed>("pot", kUntyped),
        F::field<&R::pot, rec::Packed>("pot", kTyped).onlyIf(&fullOrCashOut),
        F::field<&R::timeout, rec::VarU32>("timeout", kUntyped),
        F::field<&R::timeout, rec::VarU32>("timeout", kTyped).onlyIf(&fullOrCashOut),
        F::field<&R::turn, rec::Packed>("turn", kUntyped),
        F::field<&R::turn, rec::Packed>("turn", kTyped).onlyIf(&fullForm),
        F::field<&R::bet, rec::Packed>("bet", kUntyped),
        F::field<&R::bet, rec::Packed>("bet", kTyped).onlyIf(&fullForm),
        F::field<&R::maxPotPart, rec::F64>("maxPotPart", kUntyped),
        F::field<&R::maxPotPart, rec::F64>("maxPotPart", kTyped).onlyIf(&fullForm),
        F::field<&R::outs, offer::Cards>("outs", kUntyped),
        F::field<&R::outs, offer::Cards>("outs", kTyped).onlyIf(&fullForm),
        F::field<&R::seats, offer::Seats>("seats", kUntyped),
        F::field<&R::seats, offer::Seats>("seats", kTyped).onlyIf(&fullForm),
    };
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

Funds roundInsuranceAmount(double value, bool roundUp)
{
    if (!std::isfinite(value))
        return 0;
    const double whole = std::trunc(value);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (whole >= kLimit)
        return std::numeric_limits<Funds>::max();
    if (whole < -kLimit)
        return std::numeric_limits<Funds>::min();
    Funds amount = static_cast<Funds>(whole);
    if (roundUp && value - whole > 0.1 && amount < std::numeric_limits<Funds>::max())
        ++amount;
    return amount;
}

vex::base::CStringUtf8 CInsuranceOffer::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 out(256);
    out.append("InsuranceOffer( type=").append(type);
    out.append(", favSeatIdx=").append(favSeatIdx);
    out.append(", potIdx=").append(potIdx);
    out.append(", pot=").append(pot);
    out.append(", timeout=").append(timeout);
    out.append(", turn=").append(turn);
    out.append(", bet=").append(bet);
    out.append(", maxPotPart=");
    rec::appendDouble(out, maxPotPart);
    out.append(", ");
    offer::appendOutsAndSeats(out, outs, seats);
    return out;
}

Funds CInsuranceOffer::maxInsuranceAmount(double odds) const
{
    if (!hasOdds(odds))
        return 0;
    const double insurablePart = static_cast<double>(pot) * maxPotPart - static_cast<double>(turn);
    return roundInsuranceAmount(std::min(insurablePart, static_cast<double>(pot) / odds), true);
}

Funds CInsuranceOffer::minInsuranceAmount(bool allOutsSelected, double odds, double restOdds) const
{
    if (!hasOdds(odds))
        return 0;
    if (allOutsSelected)
        return roundInsuranceAmount(static_cast<double>(turn) / odds, true);
    // No odds for the outs left out (the server sends -1): nothing to cover them with.
    if (!hasOdds(restOdds))
        return 0;
    return roundInsuranceAmount((restOdds + 1.0) * static_cast<double>(turn) / odds / restOdds, true);
}

Funds CInsuranceOffer::secureAmount(double odds) const
{
    if (!hasOdds(odds))
        return 0;
    return roundInsuranceAmount(static_cast<double>(bet) / odds, true);
}

Funds CInsuranceOffer::subAmount(bool allOutsSelected, Funds amount, double restOdds) const
{
    if (allOutsSelected || !hasOdds(restOdds))
        return 0;
    return roundInsuranceAmount((static_cast<double>(turn) + static_cast<double>(amount)) / restOdds, true);
}

} // namespace Poker
