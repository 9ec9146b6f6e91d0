#pragma once

#include "base/xml/IConfigurable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// Insurance limits by number of players, from the client configuration's
// "insurance-players" element.
class CInsurancePlayersConfig : public vex::base::config::IConfigurable {
public:
    struct Entry {
        std::uint32_t numPlayers = 0;
        std::uint32_t maxUsedOuts = 14;
        std::uint32_t maxAllowedPots = 1;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    CInsurancePlayersConfig() { setDefault(); }

    void configure(const vex::base::xml::CXmlElem& element) override;
    // Two entries: 2 and 3 players, 14 outs, 1 pot.
    void setDefault() override;
    void save(vex::base::xml::CXmlWriter& writer) override;

    // The outs limit of the first entry for that number of players; 0 when none.
    std::uint32_t maxUsedOutsFor(std::uint32_t numPlayers) const;

    const std::vector<Entry>& entries() const noexcept { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace Poker
