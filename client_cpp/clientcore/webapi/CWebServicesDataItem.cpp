#include "clientcore/webapi/CWebServicesDataItem.h"

#include "clientcore/webapi/WebApiText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

bool allDigits(const CStringUtf8& key)
{
    if (key.empty())
        return false;
    for (char c : key.view())
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Whole text as an unsigned decimal number of type T; false on anything else or overflow.
template <class T>
bool parseWhole(const CStringUtf8& text, T& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first == last)
        return false;
    const auto result = std::from_chars(first, last, out);
    return result.ec == std::errc() && result.ptr == last;
}

} // namespace

// Numbers of any length compare by value and come before every other key; other keys compare as
// bytes. Mixing the two comparisons on equal footing ("9" < "10" by value, "10" < "1a" < "9" by
// bytes) would not be an order at all, and a map under such a rule loses and misplaces keys.
bool CWebServicesDataItemKeyLess(const CStringUtf8& a, const CStringUtf8& b)
{
    const bool aNumber = allDigits(a), bNumber = allDigits(b);
    if (aNumber != bNumber)
        return aNumber;
    std::string_view x = a.view(), y = b.view();
    if (aNumber) {
        x.remove_prefix(std::min(x.find_first_not_of('0'), x.size()));
        y.remove_prefix(std::min(y.find_first_not_of('0'), y.size()));
        if (x.size() != y.size())
            return x.size() < y.size();
    }
    const std::size_t n = std::min(x.size(), y.size());
    const int c = n ? std::memcmp(x.data(), y.data(), n) : 0; // memcmp compares unsigned bytes
    return c != 0 ? c < 0 : x.size() < y.size();
}

CWebServicesDataItem::CWebServicesDataItem() : children(&CWebServicesDataItemKeyLess) {}

CWebServicesDataItem::CWebServicesDataItem(CStringUtf8 text) : value(std::move(text)), children(&CWebServicesDataItemKeyLess) {}

CWebServicesDataItem::CWebServicesDataItem(const CWebServicesDataItem& other) = default;

CWebServicesDataItem::CWebServicesDataItem(CWebServicesDataItem&& other) noexcept
    : value(std::move(other.value)), isArray(other.isArray), children(std::move(other.children))
{
    other.value.clear();
    other.isArray = false;
    other.children.clear();
}

// Through a copy: the source may be one of this node's own descendants.
CWebServicesDataItem& CWebServicesDataItem::operator=(const CWebServicesDataItem& other)
{
    if (this != &other)
        *this = CWebServicesDataItem(other);
    return *this;
}

CWebServicesDataItem& CWebServicesDataItem::operator=(CWebServicesDataItem&& other) noexcept
{
    if (this == &other)
        return *this;
    // Take everything out of the source first: it may be one of this node's own descendants,
    // which the assignment of the children below destroys.
    CStringUtf8 takenValue = std::move(other.value);
    const bool takenIsArray = other.isArray;
    Children takenChildren(std::move(other.children));
    other.value.clear();
    other.isArray = false;
    other.children.clear();
    value = std::move(takenValue);
    isArray = takenIsArray;
    children = std::move(takenChildren);
    return *this;
}

CWebServicesDataItem::~CWebServicesDataItem() = default;

const CWebServicesDataItem& CWebServicesDataItem::child(const Key& key) const
{
    static const CWebServicesDataItem empty;
    const auto it = children.find(key);
    return it == children.end() ? empty : it->second;
}

bool CWebServicesDataItem::getBool(const Key& key) const { return has(key) && child(key).toBool(); }

bool CWebServicesDataItem::toBool() const { return webapi::asciiLower(value.view()) == "true"; }

std::uint64_t CWebServicesDataItem::getUInt64(const Key& key) const { return has(key) ? child(key).toUInt64() : 0; }

std::uint64_t CWebServicesDataItem::toUInt64() const
{
    std::uint64_t n = 0;
    return parseWhole(value, n) ? n : 0;
}

std::int32_t CWebServicesDataItem::getInt(const Key& key) const { return has(key) ? child(key).toInt() : 0; }

std::int32_t CWebServicesDataItem::toInt() const
{
    std::int32_t n = 0;
    return parseWhole(value, n) ? n : 0;
}

CStringUtf8 CWebServicesDataItem::toString() const
{
    if (!value.empty() || children.empty())
        return value;
    CStringUtf8 parts;
    for (const auto& [key, node] : children) {
        if (!parts.empty())
            parts.append(", ");
        if (!isArray && !key.empty())
            parts.append("\"").append(key).append("\": ");
        parts.append(node.toString());
    }
    CStringUtf8 out(isArray ? "[ " : "{ ");
    return out.append(parts).append(isArray ? " ]" : " }");
}

void CWebServicesDataItem::setError(std::int32_t code, const CStringUtf8& text)
{
    value.clear();
    children.clear();
    (*this)["code"] = CWebServicesDataItem(CStringUtf8::fromInt32(code));
    if (code != 0)
        (*this)["error"] = CWebServicesDataItem(text.empty() ? webapi::translate("error-message.operation-failed") : text);
}

CWebServicesDataItem CWebServicesDataItem::fromJsonMember(const QJsonObject& object, const QString& key)
{
    return fromJson(object.value(key));
}

CWebServicesDataItem CWebServicesDataItem::fromJson(const QJsonValue& json)
{
    CWebServicesDataItem node;
    switch (json.type()) {
    case QJsonValue::Bool:
        node.value = json.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        node.value = CStringUtf8::fromDouble(json.toDouble());
        break;
    case QJsonValue::String:
        node.value = webapi::utf8(json.toString());
        break;
    case QJsonValue::Array: {
        node.isArray = true;
        const QJsonArray array = json.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            node[CStringUtf8::fromInt64(i)] = fromJson(array.at(i));
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = json.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            node[webapi::utf8(it.key())] = fromJson(it.value());
        break;
    }
    default:
        break;
    }
    return node;
}

} // namespace Poker::cc
