#pragma once

#include "base/EException.h"
#include "base/logging/CLogger.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/config/CSectionConfig.h"

#include <set>
#include <vector>

namespace Poker {

// Raised when a cash-table list has no "Default" item.
class OperationFailedException : public vex::base::EException {
public:
    explicit OperationFailedException(const vex::base::CStringUtf8& message) : vex::base::EException(message) {}
    std::int32_t m_value = 0;
};

namespace cash {
vex::base::logging::CLogger& listLogger(); // "Poker.Config.TableCashTable"
}

// A list of named rate items (Default, and any others) read from one section element. `Traits`
// gives the item tag, the duplicate log text and what a missing "Default" item does.
template <class Item, class Traits>
class CCashTableList : public CSectionConfig {
public:
    // Reads into a working copy; any failure leaves the list as it was.
    void configure(const CXmlElem& element) override
    {
        std::vector<Item> read;
        if (element.isNull())
            throw vex::base::xml::EXmlNullNode();
        for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.name() != Traits::kItemTag)
                continue;
            Item item;
            item.configure(child);
            read.push_back(std::move(item));
        }
        removeDuplicates(read);
        if (!hasDefault(read))
            Traits::onMissingDefault(read, defaultItem);
        items = std::move(read);
    }

    void setDefault() override { Traits::setDefault(items, defaultItem); }

    void save(CXmlWriter& writer) override
    {
        for (Item& item : items) {
            writer.writeStartElement(Traits::kItemTag);
            item.save(writer);
            writer.writeEndElement();
        }
    }

    // The item of that name, else the "Default" item, else the built-in default item.
    const Item& findItem(const CStringUtf8& name) const
    {
        if (items.empty())
            return defaultItem;
        for (const Item& item : items) {
            if (item.name == name)
                return item;
        }
        for (const Item& item : items) {
            if (item.name == "Default")
                return item;
        }
        return defaultItem;
    }

    std::vector<Item> items;
    Item defaultItem;

private:
    static bool hasDefault(const std::vector<Item>& list)
    {
        for (const Item& item : list) {
            if (item.name == "Default")
                return true;
        }
        return false;
    }

    // Keeps the first item of every name.
    static void removeDuplicates(std::vector<Item>& list)
    {
        std::set<CStringUtf8> seen;
        for (auto it = list.begin(); it != list.end();) {
            if (seen.insert(it->name).second) {
                ++it;
                continue;
            }
            VEX_LOG_INFO(cash::listLogger(), Traits::kDuplicateText << it->name);
            it = list.erase(it);
        }
    }
};

} // namespace Poker
