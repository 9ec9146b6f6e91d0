#include "protocol/converters/HandEventTables.h"

namespace Poker {

namespace {

constexpr CValueTextConverter::TableRow kAnimationTypeRows[] = {
    {0, "at.none", "None"},
    {1, "at.card-to-player", "Card to player"},
    {2, "at.card-to-table", "Card to table"},
    {3, "at.bets-to-pot", "Bets to pot"},
    {23, "at.ante-to-pot", "Ante to pot"},
    {4, "at.change-bet", "Change bet"},
    {24, "at.change-ante", "Change ante"},
    {25, "at.player-show-cards", "Player show cards"},
    {5, "at.change-dealer", "Change dealer"},
    {6, "at.change-active", "Change active"},
    {7, "at.pot-to-player", "Pot to player"},
    {8, "at.pot-to-rake", "Pot to rake"},
    {9, "at.player-action", "Player action"},
    {10, "at.player-win", "Player won"},
    {11, "at.single-bet-to-pot", "Single bet to pot"},
    {12, "at.pot-to-cash", "Pot to cash"},
    {13, "at.end-state", "End state"},
    {14, "at.end-data", "End data"},
    {15, "at.table-message", "Table message"},
    {16, "at.card-to-widow", "Player's card to widow"},
    {17, "at.dealer-selected", "Dealer selected"},
    {18, "at.pause", "Pause"},
    {19, "at.bet-to-winner", "Bet to winner"},
    {20, "at.highlight-seat", "Highlight seat"},
    {21, "at.mark-seat", "Mark seat"},
    {22, "at.bet-to-rake", "Bet to rake"},
    {31, "at.pot-to-winning-bet", "Pot to winning bet"},
    {32, "at.winning-bet-to-cash", "Winning bet to cash"},
    {33, "at.extra-time-bank", "Extra time bank applied"},
    {26, "at.rummy.card-to-wild-joker", "Card to wild joker"},
    {27, "at.rummy.card-to-open-deck", "Card to open deck"},
    {28, "at.rummy.card-from-open-deck", "Card from open deck"},
    {29, "at.rummy.card-to-finish-slot", "Card to finish slot"},
    {30, "at.rummy.discard-finish-slot", "Discard finish slot"},
    {34, "at.rummy.deck-upside-down", "Deck upside down"},
    {35, "at.insurance.offer", "Insurance offer sent"},
    {36, "at.insurance.decision", "Insurance decision made"},
    {37, "at.insurance.fee", "Insurance fee take"},
    {38, "at.insurance.claim", "Insurance payout made"},
    {39, "at.insurance.lost-favor", "Insurance player lost favor"},
    {40, "at.callbreak.bid", "Make bid"},
    {41, "at.callbreak.play", "Play with card"},
    {42, "at.callbreak.trick-to-player", "Trick to player"},
    {43, "at.big2.play", "Play card"},
    {44, "at.throw-emoji", "Throw emoji"},
    {45, "at.bomb-pot-state-changed", "Bomb pot state was changed"},
    {46, "at.seats-shuffled", "All seats was shuffled"},
    {47, "at.cut-deck", "Cut the deck"},
    {48, "at.player-knockouted", "Player was knockouted from tournament"},
    {49, "at.cash-to-house", "Dealer tips from player to room"},
    {50, "at.hidden-card-replaced", "Hidden card was replaced with visible card"},
    {51, "at.cucurucho-active", "Cucurucho feture activated"},
    {52, "at.cash-drop-activated", "Cash drop activated"},
    {53, "at.squid-activated", ""},
    {54, "at.squid-payout", ""},
    {55, "at.first-squid-token-got", ""},
    {56, "at.show-points", ""},
    {57, "at.squid-token-got", ""},
    {58, "at.squid-lost", ""},
};

constexpr CValueTextConverter::TableRow kCombinationRows[] = {
    {-112, "cmb.low-other", "Low other"},
    {-111, "cmb.low-seven-perfect", "Seven perfect"},
    {-110, "cmb.low-2", "Low 2"},
    {-109, "cmb.low-3", "Low 3"},
    {-108, "cmb.low-4", "Low 4"},
    {-107, "cmb.low-eight-perfect", "Eight perfect"},
    {-106, "cmb.low-6", "Low 6"},
    {-105, "cmb.low-7", "Low 7"},
    {-104, "cmb.low-8", "Low 8"},
    {-103, "cmb.low-rough-eighty-six", "Rough eighty six"},
    {-102, "cmb.low-eighty-seven-smooth", "Eighty seven smooth"},
    {-101, "cmb.low-11", "Low 11"},
    {-100, "cmb.low-average-eight", "Average eight"},
    {-99, "cmb.low-13", "Low 13"},
    {-98, "cmb.low-14", "Low 14"},
    {-97, "cmb.low-15", "Low 15"},
    {-96, "cmb.low-16", "Low 16"},
    {-95, "cmb.low-17", "Low 17"},
    {-94, "cmb.low-rough-eighty-seven", "Rough eighty seven"},
    {-93, "cmb.low-nine-perfect", "Nine perfect"},
    {-89, "cmb.low-badugi", "Low badugi"},
    {-88, "cmb.low-three-card-hand", "Low three card hand"},
    {-87, "cmb.low-two-card-hand", "Low two card hand"},
    {-86, "cmb.low-one-card-hand", "Low one card hand"},
    {-79, "cmb.wheel", "Wheel"},
    {-4, "cmb.five-high", "Five high"},
    {-3, "cmb.six-high", "Six high"},
    {-2, "cmb.seven-high", "Seven high"},
    {-1, "cmb.eight-high", "Eight high"},
    {0, "cmb.none", "None"},
    {1, "cmb.pair", "Pair"},
    {2, "cmb.two-pair", "Two pair"},
    {3, "cmb.three-of-kind", "Three of kind"},
    {4, "cmb.straight", "Straight"},
    {5, "cmb.flush", "Flush"},
    {6, "cmb.full-house", "Full house"},
    {7, "cmb.four-of-kind", "Four of kind"},
    {8, "cmb.straight-flush", "Straight flush"},
    {9, "cmb.royal-flush", "Royal flush"},
};

constexpr CValueTextConverter::TableRow kCardSuitRows[] = {
    {0, "suit.clubs", "Clubs"},
    {1, "suit.diamonds", "Diamonds"},
    {2, "suit.hearts", "Hearts"},
    {3, "suit.spades", "Spades"},
};

constexpr CValueTextConverter::TableRow kAnteTypeRows[] = {
    {95, "ant.none", "No ante"},
    {65, "ant.ante-after-blinds", "After blinds"},
    {66, "ant.ante-before-blinds", "Before blinds"},
    {67, "ant.ante-without-blinds", "Without blinds"},
    {68, "ant.ante-only-dealer-double", "Only dealer double"},
    {69, "ant.gavi-ante", "Gavi"},
    {70, "ant.ante-without-blinds-no-initial-bet", "Without blinds no initial bet"},
};

constexpr CValueTextConverter::TableRow kChineseHandTypeRows[] = {
    {-1, "cht.none", "None"},
    {0, "cht.front", "Front"},
    {1, "cht.middle", "Middle"},
    {2, "cht.back", "Back"},
};

constexpr CValueTextConverter::TableRow kChineseNaturalTypeRows[] = {
    {0, "cnt.none", "None"},
    {1, "cnt.six-pairs", "Six Pairs"},
    {3, "cnt.three-flushes", "Three Flushes"},
    {2, "cnt.three-straights", "Three Straights"},
    {4, "cnt.13-unique", "13 Unique"},
    {7, "cnt.invalid", "Invalid"},
};

constexpr CValueTextConverter::TableRow kBaccaratBetTypeRows[] = {
    {0, "bbt.unknown", "Unknown"},
    {1, "bbt.player", "Player win"},
    {2, "bbt.tie", "Tie"},
    {3, "bbt.banker", "Banker win"},
    {4, "bbt.player.pair", "Player pair in hole cards"},
    {5, "bbt.banker.pair", "Banker pair in hole cards"},
    {6, "bbt.either.pair", "Either pair in hole cards"},
    {7, "bbt.perfect.pair", "Perfect pair in hole cards"},
    {8, "bbt.super.six", "Super six"},
};

} // namespace

CValueTextConverter& animationTypeConverter()
{
    static CValueTextConverter converter("unknown AT", "AnimationType", false);
    return converter;
}

void registerAnimationTypeTable() { registerBuiltInTable<kAnimationTypeRows>(animationTypeConverter()); }

CValueTextConverter& combinationConverter()
{
    static CValueTextConverter converter("unknown comb", "CombinationConverter", false);
    return converter;
}

void registerCombinationTable() { registerBuiltInTable<kCombinationRows>(combinationConverter()); }

CValueTextConverter& cardSuitConverter()
{
    static CValueTextConverter converter("unknown suit", "CardSuitConverter", false);
    return converter;
}

void registerCardSuitTable() { registerBuiltInTable<kCardSuitRows>(cardSuitConverter()); }

CValueTextConverter& anteTypeConverter()
{
    static CValueTextConverter converter("unknown ante type", "AnteTypeConverter", false);
    return converter;
}

void registerAnteTypeTable() { registerBuiltInTable<kAnteTypeRows>(anteTypeConverter()); }

CValueTextConverter& chineseHandTypeConverter()
{
    static CValueTextConverter converter("unknown CHT", "ChineseHandTypeConverter", false);
    return converter;
}

void registerChineseHandTypeTable() { registerBuiltInTable<kChineseHandTypeRows>(chineseHandTypeConverter()); }

CValueTextConverter& chineseNaturalTypeConverter()
{
    static CValueTextConverter converter("unknown CNHT", "ChineseNaturalType", false);
    return converter;
}

void registerChineseNaturalTypeTable() { registerBuiltInTable<kChineseNaturalTypeRows>(chineseNaturalTypeConverter()); }

CValueTextConverter& baccaratBetTypeConverter()
{
    static CValueTextConverter converter("unknown bet type", "BaccaratBetTypeConverter", false);
    return converter;
}

void registerBaccaratBetTypeTable() { registerBuiltInTable<kBaccaratBetTypeRows>(baccaratBetTypeConverter()); }

} // namespace Poker
