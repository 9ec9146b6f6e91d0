#pragma once

#include "protocol/config/CSectionConfig.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker {

// Buy-in rates of one kind of ordinary cash table ("table-cash-item"): per pot type and range of
// big blinds a minimum, maximum and suggested rate (multiples of the big blind).
class CTableCashConfig : public CSectionConfig {
public:
    struct CashEntry {
        std::int32_t potType = 0;
        std::int64_t bbFrom = 0;
        std::int64_t bbTo = 0;
        double minRate = 0.0;
        double maxRate = 0.0;
        double suggestRate = 0.0;
    };

    // Reads into a working copy; any failure leaves the section as it was.
    void configure(const CXmlElem& element) override;
    void setDefault() override { *this = CTableCashConfig(); }
    void save(CXmlWriter& writer) override;

    // (minRate, maxRate) of the first entry of that pot type holding the big blind; the defaults otherwise.
    std::pair<double, double> findRates(std::int32_t potType, std::int64_t bigBlind) const;

    double defaultMinRate = 10.0;
    double defaultMaxRate = -1.0;
    double defaultSuggestRate = 10.0;
    std::vector<CashEntry> cashEntries;
    CStringUtf8 name{"Default"};
};

} // namespace Poker
