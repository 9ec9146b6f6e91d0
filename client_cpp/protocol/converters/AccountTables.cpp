#include "protocol/converters/AccountTables.h"

namespace Poker {

namespace {

// The texts are the server's own, misspellings included: documents and translations key on them.
constexpr CValueTextConverter::TableRow kPlayerFeatureTypeRows[] = {
    {88, "pft.unknown", "Unknown"},
    {82, "pft.rabbit-hunting", "Rabbit hunting"},
    {66, "pft.number-of-timebanks", "Number of timebanks"},
    {69, "pft.number-of-emojies", "Number of emojies"},
    {78, "pft.number-of-change-user-name", "Number of change user name"},
    {67, "pft.number-of-extra-clubs", "Number of extra clubs"},
    {79, "pft.show-opponent-game-statistics", "Show oopponent ggame statistics"},
    {86, "pft.vip-card", "Vip card"},
    {73, "pft.insurance-timebank", "Isurance timebank"},
    {83, "pft.subscription", "Subscription"},
    {84, "pft.table-play-time", "Table play time"},
    {80, "pft.sticker", "Sticker"},
    {72, "pft.throw-emoji", "Throw emoji"},
    {75, "pft.table-timebank", "Table timebank"},
    {81, "pft.table-timebank-package", "Table timebank package"},
    {70, "pft.show-full-real-time-results", "Show full realtime results"},
};

// The global priority (10) was added last; the order is the server's.
constexpr CValueTextConverter::TableRow kSpendingMoneyPriorityRows[] = {
    {0, "smp.unknown", "Unknown"},
    {1, "smp.money-balance-first", "Money balance first"},
    {2, "smp.bonus-balance-first", "Bonus balance first"},
    {3, "smp.money-balance-only", "Money balance only"},
    {4, "smp.bonus-balance-only", "Bonus balance only"},
    {5, "smp.bonus-balance-only-no-threshold-on-return", "Bonus balance only no threshold on return"},
    {6, "smp.money-balance-first-proportional-return", "Money balance first proportional return"},
    {7, "smp.bonus-balance-first-proportional-return", "Bonus balance first proportional return"},
    {8, "smp.money-balance-first-proportional-return-reset-bonus-part", "Money balance first proportional return with bonus part reset"},
    {9, "smp.bonus-balance-first-proportional-return-reset-bonus-part", "Bonus balance first proportional return with bonus part reset"},
    {11, "smp.bonus-balance-only-return-surplus-to-money-balance", "Bonus balance only return surplus to money balance"},
    {12, "smp.bonus-balance-first-return-surplus-to-money-balance", "Bonus balance first return surplus to money balance"},
    {13, "smp.money-balance-first-until-equal-bonus-balance-then-fifty-to-fifty", "Money balance first until equal bonus balance then fifty to fifty"},
    {14, "smp.bonus-balance-first-winnings-to-money-balance", "Bonus balance first winning to money balance"},
    {10, "smp.global", "Global (config) priority"},
};

constexpr CValueTextConverter::TableRow kTFATypeRows[] = {
    {95, "tfa.unknown", "Unknown"},
    {83, "tfa.sms", "SMS"},
    {69, "tfa.email", "E-mail"},
    {71, "tfa.google-auth", "Google authenticator"},
    {84, "tfa.otp", "One time password"},
    {73, "tfa.verif-code", "Identity verification code"},
    {67, "tfa.client-check", "Extra client check"},
    {68, "tfa.document-number", "Document number"},
};

constexpr CValueTextConverter::TableRow kRateCalculationSchemeRows[] = {
    {0, "rcs.unknown", "Unknown"},
    {1, "rcs.v1", "Version 1"},
    {2, "rcs.v2", "Version 2"},
    {3, "rcs.v3", "Version 3"},
    {4, "rcs.v4", "Version 4"},
    {5, "rcs.v5", "Version 5"},
    {6, "rcs.swc", "SWC Version"},
};

// 0 names no role.
constexpr CValueTextConverter::TableRow kServerRoleTypeRows[] = {
    {1, "srt.app-server", "Application server"},
    {2, "srt.table-handler", "Table handler"},
    {3, "srt.tournament-handler", "Tournament handler"},
};

} // namespace

CValueTextConverter& playerFeatureTypeConverter()
{
    // The name is spelled as the server's documents spell it.
    static CValueTextConverter converter("unknown PFT", "PlayerFeatureype", false);
    return converter;
}

void registerPlayerFeatureTypeTable() { registerBuiltInTable<kPlayerFeatureTypeRows>(playerFeatureTypeConverter()); }

CValueTextConverter& spendingMoneyPriorityConverter()
{
    static CValueTextConverter converter("unknown SMP", "SpendingMoneyPriority", false);
    return converter;
}

void registerSpendingMoneyPriorityTable()
{
    registerBuiltInTable<kSpendingMoneyPriorityRows>(spendingMoneyPriorityConverter());
}

CValueTextConverter& tfaTypeConverter()
{
    static CValueTextConverter converter("unknown 2FA", "TFATypeConverter", false);
    return converter;
}

void registerTFATypeTable() { registerBuiltInTable<kTFATypeRows>(tfaTypeConverter()); }

CValueTextConverter& rateCalculationSchemeConverter()
{
    static CValueTextConverter converter("unknown scheme", "RateCalculationSchemeConverter", false);
    return converter;
}

void registerRateCalculationSchemeTable()
{
    registerBuiltInTable<kRateCalculationSchemeRows>(rateCalculationSchemeConverter());
}

CValueTextConverter& serverRoleTypeConverter()
{
    static CValueTextConverter converter("unknown server role", "ServerRoleType", false);
    return converter;
}

void registerServerRoleTypeTable() { registerBuiltInTable<kServerRoleTypeRows>(serverRoleTypeConverter()); }

} // namespace Poker
