#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <map>

class QJsonObject;
class QJsonValue;
class QString;

namespace Poker::cc {

// Key order of the tree: keys of digits only compare as numbers ("2" < "10", "007" = "7") and
// come first; other keys compare byte by byte.
bool CWebServicesDataItemKeyLess(const vex::base::CStringUtf8& a, const vex::base::CStringUtf8& b);

// The value tree of web-API parameters and results: a text, an array flag and children ordered by
// key. One type stands for a JSON scalar, object or array and for a parameter list.
class CWebServicesDataItem {
public:
    using Key = vex::base::CStringUtf8;
    using Children = std::map<Key, CWebServicesDataItem, bool (*)(const Key&, const Key&)>;

    CWebServicesDataItem();
    explicit CWebServicesDataItem(vex::base::CStringUtf8 text);
    CWebServicesDataItem(const CWebServicesDataItem& other);
    CWebServicesDataItem(CWebServicesDataItem&& other) noexcept;
    CWebServicesDataItem& operator=(const CWebServicesDataItem& other);
    CWebServicesDataItem& operator=(CWebServicesDataItem&& other) noexcept;
    ~CWebServicesDataItem();

    // Find-or-insert access for writing.
    CWebServicesDataItem& operator[](const Key& key) { return children.try_emplace(key).first->second; }
    // The child, or a shared empty node when absent (never inserts).
    const CWebServicesDataItem& child(const Key& key) const;
    bool has(const Key& key) const { return children.find(key) != children.end(); }
    bool isEmpty() const { return value.empty() && children.empty(); }

    bool getBool(const Key& key) const;
    bool toBool() const;
    std::uint64_t getUInt64(const Key& key) const;
    std::uint64_t toUInt64() const;
    std::int32_t getInt(const Key& key) const;
    std::int32_t toInt() const;

    // Text form: a node's own text as it is, else "{ "k": v, ... }" or "[ v, ... ]"; callers that
    // want JSON strings put the quotes into the texts.
    vex::base::CStringUtf8 toString() const;

    // Turns the node into {"code": code} plus "error" when the code is not 0 (an empty text gives
    // the translated "error-message.operation-failed").
    void setError(std::int32_t code, const vex::base::CStringUtf8& text);

    // The member of that name converted to a tree; an absent member gives an empty node.
    static CWebServicesDataItem fromJsonMember(const QJsonObject& object, const QString& key);
    static CWebServicesDataItem fromJson(const QJsonValue& value);

    vex::base::CStringUtf8 value;
    bool isArray = false;
    Children children;
};

} // namespace Poker::cc
