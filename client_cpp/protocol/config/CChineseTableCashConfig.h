#pragma once

#include "protocol/config/CSectionConfig.h"

#include <cstdint>
#include <vector>

namespace Poker {

// Buy-in units of one kind of open-face Chinese table ("chinese-table-cash-item"): per range of
// unit costs a minimum and maximum number of units. Entries carry no pot type.
class CChineseTableCashConfig : public CSectionConfig {
public:
    struct CashEntry {
        std::int64_t unitCostFrom = 0;
        std::int64_t unitCostTo = 0;
        double minUnits = 0.0;
        double maxUnits = 0.0;
    };

    // Reads into a working copy; any failure leaves the section as it was.
    void configure(const CXmlElem& element) override;
    void setDefault() override { *this = CChineseTableCashConfig(); }
    void save(CXmlWriter& writer) override;

    double defaultMinUnits = 100.0;
    double defaultMaxUnits = -1.0;
    std::vector<CashEntry> cashEntries;
    CStringUtf8 name{"Default"};
};

} // namespace Poker
