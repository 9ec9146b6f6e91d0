#pragma once

#include "base/xml/IConfigurable.h"
#include "protocol/money/Funds.h"

#include <vector>

namespace Poker {

// The steps of the insurance amount slider by amount range, from the client configuration's
// "insurance-slider-steps" element.
class CInsuranceSliderStepsConfig : public vex::base::config::IConfigurable {
public:
    struct Entry {
        Funds min = 0;
        Funds max = 0;
        Funds step = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Appends the element's entries (the configuration reads into a new object).
    void configure(const vex::base::xml::CXmlElem& element) override;
    void setDefault() override { m_entries.clear(); }
    void save(vex::base::xml::CXmlWriter& writer) override;

    // The step of the first entry with min <= amount <= max; 0 when none.
    Funds stepFor(Funds amount) const;

    const std::vector<Entry>& entries() const noexcept { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace Poker
