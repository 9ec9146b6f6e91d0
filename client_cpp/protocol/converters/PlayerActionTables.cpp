#include "protocol/converters/PlayerActionTables.h"

#include "protocol/converters/FlaggedTableRow.h"

namespace Poker {

namespace {

// Values 0 to 51, each once; values from 52 up are named by the seat model itself.
constexpr FlaggedTableRow kPlayerActionRows[] = {
    {0, "pa.none", "None", true},
    {2, "pa.check", "Check", false},
    {8, "pa.bet", "Bet", true},
    {1, "pa.fold", "Fold", true},
    {3, "pa.call", "Call", true},
    {9, "pa.raise", "Raise", true},
    {10, "pa.show-cards", "Show Cards", false},
    {11, "pa.muck", "Muck", true},
    {4, "pa.ante", "Ante", true},
    {16, "pa.hide-winning", "Hide Winning", false},
    {5, "pa.bring-in", "Bring-In", true},
    {6, "pa.small-blind", "Small Blind", true},
    {7, "pa.big-blind", "Big Blind", true},
    {12, "pa.wait", "Wait", false},
    {14, "pa.wait-bb", "Wait for BB", true},
    {13, "pa.sit-out", "Sit Out", false},
    {15, "pa.time", "Time Bank", false},
    {17, "pa.fold-show", "Fold&Show", true},
    {18, "pa.draw-cards", "Discard Cards", true},
    {19, "pa.stand-pat", "Stand Pat", true},
    {20, "pa.extra-blind", "Extra Blind", true},
    {21, "pa.chinese-play", "Play", false},
    {22, "pa.chinese-natural", "Natural", true},
    {23, "pa.chinese-surrender", "Surrender", true},
    {24, "pa.double-bet", "x2 Bet", true},
    {25, "pa.straddle", "Straddle", true},
    {26, "pa.decline-straddle", "Decline Straddle", true},
    {27, "pa.fast-fold", "Fast Fold", true},
    {28, "pa.all-in", "All In", true},
    {29, "pa.pass", "Pass", true},
    {34, "pa.rummy.draw-from-closed", "Draw from closed", false},
    {33, "pa.rummy.draw-from-opened", "Draw from opened", false},
    {31, "pa.rummy.discard", "Discard", false},
    {30, "pa.rummy.declare", "Declare", true},
    {32, "pa.rummy.drop", "Drop", false},
    {35, "pa.rummy.finish", "Finish", false},
    {36, "pa.callbreak.bid", "Bid", true},
    {37, "pa.callbreak.play", "Play", true},
    {38, "pa.big2.play", "Play", false},
    {39, "pa.teenpatti.pack", "Pack", true},
    {40, "pa.teenpatti.blind", "Blind", true},
    {41, "pa.teenpatti.chaal", "Chaal", true},
    {42, "pa.teenpatti.side-show", "Side show", false},
    {43, "pa.teenpatti.show", "Show", false},
    {44, "pa.teenpatti.accept-show", "Accept Show", false},
    {45, "pa.teenpatti.decline-show", "Decline Show", false},
    {46, "pa.teenpatti.see-cards", "See Cards", false},
    {47, "pa.casino.bet", "Bet", true},
    {48, "pa.casino.undo-bet", "Undo", true},
    {49, "pa.casino.double-bet", "Double bet", true},
    {50, "pa.casino.rebet", "Rebet", true},
    {51, "pa.stay-pay", "Stay & Pay", true},
};

// The values 5 to 9, 21 to 24 and 31 name no command.
constexpr FlaggedTableRow kPlayerCommandRows[] = {
    {0, "pc.unknown", "Unknown", true},
    {1, "pc.stop-wait-bb", "Stop WaitBB", true},
    {2, "pc.start-wait-bb", "Start WaitBB", true},
    {3, "pc.hide-win-auto-act.enable", "Enable Hide Winning", true},
    {4, "pc.hide-win-auto-act.disable", "Disable Hide Winning", true},
    {10, "pc.blinds-auto-act.enable", "Enable Auto-Blinds", true},
    {11, "pc.blinds-auto-act.disable", "Disable Auto-Blinds", true},
    {12, "pc.muck-auto-act.enable", "Enable Auto-Muck", true},
    {13, "pc.muck-auto-act.disable", "Disable Auto-Muck", true},
    {14, "pc.confirm-new-game-participation", "Confirm New Game Participation", true},
    {15, "pc.share-prize.enable", "Enable Share Prize", true},
    {16, "pc.share-prize.disable", "Disable Share Prize", true},
    {17, "pc.table-run-it-twice.enable", "Enable Run it twice", true},
    {18, "pc.table-run-it-twice.disable", "Disable Run it twice", true},
    {19, "pc.become-away-at-next-bb.enable", "Enable Become Away at Next BB", true},
    {20, "pc.become-away-at-next-bb.disable", "Disable Become Away at Next BB", true},
    {25, "pc.fast-fold", "Fast Fold", true},
    {26, "pc.accept-straddle-auto-act.enable", "Accept Auto-Straddle", true},
    {27, "pc.decline-straddle-auto-act.enable", "Decline Auto-Straddle", true},
    {28, "pc.straddle-auto-act.disable", "Disable Auto-Straddle", true},
    {29, "pc.ante-auto-act.enable", "Enable Auto-Ante", true},
    {30, "pc.ante-auto-act.disable", "Disable Auto-Ante", true},
    {32, "pc.auto-confirm-participation.enable", "Enable Auto-Confirm Participation", true},
    {33, "pc.auto-confirm-participation.disable", "Disable Auto-Confirm Participation", true},
    {34, "pc.store-card-indexes", "Store Card Indexes", true},
    {35, "pc.insurance.enable", "Enable Insurance", true},
    {36, "pc.insurance.disable", "Disable Insurance", true},
    {37, "pc.bet-deal-jackpot-auto-participation.enable", "Enable BetDeal Jackpot Auto-Participation", true},
    {38, "pc.bet-deal-jackpot-auto-participation.disable", "Disable BetDeal Jackpot Auto-Participation", true},
    {39, "pc.table-auto-top-up.enable", "Enable Auto-TopUp", true},
    {40, "pc.table-auto-top-up.disable", "Disable Auto-TopUp", true},
    {41, "pc.shared-prizeEqual.enable", "Enable Shared Prize Equal", true},
    {42, "pc.shared-prizeStack.enable", "Enable Shared Prize Stack", true},
    {43, "pc.shared-prize-icm", "Shared Prize ICM", true},
    {44, "pc.shared-prize-none", "Shared Prize None", true},
    {45, "pc.table-auto-return.enable", "Enable Auto-Return", true},
    {46, "pc.table-auto-return.disable", "Disable Auto-Return", true},
    {47, "pc.become-away-at-next-hand.enable", "Enable Become Away at Next Hand", true},
    {48, "pc.become-away-at-next-hand.disable", "Disable Become Away at Next Hand", true},
    {49, "pc.bomb-pot.accepted", "Bomb pot Accepted", true},
    {50, "pc.bomb-pot.declined", "Bomb pot Declined", true},
    {51, "pc.rummy.auto-drop-enabled", "Enable Auto-Drop", true},
    {52, "pc.rummy.auto-drop-disabled", "Disable Auto-Drop", true},
    {53, "pc.show-cards", "Show Cards", true},
};

constexpr CValueTextConverter::TableRow kMessageRestrictionActionRows[] = {
    {0, "mra.none", "No action"},
    {1, "mra.reject", "Reject message"},
    {2, "mra.block", "Block player or IP for a specified time"},
    {3, "mra.slowdown", "Slow down session for player or IP for a specified time"},
    {4, "mra.notify", "Send to notifier"},
};

} // namespace

CValueTextConverter& playerActionConverter()
{
    static CValueTextConverter converter("unknown PA", "PlayerAction", true);
    return converter;
}

void registerPlayerActionTable() { registerFlaggedTable<kPlayerActionRows>(playerActionConverter()); }

CValueTextConverter& playerCommandConverter()
{
    static CValueTextConverter converter("unknown PC", "PlayerCommand", true);
    return converter;
}

void registerPlayerCommandTable() { registerFlaggedTable<kPlayerCommandRows>(playerCommandConverter()); }

CValueTextConverter& messageRestrictionActionConverter()
{
    static CValueTextConverter converter("unknown MRA", "MessageRestrictionAction", false);
    return converter;
}

void registerMessageRestrictionActionTable()
{
    registerBuiltInTable<kMessageRestrictionActionRows>(messageRestrictionActionConverter());
}

} // namespace Poker
