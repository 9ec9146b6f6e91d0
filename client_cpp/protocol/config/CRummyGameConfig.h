#pragma once

#include "base/xml/IConfigurable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Poker {

class CTableInfo;

// Rummy rule values of the service ("rummy-options"): an ordered list of options, each naming
// the tables it applies to and setting some of eighteen values. A table's values are the
// built-in defaults overlaid, in list order, by every option that matches the table.
class CRummyGameConfig : public vex::base::config::IConfigurable {
public:
    // The eighteen values; flags are stored as 0 or 1.
    enum Property : std::size_t {
        InitialDropPenaltyPoints,
        MiddleDropPenaltyPoints,
        FullCountPoints,
        WrongDeclarePoints,
        MaxTimeoutActionsBeforeDrop,
        MaxDisconnectActionsBeforeDrop,
        NumSitOutDealsBeforeStandup,
        MaxTieBreakerDeals,
        SplitThresholdPoints,
        ManualSplitSumPoints,
        EnableManualDropAction,
        MinPointsForDisableManualDropAction,
        IncludeOnlyWaitPlayersTablesInPlayNow,
        RequireParticipationConfirmation,
        DealerMakeFirstMove,
        NumHandsBetweenToss,
        EnableSeatsTossOnlyOnBatchStart,
        CardAmountForSet,
        PropertyCount
    };

    // Each value optional; default-constructed with every value absent.
    class PropertyValues : public vex::base::config::IConfigurable {
    public:
        void configure(const vex::base::xml::CXmlElem& element) override;
        // Every value present with its built-in default.
        void setDefault() override;
        void save(vex::base::xml::CXmlWriter& writer) override;

        // Present values of `other` replace this one's.
        void overlay(const PropertyValues& other);
        bool has(Property p) const { return m_values[p].has_value(); }
        std::uint32_t value(Property p) const { return m_values[p].value_or(0); }
        void set(Property p, std::uint32_t v) { m_values[p] = v; }

        static const char* nameOf(Property p);
        static bool isFlag(Property p);

    private:
        std::array<std::optional<std::uint32_t>, PropertyCount> m_values;
    };

    struct Criteria {
        std::vector<std::int32_t> gameTypes;
        std::vector<std::uint32_t> numSeats;
        std::vector<bool> tournament;
        std::vector<std::int32_t> poolTypes;
        std::vector<std::uint32_t> numDeals;
    };

    struct Option {
        Criteria criteria;
        PropertyValues values;
    };

    CRummyGameConfig() { setDefault(); }

    // Reads into a working list; any failure leaves the options as they were.
    void configure(const vex::base::xml::CXmlElem& element) override;
    void setDefault() override;
    void save(vex::base::xml::CXmlWriter& writer) override;

    PropertyValues propertiesFor(const CTableInfo& table) const;
    // The same look-up from the table's fields (game type, seats, tournament, deals, pool type).
    PropertyValues propertiesFor(std::int32_t gameType, std::uint64_t numSeats, bool tournament,
                                 std::uint64_t numDeals, std::int32_t poolType) const;

    std::vector<Option> m_options;
};

} // namespace Poker
