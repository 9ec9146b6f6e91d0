#include "protocol/gamestates/GameStateVocabulary.h"

#include "protocol/converters/CValueTextConverter.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/HandEventTables.h"

namespace Poker::gs {

namespace {

using Row = CValueTextConverter::TableRow;

// Stand-ins for three vocabularies of the converter catalogue, which has not landed yet:
// the player actions and the Cowboy and Hold'em Guess'em bet types. Replace these three
// converters by the catalogue's own when it arrives; nothing else refers to them.
constexpr Row kPlayerActionRows[] = {
    {0, "pa.none", "None"}, {1, "pa.fold", "Fold"}, {2, "pa.check", "Check"}, {3, "pa.call", "Call"},
    {4, "pa.ante", "Ante"}, {5, "pa.bring-in", "Bring-In"}, {6, "pa.small-blind", "Small Blind"},
    {7, "pa.big-blind", "Big Blind"}, {8, "pa.bet", "Bet"}, {9, "pa.raise", "Raise"},
    {10, "pa.show-cards", "Show Cards"}, {11, "pa.muck", "Muck"}, {12, "pa.wait", "Wait"},
    {13, "pa.sit-out", "Sit Out"}, {14, "pa.wait-bb", "Wait for BB"}, {15, "pa.time", "Time Bank"},
    {16, "pa.hide-winning", "Hide Winning"}, {17, "pa.fold-show", "Fold&Show"},
    {18, "pa.draw-cards", "Discard Cards"}, {19, "pa.stand-pat", "Stand Pat"},
    {20, "pa.extra-blind", "Extra Blind"}, {21, "pa.chinese-play", "Play"},
    {22, "pa.chinese-natural", "Natural"}, {23, "pa.chinese-surrender", "Surrender"},
    {24, "pa.double-bet", "x2 Bet"}, {25, "pa.straddle", "Straddle"},
    {26, "pa.decline-straddle", "Decline Straddle"}, {27, "pa.fast-fold", "Fast Fold"},
    {28, "pa.all-in", "All In"}, {29, "pa.pass", "Pass"}, {30, "pa.rummy.declare", "Declare"},
    {31, "pa.rummy.discard", "Discard"}, {32, "pa.rummy.drop", "Drop"},
    {33, "pa.rummy.draw-from-opened", "Draw from opened"}, {34, "pa.rummy.draw-from-closed", "Draw from closed"},
    {35, "pa.rummy.finish", "Finish"}, {36, "pa.callbreak.bid", "Bid"}, {37, "pa.callbreak.play", "Play"},
    {38, "pa.big2.play", "Play"}, {39, "pa.teenpatti.pack", "Pack"}, {40, "pa.teenpatti.blind", "Blind"},
    {41, "pa.teenpatti.chaal", "Chaal"}, {42, "pa.teenpatti.side-show", "Side show"},
    {43, "pa.teenpatti.show", "Show"}, {44, "pa.teenpatti.accept-show", "Accept Show"},
    {45, "pa.teenpatti.decline-show", "Decline Show"}, {46, "pa.teenpatti.see-cards", "See Cards"},
    {47, "pa.casino.bet", "Bet"}, {48, "pa.casino.undo-bet", "Undo"}, {49, "pa.casino.double-bet", "Double bet"},
    {50, "pa.casino.rebet", "Rebet"}, {51, "pa.stay-pay", "Stay & Pay"},
};

constexpr Row kCowboyBetTypeRows[] = {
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

constexpr Row kHoldemGuessemBetTypeRows[] = {
    {0, "hgbt.unknown", "Unknown"},
    {1, "hgbt.hand_1", "hand 1 win"},
    {2, "hgbt.hand_2", "hand 2 win"},
    {3, "hgbt.hand_3", "hand 3 win"},
};

CValueTextConverter& playerActionStandIn()
{
    static CValueTextConverter converter("unknown PA", "PlayerAction", true);
    return converter;
}
CValueTextConverter& cowboyBetTypeStandIn()
{
    static CValueTextConverter converter("unknown bet type", "CowboyBetTypeConverter", false);
    return converter;
}
CValueTextConverter& holdemGuessemBetTypeStandIn()
{
    static CValueTextConverter converter("unknown bet type", "HoldemGuessemBetTypeConverter", false);
    return converter;
}

vex::base::CStringUtf8 keyOf(const CValueTextConverter& converter, std::int32_t value)
{
    return converter.findByValue(value).key;
}

} // namespace

vex::base::CStringUtf8 gameTypeKey(std::int32_t gameType) { return keyOf(gameTypeConverter(), gameType); }
vex::base::CStringUtf8 potTypeKey(std::int32_t potType) { return keyOf(potTypeConverter(), potType); }
vex::base::CStringUtf8 playerActionKey(std::int32_t action) { return keyOf(playerActionStandIn(), action); }
vex::base::CStringUtf8 sicBoBetTypeKey(std::int32_t betType) { return keyOf(sicBoBetTypeConverter(), betType); }
vex::base::CStringUtf8 cowboyBetTypeKey(std::int32_t betType) { return keyOf(cowboyBetTypeStandIn(), betType); }
vex::base::CStringUtf8 baccaratBetTypeKey(std::int32_t betType)
{
    return keyOf(baccaratBetTypeConverter(), betType);
}
vex::base::CStringUtf8 holdemGuessemBetTypeKey(std::int32_t betType)
{
    return keyOf(holdemGuessemBetTypeStandIn(), betType);
}

void registerGameStateVocabularies()
{
    registerGameTypeTable();
    registerPotTypeTable();
    registerSicBoBetTypeTable();
    registerBaccaratBetTypeTable();
    registerBuiltInTable<kPlayerActionRows>(playerActionStandIn());
    registerBuiltInTable<kCowboyBetTypeRows>(cowboyBetTypeStandIn());
    registerBuiltInTable<kHoldemGuessemBetTypeRows>(holdemGuessemBetTypeStandIn());
}

} // namespace Poker::gs
