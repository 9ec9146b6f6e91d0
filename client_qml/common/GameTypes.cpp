#include "common/CommonHelpers.h"

#include "config/CPokerConfiguration.h"

#include <algorithm>
#include <array>
#include <span>

namespace Poker::common {

namespace {

using Switch = bool CPokerGamesConfiguration::*;

struct GameSwitch {
    Switch flag;
    char code;
};

using G = CPokerGamesConfiguration;

// The lobby's order of game types.
constexpr std::array<GameSwitch, 40> kGameOrder = {{
    {&G::m_enableHoldem, 'H'}, {&G::m_enableOmaha, 'O'}, {&G::m_enableOmahaHl, 'P'}, {&G::m_enableOmaha5, 'X'},
    {&G::m_enableOmaha5Hl, 'G'}, {&G::m_enableOmaha6, '['}, {&G::m_enableOmaha6Hl, ']'},
    {&G::m_enableCourchevel, 'Y'}, {&G::m_enableStud, 'S'}, {&G::m_enableStudHl, 'T'}, {&G::m_enableRazz, 'R'},
    {&G::m_enable27TripleDraw, 'D'}, {&G::m_enableBadugi, 'B'}, {&G::m_enableBadeucy, 'E'},
    {&G::m_enableBadacey, 'C'}, {&G::m_enable7aDrawHoldem, 'Q'}, {&G::m_enable27SingleDraw, '^'},
    {&G::m_enableChinese, 'N'}, {&G::m_enableChineseOpenFace, 'F'}, {&G::m_enableChineseOpenFaceTurbo, 'U'},
    {&G::m_enableChineseOpenFacePineapple, 'I'}, {&G::m_enableChineseOpenFace27Pineapple, 'L'},
    {&G::m_enableChineseOpenFaceProgrPineapple, 'M'}, {&G::m_enablePineappleHoldem, 'J'},
    {&G::m_enableMixedGames, '#'}, {&G::m_enableSixplusHoldem, '6'}, {&G::m_enableTritonHoldem, 'Z'},
    {&G::m_enableTurkish, 'K'}, {&G::m_enableRummyPoints, 'A'}, {&G::m_enableRummyDeals, 'V'},
    {&G::m_enableRummyPool, 'W'}, {&G::m_enableRummyOkey, '?'}, {&G::m_enableRummyOkeyPool, '@'},
    {&G::m_enableTelesina, '\\'}, {&G::m_enableTelesinaVela, '_'}, {&G::m_enable7aTelesina, '`'},
    {&G::m_enable7aTelesinaVela, 'a'}, {&G::m_enableCallBreak, 'b'}, {&G::m_enableBig2, 'c'},
    {&G::m_enableCustomGames, '"'},
}};

// Families by code, each in its own order (chinese puts M before L).
constexpr std::string_view kHoldem = "HJ6Z";
constexpr std::string_view kOmaha = "OPXG[]Y";
constexpr std::string_view kStud = "STR\\_`a";
constexpr std::string_view kDraw = "DBECQ^K";
constexpr std::string_view kChinese = "NFUIML";
constexpr std::string_view kRummy = "AVW?@";
constexpr std::string_view kOtherGroup = "\"cb#";

bool isOn(char code)
{
    const CPokerGamesConfiguration& games = *CPokerConfiguration::instance()->m_gamesConfiguration;
    for (const GameSwitch& row : kGameOrder)
        if (row.code == code)
            return games.*row.flag;
    return false;
}

const std::vector<std::int32_t>& cachedCodes(std::vector<std::int32_t>& cache, std::string_view codes)
{
    if (cache.empty())
        for (char code : codes)
            if (isOn(code))
                cache.push_back(static_cast<unsigned char>(code));
    return cache;
}

std::string orderOfCodes()
{
    std::string codes;
    for (const GameSwitch& row : kGameOrder)
        codes += row.code;
    return codes;
}

template <class Card>
void sortDescending(std::vector<Card>& cards, std::int32_t (*codeOf)(const Card&))
{
    if (std::any_of(cards.begin(), cards.end(), [codeOf](const Card& c) { return codeOf(c) == -1; }))
        return;
    std::stable_sort(cards.begin(), cards.end(), [codeOf](const Card& a, const Card& b) { return codeOf(a) > codeOf(b); });
}

} // namespace

const std::vector<std::int32_t>& enabledGameTypes()
{
    static std::vector<std::int32_t> cache = [] {
        std::vector<std::int32_t> v;
        v.reserve(37);
        return v;
    }();
    static const std::string order = orderOfCodes();
    return cachedCodes(cache, order);
}

bool isGameTypeEnabled(std::int32_t gameType)
{
    const auto& codes = enabledGameTypes();
    return std::find(codes.begin(), codes.end(), gameType) != codes.end();
}

#define VEX_FAMILY(function, codes)                                                                                    \
    const std::vector<std::int32_t>& function()                                                                        \
    {                                                                                                                  \
        static std::vector<std::int32_t> cache;                                                                        \
        return cachedCodes(cache, codes);                                                                              \
    }
VEX_FAMILY(holdemGameTypes, kHoldem)
VEX_FAMILY(omahaGameTypes, kOmaha)
VEX_FAMILY(studGameTypes, kStud)
VEX_FAMILY(drawGameTypes, kDraw)
VEX_FAMILY(chineseGameTypes, kChinese)
VEX_FAMILY(rummyGameTypes, kRummy)
#undef VEX_FAMILY

std::vector<std::int32_t> enabledGameGroups()
{
    static std::vector<std::int32_t> cache;
    if (cache.empty()) {
        const std::array<const std::vector<std::int32_t>*, 6> families = {
            &holdemGameTypes(), &omahaGameTypes(), &studGameTypes(), &drawGameTypes(), &chineseGameTypes(),
            &rummyGameTypes()};
        for (std::size_t i = 0; i < families.size(); ++i)
            if (!families[i]->empty())
                cache.push_back(static_cast<std::int32_t>(i + 1));
        if (std::any_of(kOtherGroup.begin(), kOtherGroup.end(), isOn))
            cache.push_back(7);
    }
    return cache;
}

bool isGameTypeInGroups(std::int32_t gameType, bool omaha, bool holdem)
{
    const auto in = [gameType](std::string_view codes) {
        return gameType > 0 && gameType < 128 && codes.find(static_cast<char>(gameType)) != std::string_view::npos;
    };
    return (omaha && in("OPXG[]")) || (holdem && in("HJ6ZY"));
}

bool sortsHandCardsInHistory(std::int32_t gameType)
{
    const CPokerConfiguration& config = *CPokerConfiguration::instance();
    return isGameTypeInGroups(gameType, config.useSortedHandCardsInOmahaHistory(),
                              config.useSortedHandCardsInHoldemHistory());
}

void sortUnlessMinusOne(std::vector<std::int32_t>& cards)
{
    sortDescending<std::int32_t>(cards, [](const std::int32_t& c) { return c; });
}

void sortUnlessMinusOne(std::vector<std::pair<std::int32_t, std::int32_t>>& cards)
{
    sortDescending<std::pair<std::int32_t, std::int32_t>>(cards, [](const std::pair<std::int32_t, std::int32_t>& c) {
        return c.first;
    });
}

} // namespace Poker::common
