#pragma once

#include "protocol/config/CCashTableList.h"
#include "protocol/config/CChineseTableCashConfig.h"
#include "protocol/config/CTableCashConfig.h"
#include "protocol/config/CTeenPattiCashConfig.h"

namespace Poker {

namespace cash {

// The table-cash and Chinese lists require a "Default" item; the Teen Patti list adds its own.
template <const char* Message>
struct RequireDefault {
    template <class Item>
    static void onMissingDefault(std::vector<Item>&, const Item&)
    {
        throw OperationFailedException(Message);
    }
    template <class Item>
    static void setDefault(std::vector<Item>& items, const Item&)
    {
        items.clear();
    }
};

inline constexpr char kNoTableDefault[] = "Table cash item config: No default item has been found.";
inline constexpr char kNoChineseDefault[] = "Chinese table cash item config: No default item has been found.";

struct TableTraits : RequireDefault<kNoTableDefault> {
    static constexpr const char* kItemTag = "table-cash-item";
    static constexpr const char* kDuplicateText = "Duplicate cashTableItem found. Name=";
};

struct ChineseTraits : RequireDefault<kNoChineseDefault> {
    static constexpr const char* kItemTag = "chinese-table-cash-item";
    static constexpr const char* kDuplicateText = "Duplicate chinese cashTableItem found. Name=";
};

struct TeenPattiTraits {
    static constexpr const char* kItemTag = "table-cash-item";
    static constexpr const char* kDuplicateText = "Duplicate cashTableItem found. Name=";
    template <class Item>
    static void onMissingDefault(std::vector<Item>& items, const Item& defaultItem)
    {
        items.push_back(defaultItem);
    }
    template <class Item>
    static void setDefault(std::vector<Item>& items, Item& defaultItem)
    {
        defaultItem.setDefault();
        items = {defaultItem};
    }
};

} // namespace cash

// The ordinary cash-table rate items ("table-cash-table").
class CTableCashTableConfig : public CCashTableList<CTableCashConfig, cash::TableTraits> {};

// The open-face Chinese rate items ("chinese-table-cash-table").
class CChineseTableCashTableConfig : public CCashTableList<CChineseTableCashConfig, cash::ChineseTraits> {};

// The Teen Patti rate items; no element of the client configuration is read into it.
class CTeenPattiCashTableConfig : public CCashTableList<CTeenPattiCashConfig, cash::TeenPattiTraits> {};

} // namespace Poker
