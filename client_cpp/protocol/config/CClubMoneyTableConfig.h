#pragma once

#include "base/CStringUtf8.h"
#include "base/xml/IConfigurable.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Poker {

// Pairs each club money kind (diamonds, chips, club chips...) with the money type that carries
// it ("club-money-table"), with the creation flags and amounts of that money.
class CClubMoneyTableConfig : public vex::base::config::IConfigurable {
public:
    struct ClubMoneyEntry {
        std::int32_t moneyType = '_';
        char clubMoneyType = '_';
        bool clubCreation = false;
        std::int64_t clubCreationAmount = 0;
        bool unionCreation = false;
        std::int64_t unionCreationAmount = 0;
        vex::base::CStringUtf8 customAlias;
    };

    CClubMoneyTableConfig() { setDefault(); }

    // Empties the table first; a failure keeps the rows read before the failing entry.
    void configure(const vex::base::xml::CXmlElem& element) override;
    void setDefault() override;
    void save(vex::base::xml::CXmlWriter& writer) override;

    // The money type carrying a club money type; '_' when no row has it.
    std::int32_t getMoneyType(char clubMoneyType) const;

    const std::vector<ClubMoneyEntry>& entries() const { return m_entries; }

private:
    void append(const ClubMoneyEntry& entry);

    std::vector<ClubMoneyEntry> m_entries;
    std::unordered_map<char, std::int32_t> m_moneyTypeByClubMoneyType;
};

} // namespace Poker
