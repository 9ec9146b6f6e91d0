#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One feature of a player (a time bank, rabbit hunting ...): its type letter, whether it is
// on, when it expires and its parameter.
class CPlayerFeatureInfo : public Record<CPlayerFeatureInfo> {
public:
    std::uint64_t plr = 0;
    char FT = 'X'; // feature type letter ("PlayerFeatureype" converter)
    bool on = false;
    vex::base::CStringUtf8 exp = "0000-00-00 00:00:00";
    std::uint32_t expc = 0;
    vex::base::CStringUtf8 icon;
    std::uint64_t param = 0;

    // The text between "CPlayerFeatureInfo( " and " )".
    void appendFields(vex::base::CStringUtf8& out, std::uint32_t protocolVersion) const;

    // Field by field, the texts byte by byte: the models compare received lists with it.
    bool operator==(const CPlayerFeatureInfo& other) const noexcept
    {
        return plr == other.plr && FT == other.FT && on == other.on && exp == other.exp && expc == other.expc &&
               icon == other.icon && param == other.param;
    }
};
extern template struct RecordCodec<CPlayerFeatureInfo>;

} // namespace Poker
