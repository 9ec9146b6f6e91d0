#pragma once

#include "base/xml/IConfigurable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// Per money type, the amounts and time limits of adding money ("client-add-money-limits"); the
// play-money refill reads its step and period here.
class CClientAddMoneyLimistConfig : public vex::base::config::IConfigurable {
public:
    struct Item {
        std::int32_t moneyType = 'P';
        std::int64_t amountFrom = 50000;
        std::int64_t amountLimit = 200000;
        std::int64_t amountStep = 200000;
        std::uint64_t timesToAddMoney = 3;
        std::uint64_t addMoneyPeriod = 3600;
        bool useTimeLimitation = false;
    };

    CClientAddMoneyLimistConfig() { setDefault(); }

    // Reads into a working list; any failure leaves the items as they were.
    void configure(const vex::base::xml::CXmlElem& element) override;
    void setDefault() override { m_items = {m_defaultItem}; }
    void save(vex::base::xml::CXmlWriter& writer) override;

    bool hasItem(std::int32_t moneyType) const;
    // ELogicError "deposit item not found" when no item has the money type.
    Item findItem(std::int32_t moneyType) const;

    std::vector<Item> m_items;
    Item m_defaultItem;
};

} // namespace Poker
