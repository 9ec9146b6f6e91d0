#include "protocol/money/MoneyTables.h"

namespace Poker {

namespace {

constexpr CValueTextConverter::TableRow kMoneyTypeRows[] = {
    {95, "mt.unknown", "Unknown"},
    {84, "mt.tour", "Tournament"},
    {82, "mt.money-01", "Money 1"},
    {102, "mt.money-02", "Money 2"},
    {103, "mt.money-03", "Money 3"},
    {104, "mt.money-04", "Money 4"},
    {105, "mt.money-05", "Money 5"},
    {106, "mt.money-06", "Money 6"},
    {107, "mt.money-07", "Money 7"},
    {108, "mt.money-08", "Money 8"},
    {109, "mt.money-09", "Money 9"},
    {110, "mt.money-10", "Money 10"},
    {111, "mt.money-11", "Money 11"},
    {113, "mt.money-12", "Money 12"},
    {115, "mt.money-13", "Money 13"},
    {117, "mt.money-14", "Money 14"},
    {118, "mt.money-15", "Money 15"},
    {119, "mt.money-16", "Money 16"},
    {80, "mt.money-17", "Money 17"},
    {65, "mt.money-18", "Money 18"},
    {66, "mt.money-19", "Money 19"},
    {67, "mt.money-20", "Money 20"},
    {68, "mt.money-21", "Money 21"},
    {69, "mt.money-22", "Money 22"},
    {120, "mt.money-23", "Money 23"},
    {121, "mt.money-24", "Money 24"},
    {122, "mt.money-25", "Money 25"},
    {49, "mt.money-26", "Money 26"},
    {50, "mt.money-27", "Money 27"},
    {51, "mt.money-28", "Money 28"},
    {52, "mt.money-29", "Money 29"},
    {53, "mt.money-30", "Money 30"},
    {54, "mt.money-31", "Money 31"},
    {55, "mt.money-32", "Money 32"},
    {56, "mt.money-33", "Money 33"},
    {57, "mt.money-34", "Money 34"},
    {48, "mt.money-35", "Money 35"},
    {33, "mt.money-36", "Money 36"},
    {64, "mt.money-37", "Money 37"},
    {35, "mt.money-38", "Money 38"},
    {36, "mt.money-39", "Money 39"},
    {37, "mt.money-40", "Money 40"},
    {94, "mt.money-41", "Money 41"},
    {38, "mt.money-42", "Money 42"},
    {42, "mt.money-43", "Money 43"},
    {60, "mt.money-44", "Money 44"},
    {62, "mt.money-45", "Money 45"},
    {45, "mt.money-46", "Money 46"},
    {43, "mt.money-47", "Money 47"},
    {61, "mt.money-48", "Money 48"},
    {59, "mt.money-49", "Money 49"},
    {58, "mt.money-50", "Money 50"},
    {63, "mt.money-51", "Money 51"},
    {44, "mt.money-52", "Money 52"},
    {46, "mt.money-53", "Money 53"},
    {123, "mt.money-54", "Money 54"},
    {125, "mt.money-55", "Money 55"},
    {91, "mt.money-56", "Money 56"},
    {93, "mt.money-57", "Money 57"},
    {124, "mt.money-58", "Money 58"},
    {126, "mt.money-59", "Money 59"},
};

// Six kinds have a letter and a number; both carry one key, which finds the number
// because it is registered last.
constexpr CValueTextConverter::TableRow kMoneyTransactionTypeRows[] = {
    {95, "mtt.unknown", "Unknown"},
    {84, "mtt.to-table", "To Table"},
    {70, "mtt.from-table", "From Table"},
    {72, "mtt.unclaimed-money", "Unclaimed money"},
    {73, "mtt.internal-deposit", "Internal Deposit"},
    {74, "mtt.internal-deposit-rev", "Return Internal Deposit"},
    {68, "mtt.deposit", "Deposit"},
    {605, "mtt.deposit", "Deposit"},
    {87, "mtt.withdrawal", "Withdrawal"},
    {66, "mtt.tournament-bye-in", "Tournament Buy In"},
    {584, "mtt.tournament-rebye-fee", "Tournament Rebuy Fee"},
    {586, "mtt.tournament-addon-fee", "Tournament Addon Fee"},
    {67, "mtt.tournament-bye-in-rev", "Return tournament Buy In"},
    {69, "mtt.tournament-entry-fee", "Tournament Entry Fee"},
    {606, "mtt.tournament-entry-fee", "Tournament Entry Fee"},
    {614, "mtt.pended-tournament-prize", "Pended Tournament Prize"},
    {71, "mtt.tournament-entry-fee-rev", "Return tournament Entry Fee"},
    {82, "mtt.tournament-rebuy", "Tournament Rebuy"},
    {49, "mtt.tournament-rebuy-rev", "Refund Tournament Rebuy"},
    {80, "mtt.tournament-prize", "Tournament Prize"},
    {65, "mtt.affiliate-payment", "Affiliate Payment"},
    {77, "mtt.to-player", "To Player"},
    {604, "mtt.to-player", "To Player"},
    {79, "mtt.from-player", "From Player"},
    {75, "mtt.rake", "Rake"},
    {85, "mtt.convert-out", "Convert Out"},
    {78, "mtt.convert-in", "Convert In"},
    {86, "mtt.convert-rake", "Convert Rake"},
    {90, "mtt.jackpot", "Jackpot"},
    {88, "mtt.crash-recovery-refund", "Crash Recovery Refund"},
    {611, "mtt.crash-recovery-refund", "Crash Recovery Refund"},
    {81, "mtt.jackpot-room-fee", "Jackpot Room Fee"},
    {50, "mtt.custom", "Custom In"},
    {607, "mtt.custom", "Custom In"},
    {51, "mtt.custom-rev", "Custom Out"},
    {608, "mtt.custom-rev", "Custom Out"},
    {520, "mtt.ticket-to-money", "Ticket to Money"},
    {521, "mtt.ticket-to-money-rev", "Return Ticket to Money"},
    {530, "mtt.affiliate-benefit", "Affiliate Benefit"},
    {531, "mtt.affiliate-benefit-rev", "Return Affiliate Benefit"},
    {540, "mtt.player-rakeback", "Player Rakeback"},
    {541, "mtt.player-rakeback-rev", "Return Player Rakeback"},
    {550, "mtt.system-adjustment", "System Adjustment"},
    {551, "mtt.system-adjustment-rev", "Return System Adjustment"},
    {602, "mtt.declined-from-player", "Declined From Player"},
    {603, "mtt.declined-withdrawal", "Declined Withdrawal"},
    {590, "mtt.tournament-bounty-knockout-deposit", "Bounty Knockout Deposit"},
    {591, "mtt.tournament-bounty-knockout-deposit-return", "Return Bounty Knockout Deposit"},
    {593, "mtt.bnty-prize-from-casino", "Bounty Prize From Casino"},
    {592, "mtt.bnty-knockout-prize-to-winner", "Knockout Prize To Winner"},
    {594, "mtt.bnty-bounty-prize-to-winner", "Bounty Prize To Winner"},
    {595, "mtt.bnty-bounty-pro-prize-to-winner", "Bounty PRO Prize To Winner"},
    {53, "mtt.insurance-commission", "Insurance fee from player"},
    {54, "mtt.insurance-payment", "Insurance payment to player"},
    {92, "mtt.tournament-player-entry-fee", "Tournament Player Entry Fee"},
    {93, "mtt.tournament-player-entry-fee-rev", "Return Tournament Player Entry Fee"},
    {670, "mtt.tournament-token-prize", "Tournament Token Prize"},
    {630, "mtt.external-wallet-return-cash", "External Wallet Return Cash"},
    {631, "mtt.declined-external-wallet-return-cash", "Declined External Wallet Return Cash"},
    {632, "mtt.external-wallet-reject-tournament-get-cash", "External Wallet Reject Tournament Get Cash"},
    {635, "mtt.pended-external-wallet-for-get-cash", "Pended External Wallet For Get Cash"},
    {636, "mtt.external-wallet-for-get-cash", "External Wallet For Get Cash"},
    {637, "mtt.pended-external-wallet-for-tournament", "Pended External Wallet For Tournament"},
    {638, "mtt.external-wallet-for-tournament", "External Wallet For Tournament"},
    {639, "mtt.pended-external-wallet-for-rebuy-addon", "Pended External Wallet For Rebuy Addon"},
    {640, "mtt.external-wallet-for-rebuy-addon", "External Wallet For Rebuy Addon"},
    {641, "mtt.external-wallet-fictive-tournament-spend", "External Wallet Fictive Tournament Spend"},
    {642, "mtt.external-wallet-fictive-table-spend", "External Wallet Fictive Table Spend"},
    {643, "mtt.external-wallet.reject-table-gat-cash", "External Wallet Reject Table Get Cash"},
    {644, "mtt.external-wallet-for-tournament-rev", "Return External Wallet For Tournament"},
    {645, "mtt.pended-external-wallet-for-p2p-from-api", "Pended External Wallet For P2P From API"},
    {646, "mtt.external-wallet-for-p2p-from-api", "External Wallet For P2P From API"},
    {96, "mtt.service-player-commission", "Service Player Commission"},
    {97, "mtt.revenue-share", "Revenue Share"},
};

constexpr CValueTextConverter::TableRow kDigitGroupingTypeRows[] = {
    {95, "dgt.none", "none"},
    {65, "dgt.every-3", "Group every 3"},
    {66, "dgt.once-3", "Group once 3"},
    {67, "dgt.once-3-every-2", "Group once 3 every 2"},
};

} // namespace

CValueTextConverter& moneyTypeConverter()
{
    static CValueTextConverter converter("unknown MT", "MoneyType", false);
    return converter;
}

void registerMoneyTypeTable()
{
    registerBuiltInTable<kMoneyTypeRows>(moneyTypeConverter());
}

CValueTextConverter& moneyTransactionTypeConverter()
{
    static CValueTextConverter converter("unknown MTT", "MoneyTransactionType", false);
    return converter;
}

void registerMoneyTransactionTypeTable()
{
    registerBuiltInTable<kMoneyTransactionTypeRows>(moneyTransactionTypeConverter());
}

CValueTextConverter& digitGroupingTypeConverter()
{
    static CValueTextConverter converter("unknown digit group type", "DigitGroupingTypeConverter", false);
    return converter;
}

void registerDigitGroupingTypeTable()
{
    registerBuiltInTable<kDigitGroupingTypeRows>(digitGroupingTypeConverter());
}

vex::base::CStringUtf8 moneyTypeKey(std::int32_t moneyType)
{
    return moneyTypeConverter().findByValue(moneyType).key;
}

} // namespace Poker
