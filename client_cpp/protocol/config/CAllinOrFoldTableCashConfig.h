#pragma once

#include "protocol/config/CSectionConfig.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The single buy-in rate of all-in-or-fold tables per pot type and range of big blinds.
class CAllinOrFoldTableCashConfig : public CSectionConfig {
public:
    struct CashEntry {
        std::int32_t potType = 0;
        std::int64_t bbFrom = 0;
        std::int64_t bbTo = 0;
        double rate = 0.0;
    };

    // Reads into a working copy; any failure leaves the section as it was.
    void configure(const CXmlElem& element) override;
    void setDefault() override { *this = CAllinOrFoldTableCashConfig(); }
    void save(CXmlWriter& writer) override;

    double defaultRate = 10.0;
    std::vector<CashEntry> cashEntries;
};

} // namespace Poker
