#pragma once

#include "base/config/IConfigurable.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/EXmlException.h"

namespace Poker {

// Stand-ins for the insurance configuration sections ("insurance-odds", "insurance-slider-steps",
// "insurance-players") until the insurance records exist: they accept their element and remember
// only that they were configured, so that the configuration record can hold, load and copy them.
class CInsuranceSectionStandIn : public vex::base::config::IConfigurable {
public:
    void configure(const vex::base::xml::CXmlElem& element) override
    {
        if (element.isNull())
            throw vex::base::xml::EXmlNullNode();
        m_configured = true;
    }
    void setDefault() override { m_configured = false; }
    void save(vex::base::xml::CXmlWriter&) override {}
    bool configured() const { return m_configured; }

private:
    bool m_configured = false;
};

// Named apart from the real records so that both may live in one program until the switch.
class CInsuranceOddsStandIn : public CInsuranceSectionStandIn {};
class CInsuranceSliderStepsStandIn : public CInsuranceSectionStandIn {};
class CInsurancePlayersStandIn : public CInsuranceSectionStandIn {};

} // namespace Poker
