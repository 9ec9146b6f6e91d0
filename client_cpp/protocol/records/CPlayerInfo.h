#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/CAttributesMixin.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <map>

namespace Poker {

// A player's profile as the servers pass it around (login answers, player lists, play-now
// requests). The client only carries and logs it.
class CPlayerInfo : public Record<CPlayerInfo>, public CAttributesMixin {
public:
    // Skill levels are ordered as the servers order them: as signed numbers.
    struct SignedOrder {
        bool operator()(std::uint32_t a, std::uint32_t b) const noexcept
        {
            return static_cast<std::int32_t>(a) < static_cast<std::int32_t>(b);
        }
    };
    using SkillLevels = std::map<std::uint32_t, std::uint32_t, SignedOrder>; // sl -> mp

    std::uint64_t id = 0;
    vex::base::CStringUtf8 nick;
    vex::base::CStringUtf8 firstName;
    vex::base::CStringUtf8 familyName;
    vex::base::CStringUtf8 middleName;
    vex::base::CStringUtf8 city;
    vex::base::CStringUtf8 extraText; // carried unchanged, never printed
    bool chatDisabled = false;
    bool blocked = false;
    std::uint32_t upTime = 0;
    std::uint64_t avatar = 0;
    std::int32_t gender = ' ';
    std::uint64_t lvl = 0;
    bool needApprove = false;
    std::uint32_t rate = 0;
    bool chatBanned = false;
    vex::base::CStringUtf8 chatBanningLimit;
    bool affiliate = false;
    vex::base::CStringUtf8 tag;
    bool pro = false;
    std::int32_t proColor = 0xFF0000;
    vex::base::CStringUtf8 displayName;
    char blockingReason = ' ';
    std::uint64_t preferedCurrencyId = 0;
    bool irhp = false;
    bool itbpp = false;
    bool isogsp = false;
    std::uint64_t skinId = 0;
    std::uint64_t playerCountryId = 0;
    std::uint64_t playerstateId = 0;
    std::uint32_t numRegSteps = 0;
    vex::base::CStringUtf8 firstLoginDate;
    vex::base::CStringUtf8 lastLoginDate;
    bool testUser = false;
    double matchScore = 0.0;
    SkillLevels skillLevels;
};
extern template struct RecordCodec<CPlayerInfo>;

} // namespace Poker
