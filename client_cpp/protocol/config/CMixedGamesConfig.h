#pragma once

#include "base/CStringUtf8.h"
#include "base/xml/IConfigurable.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Poker {

// Named rotations of games played at one table ("mixed-games"), each game with its own type,
// pot type, stake and table options; options a game does not support are reset with a warning.
class CMixedGamesConfig : public vex::base::config::IConfigurable {
public:
    struct Game {
        std::int32_t gameType = 0;
        std::int32_t potType = 70;
        std::int64_t lowBet = 0;
        std::int64_t capInBB = 0;
        bool allinOrFold = false;
        bool straddle = false;
        std::uint32_t numRestraddle = 0;
        std::uint8_t runItTwiceMode = 95;
        double anteInBB = 0.0;
        std::int32_t anteType = 95;
    };

    struct MixedGame {
        vex::base::CStringUtf8 name;
        std::vector<Game> games;
    };

    // Replaces the list; a failure keeps the mixed games read before the failing one.
    void configure(const vex::base::xml::CXmlElem& element) override;
    void setDefault() override { m_mixedGames.clear(); }
    void save(vex::base::xml::CXmlWriter& writer) override;

    // Only the first mixed game of that name is examined.
    bool containsGameType(const vex::base::CStringUtf8& name, const std::set<int>& gameTypes) const;
    // The first game of that mixed game whose type is in the set decides; pot type 0 matches any.
    bool containsGameType(const vex::base::CStringUtf8& name, const std::set<int>& gameTypes,
                          std::int32_t potType) const;
    std::vector<Game> getGames(const vex::base::CStringUtf8& name) const;

    // The compact form "type pot lowBet[_anteInBB] ..." (';' counts as a blank). False at the first
    // token that is no number; the games before it stay.
    static bool parseGamesText(const vex::base::CStringUtf8& text, std::vector<Game>& games);

    std::vector<MixedGame> m_mixedGames;

private:
    const MixedGame* find(const vex::base::CStringUtf8& name) const;
    static Game readGame(const vex::base::xml::CXmlElem& element);
};

} // namespace Poker
