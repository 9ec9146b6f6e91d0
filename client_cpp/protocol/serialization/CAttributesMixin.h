#pragma once

#include "base/CStringUtf8.h"
#include "base/CStringUtf8Hash.h"
#include "protocol/serialization/CAttributeInfo.h"

#include <unordered_map>
#include <vector>

namespace Poker {

// An open set of named text attributes that a record carries besides its fixed fields.
// Keys match without regard to the case of ASCII letters.
class CAttributesMixin {
public:
    CAttributesMixin() = default;
    CAttributesMixin(const CAttributesMixin&) = default;
    CAttributesMixin(CAttributesMixin&&) = default;
    // Copying an empty set (as most records carry) only empties this one: the hash table's
    // own assignment rebuilds its buckets even then, and seats are copied by the hundred.
    CAttributesMixin& operator=(const CAttributesMixin& other)
    {
        if (other.m_attributes.empty() && other.m_order.empty())
            clearAttributes();
        else if (this != &other)
            assignFrom(other);
        return *this;
    }
    CAttributesMixin& operator=(CAttributesMixin&&) = default;

    using Map = std::unordered_map<vex::base::CStringUtf8, CAttributeInfo, vex::base::CStringUtf8NoCaseHash,
                                   vex::base::CStringUtf8NoCaseEqual>;

    vex::base::CStringUtf8 attributeValue(const vex::base::CStringUtf8& key,
                                          const vex::base::CStringUtf8& defaultValue) const;
    bool hasAttribute(const vex::base::CStringUtf8& key) const;
    bool attributeAsBool(const vex::base::CStringUtf8& key, bool defaultValue) const;
    int attributeAsInt(const vex::base::CStringUtf8& key, int defaultValue) const;
    int64 attributeAsFunds(const vex::base::CStringUtf8& key, int64 defaultValue) const;
    // Replaces the value of a present key (its stored name and id stay), else adds an entry.
    void setAttribute(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value);
    // Same keys with byte-identical values; ids and stored names are not compared.
    bool attributesEqual(const CAttributesMixin& other) const;
    // Removes every entry. An empty table is left alone: its clear() wipes the whole bucket
    // array even then, and records are emptied by the hundred before a read.
    void clearAttributes() noexcept
    {
        if (!m_attributes.empty())
            m_attributes.clear();
        m_order.clear();
    }

    // Wire form: a var-u32 count (at most 50000), then the entries in the order they were
    // received or added, so that a decoded map encodes to the same bytes.
    void writeAttributes(COutStream& out) const;
    void readAttributes(CInStream& in);
    std::uint64_t attributesSize(std::uint32_t protocolVersion) const;
    vex::base::CStringUtf8 attributesToString(std::uint32_t protocolVersion) const;

    const Map& attributes() const noexcept { return m_attributes; }
    bool attributesEmpty() const noexcept { return m_attributes.empty(); }

    Map m_attributes;
    // The keys in the order they came; entries added to m_attributes directly follow them.
    std::vector<vex::base::CStringUtf8> m_order;

private:
    void assignFrom(const CAttributesMixin& other);
    std::vector<const CAttributeInfo*> orderedAttributes() const;
};

} // namespace Poker
