#include "protocol/serialization/CAttributesMixin.h"

#include "base/Exceptions.h"
#include "protocol/serialization/CSerializer.h"
#include "protocol/serialization/Codecs.h"

#include <unordered_set>

using vex::base::CStringUtf8;

namespace Poker {

namespace {

using VarU32 = codec::VarUInt<std::uint32_t>;

// The value under `key` read as a decimal number by `parse`; `defaultValue` when the key is
// absent or its value is not a number of that type.
template <class Attributes, class T, class Parse>
T numberOr(const Attributes& attributes, const CStringUtf8& key, T defaultValue, Parse parse)
{
    const auto found = attributes.find(key);
    if (found == attributes.end())
        return defaultValue;
    try {
        return parse(found->second.value);
    } catch (const vex::base::EConversionException&) {
        return defaultValue;
    }
}

} // namespace

CStringUtf8 CAttributesMixin::attributeValue(const CStringUtf8& key, const CStringUtf8& defaultValue) const
{
    const auto found = m_attributes.find(key);
    return found == m_attributes.end() ? defaultValue : found->second.value;
}

bool CAttributesMixin::hasAttribute(const CStringUtf8& key) const
{
    return m_attributes.count(key) != 0;
}

bool CAttributesMixin::attributeAsBool(const CStringUtf8& key, bool defaultValue) const
{
    const auto found = m_attributes.find(key);
    if (found == m_attributes.end())
        return defaultValue;
    const CStringUtf8& value = found->second.value;
    return value == "1" || value.toLower() == "true";
}

int CAttributesMixin::attributeAsInt(const CStringUtf8& key, int defaultValue) const
{
    return numberOr(m_attributes, key, defaultValue, [](const CStringUtf8& v) { return v.toInt32(10); });
}

int64 CAttributesMixin::attributeAsFunds(const CStringUtf8& key, int64 defaultValue) const
{
    return numberOr(m_attributes, key, defaultValue, [](const CStringUtf8& v) { return v.toInt64(10); });
}

void CAttributesMixin::setAttribute(const CStringUtf8& key, const CStringUtf8& value)
{
    const auto found = m_attributes.find(key);
    if (found != m_attributes.end())
        found->second.value = value;
    else {
        m_attributes.emplace(key, CAttributeInfo(0, key, value));
        m_order.push_back(key);
    }
}

std::vector<const CAttributeInfo*> CAttributesMixin::orderedAttributes() const
{
    std::vector<const CAttributeInfo*> ordered;
    ordered.reserve(m_attributes.size());
    std::unordered_set<const CAttributeInfo*> seen;
    for (const auto& key : m_order) {
        const auto found = m_attributes.find(key);
        if (found != m_attributes.end() && seen.insert(&found->second).second)
            ordered.push_back(&found->second);
    }
    if (ordered.size() != m_attributes.size()) {
        for (const auto& entry : m_attributes)
            if (seen.insert(&entry.second).second)
                ordered.push_back(&entry.second);
    }
    return ordered;
}

bool CAttributesMixin::attributesEqual(const CAttributesMixin& other) const
{
    if (m_attributes.size() != other.m_attributes.size())
        return false;
    for (const auto& [key, attribute] : m_attributes) {
        const auto found = other.m_attributes.find(key);
        if (found == other.m_attributes.end() || !(found->second.value == attribute.value))
            return false;
    }
    return true;
}

void CAttributesMixin::writeAttributes(COutStream& out) const
{
    if (m_attributes.size() > kMaxListSize)
        detail::throwListTooLongOnWrite(detail::countTextOf<std::uint64_t>(m_attributes.size()), kMaxListSize);
    VarU32::write(out, static_cast<std::uint32_t>(m_attributes.size()));
    for (const CAttributeInfo* attribute : orderedAttributes())
        attribute->write(out);
}

void CAttributesMixin::assignFrom(const CAttributesMixin& other)
{
    m_attributes = other.m_attributes;
    m_order = other.m_order;
}

void CAttributesMixin::readAttributes(CInStream& in)
{
    clearAttributes();
    std::uint32_t count = 0;
    VarU32::read(in, count);
    if (count > kMaxListSize)
        detail::throwListTooLongOnRead(detail::countTextOf(count), kMaxListSize);
    for (std::uint32_t i = 0; i < count && !in.isFailed(); ++i) {
        CAttributeInfo attribute;
        attribute.read(in);
        const auto found = m_attributes.find(attribute.name);
        if (found != m_attributes.end()) {
            found->second = std::move(attribute); // a later entry of the same key wins
        } else {
            m_order.push_back(attribute.name);
            m_attributes.emplace(attribute.name, std::move(attribute));
        }
    }
}

std::uint64_t CAttributesMixin::attributesSize(std::uint32_t protocolVersion) const
{
    std::uint64_t total = VarU32::size(static_cast<std::uint32_t>(m_attributes.size()));
    for (const auto& entry : m_attributes)
        total += entry.second.size(protocolVersion);
    return total;
}

CStringUtf8 CAttributesMixin::attributesToString(std::uint32_t protocolVersion) const
{
    CStringUtf8 text("[");
    bool first = true;
    for (const CAttributeInfo* attribute : orderedAttributes()) {
        if (!first)
            text.append(", ");
        first = false;
        text.append(attribute->toString(protocolVersion));
    }
    text.append("]");
    return text;
}

} // namespace Poker
