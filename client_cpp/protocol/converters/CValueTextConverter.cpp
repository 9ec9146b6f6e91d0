#include "protocol/converters/CValueTextConverter.h"

#include "base/xml/CXmlElem.h"
#include "protocol/converters/ConverterLog.h"

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::xml::CXmlElem;

CValueTextConverter::Item::Item(std::int32_t valueIn, CStringUtf8 keyIn, CStringUtf8 textIn, CStringUtf8 formatIn,
                                bool flagIn)
    : value(valueIn), key(std::move(keyIn)), text(std::move(textIn)), format(std::move(formatIn)), flag(flagIn)
{
}

CValueTextConverter::Item::Item(std::int32_t valueIn, CStringUtf8 keyIn, CStringUtf8 textIn, bool flagIn)
    : Item(valueIn, std::move(keyIn), std::move(textIn), CStringUtf8("%1"), flagIn)
{
}

CValueTextConverter::CValueTextConverter(const CStringUtf8& unknownText, const CStringUtf8& name, bool flag)
    : m_flag(flag), m_unknownText(unknownText), m_name(name)
{
}

const CValueTextConverter::Item& CValueTextConverter::fallbackItem()
{
    static const Item fallback(0, "default", "unknown", "%1", false);
    return fallback;
}

std::vector<CValueTextConverter::Item> CValueTextConverter::itemsOf(std::span<const TableRow> rows, bool flag)
{
    std::vector<Item> items;
    items.reserve(rows.size());
    for (const auto& row : rows)
        items.emplace_back(row.value, row.key, row.text, flag);
    return items;
}

void CValueTextConverter::clear()
{
    Lock lock(m_lock);
    m_itemsByValue.clear();
    m_itemsByKey.clear();
}

void CValueTextConverter::addItemsLocked(const Item* items, std::size_t count)
{
    clear();
    for (std::size_t i = 0; i < count; ++i) {
        const Item& item = items[i];
        m_itemsByKey.insert_or_assign(item.key, item); // the last item of a key wins the key
        m_itemsByValue.try_emplace(item.value, item);  // the first item of a value wins the value
    }
}

void CValueTextConverter::registerItems(const Item* items, std::size_t count)
{
    Lock lock(m_lock);
    addItemsLocked(items, count);
}

void CValueTextConverter::addItems(const std::vector<Item>& items)
{
    Lock lock(m_lock);
    addItemsLocked(items.data(), items.size());
}

CValueTextConverter::Item CValueTextConverter::findByValue(std::int32_t value) const
{
    Lock lock(m_lock);
    auto it = m_itemsByValue.find(value);
    return it == m_itemsByValue.end() ? fallbackItem() : it->second;
}

CValueTextConverter::Item CValueTextConverter::findByKey(const CStringUtf8& key) const
{
    Lock lock(m_lock);
    auto it = m_itemsByKey.find(key);
    return it == m_itemsByKey.end() ? fallbackItem() : it->second;
}

void CValueTextConverter::getKeys(std::vector<CStringUtf8>& keys) const
{
    Lock lock(m_lock);
    keys.clear();
    keys.reserve(m_itemsByKey.size());
    for (const auto& entry : m_itemsByKey)
        keys.push_back(entry.first);
}

CXmlElem CValueTextConverter::converterElement(const CXmlElem& root) const
{
    return root.childByAttribute("converter", "name", m_name, true);
}

void CValueTextConverter::loadItemsFromXml(const CXmlElem& root)
{
    Lock lock(m_lock);
    clear();
    const CXmlElem element = converterElement(root);
    std::vector<Item> items;
    for (const CXmlElem& itemElement : element.children("item")) {
        CStringUtf8 key = itemElement.attribute("key").value();
        CStringUtf8 text = itemElement.attribute("text").value();
        const std::int32_t value = itemElement.attribute("value").value().toInt32(10);
        CStringUtf8 format = itemElement.hasAttribute("format") ? itemElement.attribute("format").value()
                                                                : CStringUtf8("%1");
        items.emplace_back(value, std::move(key), std::move(text), std::move(format), false);
    }
    addItemsLocked(items.data(), items.size());
}

void CValueTextConverter::updateFromXml(const CXmlElem& root)
{
    Lock lock(m_lock);
    const CXmlElem element = converterElement(root);
    for (auto& [key, item] : m_itemsByKey) {
        const CXmlElem itemElement = element.childByAttribute("item", "key", key, false);
        if (!itemElement.isNull()) {
            item.text = itemElement.attribute("text").value();
            if (itemElement.hasAttribute("format"))
                item.format = itemElement.attribute("format").value();
        } else {
            item.text = key;
            logConverterError(CStringUtf8("ValueTextConverter configure error. Item=") + key + " not configured.");
        }
        m_itemsByValue.insert_or_assign(item.value, item);
    }
}

} // namespace Poker
