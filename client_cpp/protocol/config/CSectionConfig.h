#pragma once

#include "base/CStringUtf8.h"
#include "base/xml/IConfigurable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vex::base::xml {
class CXmlAttr;
class CXmlElem;
class CXmlWriter;
} // namespace vex::base::xml

namespace Poker {

class CValueTextConverter;

// Base of the cash-table and auto-resume option sections, and home of the shared property
// element readers, existence tests, writers and attribute conversions that every section and
// the configuration record use.
//
// A property element is one child of a container: its tag is the kind ("property-uint"...),
// attribute "name" its name, attribute "value" (or child "item" elements with "value") its value.
// The readers never throw for a missing or malformed property: they log a warning on
// "Poker.SectionConfig" and answer the caller's fallback.
class CSectionConfig : public vex::base::config::IConfigurable {
public:
    using CStringUtf8 = vex::base::CStringUtf8;
    using CXmlElem = vex::base::xml::CXmlElem;
    using CXmlWriter = vex::base::xml::CXmlWriter;
    using CXmlAttr = vex::base::xml::CXmlAttr;
    using Callback = std::function<void(const CStringUtf8&, const CStringUtf8&, const CStringUtf8&)>;

    struct Entry {
        std::shared_ptr<void> handle;
        CStringUtf8 first;
        CStringUtf8 second;
        CStringUtf8 third;
    };

    explicit CSectionConfig(void* context = nullptr);
    CSectionConfig(const CSectionConfig&) = default;
    CSectionConfig& operator=(const CSectionConfig&) = default;
    ~CSectionConfig() override = default;

    virtual CStringUtf8 sectionName() const { return CStringUtf8(); }
    virtual std::vector<Entry> sectionItems() const { return {}; }

    // --- readers -------------------------------------------------------------------------------
    static bool readBool(const CXmlElem& container, const CStringUtf8& name, bool fallback);
    static std::uint32_t readUInt(const CXmlElem& container, const CStringUtf8& name, std::uint32_t fallback);
    static CStringUtf8 readStr(const CXmlElem& container, const CStringUtf8& name, const CStringUtf8& fallback);
    // A key the converter does not hold reads as 0, not as the fallback.
    static std::int32_t readEnum(const CXmlElem& container, const CStringUtf8& name,
                                 const CValueTextConverter& converter, std::int32_t fallback);
    // Any failure gives the whole fallback list; values read before it are dropped.
    static std::vector<std::int32_t> readEnumList(const CXmlElem& container, const CStringUtf8& name,
                                                  const CValueTextConverter& converter,
                                                  const std::vector<std::int32_t>& fallback);
    // A plain attribute of the container; absent or not a number gives the fallback silently.
    static double readFloatAttribute(const CXmlElem& container, const CStringUtf8& attributeName, double fallback);

    // --- existence tests (only a missing element is false; a null container throws) -----------------
    static bool hasProperty(const CXmlElem& container, const CStringUtf8& kind, const CStringUtf8& name);
    static bool hasBool(const CXmlElem& container, const CStringUtf8& name);
    static bool hasUInt(const CXmlElem& container, const CStringUtf8& name);
    static bool hasStr(const CXmlElem& container, const CStringUtf8& name);
    static bool hasEnumList(const CXmlElem& container, const CStringUtf8& name);

    // --- writers: one complete property element each ------------------------------------------------
    static void writeBool(CXmlWriter& writer, const CStringUtf8& name, bool value);
    static void writeUInt(CXmlWriter& writer, const CStringUtf8& name, std::uint32_t value);
    static void writeStr(CXmlWriter& writer, const CStringUtf8& name, const CStringUtf8& value);
    static void writeEnum(CXmlWriter& writer, const CStringUtf8& name, std::int32_t value,
                          const CValueTextConverter& converter);
    static void writeEnumList(CXmlWriter& writer, const CStringUtf8& name, const std::vector<std::int32_t>& values,
                              const CValueTextConverter& converter);

    // --- attribute conversions; a null handle raises EXmlNullNode, number errors pass through --------
    static double attrToDouble(const CXmlAttr& attribute);
    static std::int64_t attrToInt64(const CXmlAttr& attribute);
    static std::uint32_t attrToUInt32(const CXmlAttr& attribute);
    static CStringUtf8 attrToString(const CXmlAttr& attribute);
    static bool attrToBool(const CXmlAttr& attribute);

    // The property element of `kind` named `name`: the first in document order; EElementNotFound
    // when there is none.
    static CXmlElem findProperty(const CXmlElem& container, const CStringUtf8& kind, const CStringUtf8& name);

private:
    std::shared_ptr<Callback> m_callback;
    void* m_context = nullptr;
    std::vector<Entry> m_entries;
};

} // namespace Poker
