#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "base/CStringUtf8Hash.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace vex::base::xml {
class CXmlElem;
}

namespace Poker {

// The vocabulary of one protocol enumeration: for every value a translation key, a default
// text, a display format and a flag, looked up by value and by key. Lookups return copies and
// answer the fallback item when nothing matches. Every operation holds the converter's own
// (re-entrant) lock for its whole run, so a reader sees either the old or the new items.
class CValueTextConverter {
public:
    struct Item {
        Item(std::int32_t value, vex::base::CStringUtf8 key, vex::base::CStringUtf8 text,
             vex::base::CStringUtf8 format, bool flag);
        Item(std::int32_t value, vex::base::CStringUtf8 key, vex::base::CStringUtf8 text, bool flag = false);

        std::int32_t value;
        vex::base::CStringUtf8 key;
        vex::base::CStringUtf8 text;
        vex::base::CStringUtf8 format;
        bool flag;
    };

    // One row of a built-in table: value, key, default text (format "%1").
    struct TableRow {
        std::int32_t value;
        const char* key;
        const char* text;
    };

    CValueTextConverter(const vex::base::CStringUtf8& unknownText, const vex::base::CStringUtf8& name, bool flag);
    CValueTextConverter(const CValueTextConverter&) = delete;
    CValueTextConverter& operator=(const CValueTextConverter&) = delete;

    static const Item& fallbackItem();

    void registerItems(const Item* items, std::size_t count);
    void addItems(const std::vector<Item>& items);
    Item findByValue(std::int32_t value) const;
    Item findByKey(const vex::base::CStringUtf8& key) const;
    void getKeys(std::vector<vex::base::CStringUtf8>& keys) const;
    void loadItemsFromXml(const vex::base::xml::CXmlElem& root);
    void updateFromXml(const vex::base::xml::CXmlElem& root);
    void clear();

    bool converterFlag() const noexcept { return m_flag; }
    const vex::base::CStringUtf8& unknownText() const noexcept { return m_unknownText; }
    const vex::base::CStringUtf8& name() const noexcept { return m_name; }

    // Builds the item array of a built-in table once (format "%1", flag as given).
    static std::vector<Item> itemsOf(std::span<const TableRow> rows, bool flag = false);

    // Fills every process-wide converter from its built-in table, in the catalogue's fixed
    // order; once at start-up, before other threads use the converters (ConverterCatalogue.cpp).
    static void registerBuiltInTables();
    // Takes the texts of the server's converters document (its root element); a required
    // converter without element stops the reload with EElementNotFound (ConverterCatalogue.cpp).
    static void reloadAllFromXml(const vex::base::xml::CXmlElem& root);

private:
    using Lock = vex::base::CCriticalSectionLocker;

    void addItemsLocked(const Item* items, std::size_t count);
    vex::base::xml::CXmlElem converterElement(const vex::base::xml::CXmlElem& root) const;

    const bool m_flag;
    const vex::base::CStringUtf8 m_unknownText;
    const vex::base::CStringUtf8 m_name;
    std::unordered_map<std::int32_t, Item> m_itemsByValue;
    std::unordered_map<vex::base::CStringUtf8, Item, vex::base::CStringUtf8Hash> m_itemsByKey;
    mutable vex::base::CCriticalSection m_lock;
};

// Hands the built-in table `Rows` to `converter`, replacing what it held. The item array is
// built on the first call and kept for the life of the program.
template <const auto& Rows>
void registerBuiltInTable(CValueTextConverter& converter)
{
    static const std::vector<CValueTextConverter::Item> items = CValueTextConverter::itemsOf(Rows);
    converter.registerItems(items.data(), items.size());
}

} // namespace Poker
