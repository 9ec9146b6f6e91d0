#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "base/xml/IConfigurable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

class CGameParameters;

// Server-defined custom games ("custom-games"): named variants of a template game type with
// their own card counts, draw rules, hand ranking, face-up cards and orders. A table of game type
// "gt.custom" names one of them.
class CCustomGamesConfig : public vex::base::config::IConfigurable {
public:
    struct Game {
        vex::base::CStringUtf8 name;
        std::int32_t templateGameType = 0;
        std::uint64_t minPlayersToStart = 0;
        std::uint64_t cardsOnTable = 0;
        std::uint64_t cardsOnTableFirst = 0;
        std::uint64_t cardsOnTablePreflop = 0;
        std::uint64_t cardsFromTableInCombination = 0;
        std::uint64_t cardsOnHand = 0;
        std::uint64_t cardsOnHandFirst = 0;
        std::uint64_t cardsOnHandExtra = 0;
        std::uint64_t cardsFromHandInCombination = 0;
        std::uint64_t maxCardsToDraw = 0;
        std::uint64_t numberOfDrawRounds = 0;
        std::int32_t cardAmountForCombination = 0;
        std::uint8_t handRanking = 0;
        std::vector<bool> handCardsVisibility;
        std::map<std::int32_t, std::int32_t> combinationOrder;
        std::map<std::int32_t, std::int32_t> suitOrder;
        std::int32_t lowerCardInDeck = 0;
        std::int32_t chineseFantasyLandNumRepeats = 0;
        bool isNumCardsChangeAllowedForChineseFantasyLand = false;
        std::int32_t numberOfJokers = 0;

        // Lays the entry over parameters already built for the template game type.
        void applyTo(CGameParameters& parameters) const;
    };

    CCustomGamesConfig() = default;
    CCustomGamesConfig(const CCustomGamesConfig& other);
    CCustomGamesConfig& operator=(const CCustomGamesConfig& other);

    // Replaces the entries; the first failure ends the reading and keeps the entries before it.
    void configure(const vex::base::xml::CXmlElem& element) override;
    void setDefault() override {}
    void save(vex::base::xml::CXmlWriter& writer) override;

    // A copy of the first entry with exactly that name; the empty entry when none.
    Game findGame(const vex::base::CStringUtf8& name) const;
    std::vector<Game> games() const;

private:
    static Game readGame(const vex::base::xml::CXmlElem& element);
    static void check(const Game& game);
    static void saveGame(vex::base::xml::CXmlWriter& writer, const Game& game);

    mutable vex::base::CCriticalSection m_lock;
    std::vector<Game> m_games;
};

} // namespace Poker
