#pragma once

#include "base/CStringUtf8.h"
#include "base/xml/IConfigurable.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker {

// The server's open-ended named options ("custom-options"): text values read by name, each
// with optional further attributes (such as the endpoint list to join it with). Option sets per
// skin are kept and written back, but lookups read the common options only.
class CCustomOptionsConfig : public vex::base::config::IConfigurable {
public:
    using CStringUtf8 = vex::base::CStringUtf8;

    struct CustomOption {
        CStringUtf8 name;
        CStringUtf8 value;
        bool useInClient = false;
        std::vector<std::pair<CStringUtf8, CStringUtf8>> attributes;
    };

    explicit CCustomOptionsConfig(CCustomOptionsConfig* parent = nullptr) : m_parent(parent) {}

    void configure(const vex::base::xml::CXmlElem& element) override;
    void setDefault() override { m_options.clear(); }
    void save(vex::base::xml::CXmlWriter& writer) override;

    // Lookups compare names after lowering ASCII letters; the first match wins.
    CStringUtf8 getOptionString(const CStringUtf8& name) const;
    // EConversionException when the value is not a decimal int32.
    std::int32_t getOptionInt(const CStringUtf8& name, std::int32_t fallback) const;
    CStringUtf8 getOptionAttribute(const CStringUtf8& name, const CStringUtf8& attributeName) const;

    const std::vector<CustomOption>& options() const { return m_options; }
    const std::vector<std::pair<CStringUtf8, CCustomOptionsConfig>>& skins() const { return m_skins; }

private:
    const CustomOption* find(const CStringUtf8& name) const;
    static void saveOptions(vex::base::xml::CXmlWriter& writer, const std::vector<CustomOption>& options);

    CCustomOptionsConfig* m_parent = nullptr;
    std::vector<CustomOption> m_options;
    std::vector<std::pair<CStringUtf8, CCustomOptionsConfig>> m_skins;
};

} // namespace Poker
