#pragma once

#include "protocol/config/CSectionConfig.h"

#include <cstdint>
#include <vector>

namespace Poker {

// Buy-in rates and caps of one kind of Teen Patti table: per pot type (pot limit or no limit) and
// range of boots a minimum and maximum rate and the blind, chaal and pot caps.
class CTeenPattiCashConfig : public CSectionConfig {
public:
    struct CashEntry {
        double minRate = 0.0;
        double maxRate = 0.0;
        std::uint32_t maxBlinds = 0;
        std::uint32_t maxChaalRate = 0;
        std::uint32_t maxPotRate = 0;
        std::int32_t potType = 0;
        std::int64_t bootFrom = 0;
        std::int64_t bootTo = 0;
    };

    // Reads into a working copy; any failure leaves the section as it was.
    void configure(const CXmlElem& element) override;
    void setDefault() override { *this = CTeenPattiCashConfig(); }
    void save(CXmlWriter& writer) override;

    double defaultMinRate = 10.0;
    double defaultMaxRate = 100.0;
    std::uint32_t defaultMaxBlinds = 4;
    std::uint32_t defaultMaxChaalRate = 100;
    std::uint32_t defaultMaxPotRate = 1000;
    std::vector<CashEntry> cashEntries;
    CStringUtf8 name{"Default"};

private:
    static void saveEntry(CXmlWriter& writer, const CashEntry& entry);
};

} // namespace Poker
