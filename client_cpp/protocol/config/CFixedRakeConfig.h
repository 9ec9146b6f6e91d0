#pragma once

#include "base/xml/IConfigurable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The server's fixed rake ("fixed-rake"): a rake part per range of players at the table and a
// cap per range of low bets, with section-wide defaults. Stored as sent; no lookups, no checks.
class CFixedRakeConfig : public vex::base::config::IConfigurable {
public:
    struct RakeEntry {
        std::uint32_t playersMin = 0;
        std::uint32_t playersMax = 0;
        double rakePart = 0.0;
    };
    struct CapEntry {
        std::int64_t lowBetMin = 0;
        std::int64_t lowBetMax = 0;
        double capPartMin = 0.0;
        double capPartMax = 0.0;
    };

    // Reads into a temporary and assigns it only when the whole element was read.
    void configure(const vex::base::xml::CXmlElem& element) override;
    void setDefault() override { *this = CFixedRakeConfig(); }
    void save(vex::base::xml::CXmlWriter& writer) override;

    std::vector<RakeEntry> m_rakeEntries;
    std::vector<CapEntry> m_capEntries;
    double m_defaultRakePart = 0.01;
    double m_defaultCapPartMin = 0.0;
    double m_defaultCapPartMax = 1.0;
};

} // namespace Poker
