#pragma once

#include "base/xml/IConfigurable.h"

#include <cstdint>
#include <map>
#include <utility>

namespace Poker {

// The insurance odds by game type, all-in-or-fold and number of outs, from the client
// configuration's "insurance-odds" element.
class CInsuranceOdds : public vex::base::config::IConfigurable {
public:
    using Key = std::pair<std::int32_t, bool>;         // game type, all-in-or-fold
    using OutsOdds = std::map<std::uint32_t, double>;  // outs count to odds (single precision values)

    void configure(const vex::base::xml::CXmlElem& element) override;
    void setDefault() override;
    void save(vex::base::xml::CXmlWriter& writer) override;

    // The odds of the largest configured outs count not above `outs`; -1 when there are none.
    double oddsFor(std::int32_t gameType, std::uint32_t outs, bool allInOrFold) const;

    const std::map<Key, OutsOdds>& table() const noexcept { return m_table; }

private:
    std::map<Key, OutsOdds> m_table;
};

} // namespace Poker
