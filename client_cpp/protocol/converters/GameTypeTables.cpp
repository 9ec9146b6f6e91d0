#include "protocol/converters/GameTypeTables.h"

namespace Poker {

namespace {

constexpr CValueTextConverter::TableRow kGameTypeRows[] = {
    {0, "gt.unknown", "Unknown"},
    {35, "gt.mixed", "Mixed"},
    {34, "gt.custom", "Custom"},
    {72, "gt.holdem", "Hold'em"},
    {79, "gt.omaha", "Omaha"},
    {80, "gt.omaha-hl", "Omaha H/L"},
    {88, "gt.omaha-5", "Omaha 5 Cards"},
    {71, "gt.omaha-5-hl", "Omaha 5 Cards H/L"},
    {91, "gt.omaha-6", "Omaha 6 Cards"},
    {93, "gt.omaha-6-hl", "Omaha 6 Cards H/L"},
    {89, "gt.courchevel", "Courchevel"},
    {74, "gt.pineapple-holdem", "Pineapple Holdem"},
    {54, "gt.sixplus-holdem", "SixPlus Holdem"},
    {90, "gt.triton-holdem", "Triton ShortDeck"},
    {75, "gt.turkish", "Turkish Poker"},
    {81, "gt.7A-draw", "5 Card Draw 7-Ace Poker"},
    {66, "gt.badugi", "Badugi"},
    {69, "gt.badeucy", "Badeucy"},
    {67, "gt.badacey", "Badacey"},
    {68, "gt.27td", "2-7 Triple Draw"},
    {94, "gt.27sd", "2-7 Single Draw"},
    {83, "gt.stud", "Stud"},
    {84, "gt.stud-hl", "Stud H/L"},
    {82, "gt.razz", "Razz"},
    {92, "gt.telesina", "Telesina"},
    {95, "gt.telesina-vela", "Telesina with Vela"},
    {96, "gt.7A-telesina", "Telesina 7-Ace"},
    {97, "gt.7A-telesina-vela", "Telesina with Vela 7-Ace"},
    {78, "gt.chinese", "Chinese"},
    {70, "gt.chinese-of", "Openface Chinese"},
    {85, "gt.chinese-of-turbo", "Openface Chinese Turbo"},
    {73, "gt.chinese-of-pineapple", "Openface Chinese Pineapple"},
    {76, "gt.chinese-of-27-pineapple", "Openface Chinese 2-7 Pineapple"},
    {77, "gt.chinese-of-progr-pineapple", "Openface Chinese Pineapple Progressive"},
    {65, "gt.rummy.points", "Rummy Points"},
    {86, "gt.rummy.deals", "Rummy Deals"},
    {87, "gt.rummy.pool", "Rummy Pool"},
    {63, "gt.rummy.okey", "Okey Rummy"},
    {64, "gt.rummy.okey-pool", "Okey Rummy Pool"},
    {98, "gt.callbreak", "Callbreak"},
    {99, "gt.big2", "Big 2"},
    {100, "gt.big2.pool", "Big 2 Pool"},
    {55, "gt.teenpatti", "Teen Patti"},
    {101, "gt.cowboy", "Cowboy"},
    {102, "gt.chinese-of-ultimate", "Openface Chinese Ultimate"},
    {103, "gt.chinese-of-jokers", "Openface Chinese Jokers"},
    {104, "gt.chinese-of-jokers-ultimate", "Openface Chinese Jokers Ultimate"},
    {105, "gt.sicbo", "SicBo"},
    {106, "gt.sicbo-holdem", "SicBo Holdem"},
    {107, "gt.baccarat", "Baccarat"},
    {108, "gt.holdemguessem", "Hold'em Guess'em"},
};

constexpr CValueTextConverter::TableRow kGameSpeedRows[] = {
    {2, "gs.very-fast", "Very Fast"},
    {3, "gs.fast", "Fast"},
    {5, "gs.normal", "Normal"},
    {8, "gs.slow", "Slow"},
    {12, "gs.very-slow", "Very Slow"},
};

constexpr CValueTextConverter::TableRow kDealerButtonModeRows[] = {
    {0, "dbm.bycard", "Choice by first highest card"},
    {1, "dbm.fixed", "Fixed seat"},
    {2, "dbm.random", "Random seat"},
    {3, "dbm.by-card-n-suit", "Choice by card and suit rank"},
};

constexpr CValueTextConverter::TableRow kInsuranceTypeRows[] = {
    {0, "ins.unknown", "No insurance"},
    {1, "ins.outs-and-odds", "Insurance with odds and outs"},
    {2, "ins.cashout", "Insurance with single cashout"},
};

} // namespace

CValueTextConverter& gameTypeConverter()
{
    static CValueTextConverter converter("unknown GT", "GameType", false);
    return converter;
}

void registerGameTypeTable() { registerBuiltInTable<kGameTypeRows>(gameTypeConverter()); }

CValueTextConverter& gameSpeedConverter()
{
    static CValueTextConverter converter("unknown GS", "GameSpeed", false);
    return converter;
}

void registerGameSpeedTable() { registerBuiltInTable<kGameSpeedRows>(gameSpeedConverter()); }

CValueTextConverter& dealerButtonModeConverter()
{
    static CValueTextConverter converter("unknown DBM", "DealerButtonMode", false);
    return converter;
}

void registerDealerButtonModeTable() { registerBuiltInTable<kDealerButtonModeRows>(dealerButtonModeConverter()); }

CValueTextConverter& insuranceTypeConverter()
{
    static CValueTextConverter converter("unknown insurance", "InsuranceTypeConverter", false);
    return converter;
}

void registerInsuranceTypeTable() { registerBuiltInTable<kInsuranceTypeRows>(insuranceTypeConverter()); }

} // namespace Poker
