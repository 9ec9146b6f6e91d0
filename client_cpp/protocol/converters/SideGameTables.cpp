#include "protocol/converters/SideGameTables.h"

#include <cstddef>

namespace Poker {

namespace {

constexpr CValueTextConverter::TableRow kCowboyBetTypeRows[] = {
    {0, "cwbt.unknown", "Unknown"},
    {1, "cwbt.cowboy", "Cowboy win"},
    {2, "cwbt.draw", "Draw"},
    {3, "cwbt.bull", "Bull win"},
    {4, "cwbt.hole.suited", "Same suite hole cards"},
    {5, "cwbt.hole.connectors", "Similar rank hole cards"},
    {6, "cwbt.hole.pair", "Pair in hole cards"},
    {7, "cwbt.hole.suited-connectors", "Same suite with similar rank hole cards"},
    {8, "cwbt.hole.aces", "Aces in hole cards"},
    {9, "cwbt.winning.high-pair", "Winner have pair or high cards"},
    {10, "cwbt.winning.two-pairs", "Winner have two pairs"},
    {11, "cwbt.winning.three-straight-flush", "Winner have three of kind, straight or flush"},
    {12, "cwbt.winning.full-house", "Winner have full house"},
    {13, "cwbt.winning.four-straightflush", "Winner have four of kind or straight flush"},
};

constexpr CValueTextConverter::TableRow kHoldemGuessemBetTypeRows[] = {
    {0, "hgbt.unknown", "Unknown"},
    {1, "hgbt.hand_1", "hand 1 win"},
    {2, "hgbt.hand_2", "hand 2 win"},
    {3, "hgbt.hand_3", "hand 3 win"},
};

// Levels A to E: micro, low, middle, high, VIP.
constexpr CValueTextConverter::TableRow kBetDealJackpotRows[] = {
    {65, "bdjt.micro", "BetDeal Jackpot Micro"},
    {66, "bdjt.low", "BetDeal Jackpot Low"},
    {67, "bdjt.middle", "BetDeal Jackpot Middle"},
    {68, "bdjt.high", "BetDeal Jackpot High"},
    {69, "bdjt.vip", "BetDeal Jackpot VIP"},
};

// A jackpot type whose text is that of a BetDeal level (its index in kBetDealJackpotRows),
// so that the two vocabularies never drift apart. The letters differ: here F is micro and A VIP.
struct JackpotTypeRow {
    std::int32_t value;
    const char* key;
    const char* text;
    int betDealLevel; // -1: the row's own text
};

constexpr JackpotTypeRow kJackpotTypeRows[] = {
    {66, "jpt.bad-beat", "Bad Beat Jackpot", -1},
    {83, "jpt.smart", "Smart Jackpot", -1},
    {77, "jpt.monte-carlo", "Monte Carlo Jackpot", -1},
    {81, "jpt.monte-carlo-aof", "Monte Carlo AoF Jackpot", -1},
    {70, "jpt.bet-deal-micro", nullptr, 0},
    {69, "jpt.bet-deal-low", nullptr, 1},
    {68, "jpt.bet-deal-middle", nullptr, 2},
    {67, "jpt.bet-deal-high", nullptr, 3},
    {65, "jpt.bet-deal-vip", nullptr, 4},
    {87, "jpt.bad-beat-monte-carlo", "Bad Beat and Monte Carlo Jackpot", -1},
};

const std::vector<CValueTextConverter::Item>& betDealJackpotItems()
{
    static const std::vector<CValueTextConverter::Item> items = CValueTextConverter::itemsOf(kBetDealJackpotRows);
    return items;
}

std::vector<CValueTextConverter::Item> buildJackpotTypeItems()
{
    const auto& levels = betDealJackpotItems();
    std::vector<CValueTextConverter::Item> items;
    items.reserve(std::size(kJackpotTypeRows));
    for (const auto& row : kJackpotTypeRows) {
        vex::base::CStringUtf8 text = row.betDealLevel >= 0 ? levels[static_cast<std::size_t>(row.betDealLevel)].text
                                                            : vex::base::CStringUtf8(row.text);
        items.emplace_back(row.value, row.key, std::move(text));
    }
    return items;
}

} // namespace

CValueTextConverter& cowboyBetTypeConverter()
{
    static CValueTextConverter converter("unknown bet type", "CowboyBetTypeConverter", false);
    return converter;
}

void registerCowboyBetTypeTable() { registerBuiltInTable<kCowboyBetTypeRows>(cowboyBetTypeConverter()); }

CValueTextConverter& holdemGuessemBetTypeConverter()
{
    static CValueTextConverter converter("unknown bet type", "HoldemGuessemBetTypeConverter", false);
    return converter;
}

void registerHoldemGuessemBetTypeTable()
{
    registerBuiltInTable<kHoldemGuessemBetTypeRows>(holdemGuessemBetTypeConverter());
}

CValueTextConverter& betDealJackpotTypeConverter()
{
    static CValueTextConverter converter("unknown BDJC", "CBetDealJackpotType", false);
    return converter;
}

CValueTextConverter& jackpotTypeConverter()
{
    static CValueTextConverter converter("unknown JT", "JackpotType", false);
    return converter;
}

void registerJackpotTypeTables()
{
    const auto& levels = betDealJackpotItems();
    betDealJackpotTypeConverter().registerItems(levels.data(), levels.size());
    static const std::vector<CValueTextConverter::Item> jackpotTypes = buildJackpotTypeItems();
    jackpotTypeConverter().addItems(jackpotTypes);
}

} // namespace Poker
