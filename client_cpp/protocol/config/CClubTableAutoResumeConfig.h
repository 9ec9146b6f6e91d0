#pragma once

#include "protocol/config/CSectionConfig.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

// For ranges of table sizes, the player counts at which a club table may resume by itself
// ("club-table-auto-resume-num-players").
class CClubTableAutoResumeConfig : public CSectionConfig {
public:
    struct Range {
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        auto operator<=>(const Range&) const = default;
    };

    CClubTableAutoResumeConfig() { setDefault(); }

    // Reads into a working copy; any failure leaves the section as it was.
    void configure(const CXmlElem& element) override;
    // Sets the four built-in ranges; other ranges stay.
    void setDefault() override;
    void save(CXmlWriter& writer) override;
    CStringUtf8 sectionName() const override { return CStringUtf8("ClubTableAutoResumeNumPlayers"); }

    std::map<Range, std::vector<std::uint64_t>> m_resumeNumPlayers;
};

} // namespace Poker
