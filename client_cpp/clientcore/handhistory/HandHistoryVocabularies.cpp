#include "clientcore/handhistory/HandHistoryVocabularies.h"

#include <array>
#include <string>
#include <string_view>

namespace Poker::cc::hh {

namespace {

using Row = CValueTextConverter::TableRow;
using Item = CValueTextConverter::Item;

constexpr Row kGameTypes[] = {
    {'#', "gt.mixed", "Mixed"},
    {'"', "gt.custom", "Custom"},
    {'H', "gt.holdem", "Hold'em"},
    {'O', "gt.omaha", "Omaha"},
    {'P', "gt.omaha-hl", "Omaha H/L"},
    {'X', "gt.omaha-5", "Omaha 5 Cards"},
    {'G', "gt.omaha-5-hl", "Omaha 5 Cards H/L"},
    {'[', "gt.omaha-6", "Omaha 6 Cards"},
    {']', "gt.omaha-6-hl", "Omaha 6 Cards H/L"},
    {'Y', "gt.courchevel", "Courchevel"},
    {'J', "gt.pineapple-holdem", "Pineapple Holdem"},
    {'6', "gt.sixplus-holdem", "SixPlus Holdem"},
    {'Z', "gt.triton-holdem", "Triton ShortDeck"},
    {'K', "gt.turkish", "Turkish Poker"},
    {'Q', "gt.7A-draw", "5 Card Draw 7-Ace Poker"},
    {'B', "gt.badugi", "Badugi"},
    {'E', "gt.badeucy", "Badeucy"},
    {'C', "gt.badacey", "Badacey"},
    {'D', "gt.27td", "2-7 Triple Draw"},
    {'^', "gt.27sd", "2-7 Single Draw"},
    {'S', "gt.stud", "Stud"},
    {'T', "gt.stud-hl", "Stud H/L"},
    {'R', "gt.razz", "Razz"},
    {'\\', "gt.telesina", "Telesina"},
    {'_', "gt.telesina-vela", "Telesina with Vela"},
    {'`', "gt.7A-telesina", "Telesina 7-Ace"},
    {'a', "gt.7A-telesina-vela", "Telesina with Vela 7-Ace"},
    {'N', "gt.chinese", "Chinese"},
    {'F', "gt.chinese-of", "Openface Chinese"},
    {'U', "gt.chinese-of-turbo", "Openface Chinese Turbo"},
    {'I', "gt.chinese-of-pineapple", "Openface Chinese Pineapple"},
    {'L', "gt.chinese-of-27-pineapple", "Openface Chinese 2-7 Pineapple"},
    {'M', "gt.chinese-of-progr-pineapple", "Openface Chinese Pineapple Progressive"},
    {'A', "gt.rummy.points", "Rummy Points"},
    {'V', "gt.rummy.deals", "Rummy Deals"},
    {'W', "gt.rummy.pool", "Rummy Pool"},
    {'b', "gt.callbreak", "Callbreak"},
    {'c', "gt.big2", "Big 2"},
    {'d', "gt.big2.pool", "Big 2 Pool"},
    {'7', "gt.teenpatti", "Teen Patti"},
};

constexpr Row kLimitTypes[] = {
    {'F', "pt.fixed", "Fixed Limit"},     {'P', "pt.pot-limit", "Pot Limit"}, {'U', "pt.unlimited", "No Limit"},
    {'O', "pt.scoring-1-6", "1-6"},       {'T', "pt.scoring-2-4", "2-4"},    {'W', "pt.scoring-2-6", "2-6"},
};

constexpr Row kPlayerActions[] = {
    {0, "pa.none", "None"},
    {1, "pa.fold", "Fold"},
    {2, "pa.check", "Check"},
    {3, "pa.call", "Call"},
    {4, "pa.ante", "Ante"},
    {5, "pa.bring-in", "Bring-In"},
    {6, "pa.small-blind", "Small Blind"},
    {7, "pa.big-blind", "Big Blind"},
    {8, "pa.bet", "Bet"},
    {9, "pa.raise", "Raise"},
    {10, "pa.show-cards", "Show Cards"},
    {11, "pa.muck", "Muck"},
    {12, "pa.wait", "Wait"},
    {13, "pa.sit-out", "Sit Out"},
    {14, "pa.wait-bb", "Wait for BB"},
    {15, "pa.time", "Time"},
    {16, "pa.hide-winning", "Hide Winning"},
    {17, "pa.fold-show", "Fold&Show"},
    {18, "pa.draw-cards", "Discard Cards"},
    {19, "pa.stand-pat", "Stand Pat"},
    {20, "pa.extra-blind", "Extra Blind"},
    {21, "pa.chinese-play", "Play"},
    {22, "pa.chinese-natural", "Natural"},
    {23, "pa.chinese-surrender", "Surrender"},
    {24, "pa.double-bet", "x2 Bet"},
    {25, "pa.straddle", "Straddle"},
    {26, "pa.decline-straddle", "Decline Straddle"},
    {27, "pa.fast-fold", "Fast Fold"},
    {28, "pa.all-in", "All In"},
    {29, "pa.pass", "Pass"},
    {30, "pa.rummy.declare", "Declare"},
    {31, "pa.rummy.discard", "Discard"},
    {32, "pa.rummy.drop", "Drop"},
    {33, "pa.rummy.draw-from-opened", "Draw from opened"},
    {34, "pa.rummy.draw-from-closed", "Draw from closed"},
    {35, "pa.rummy.finish", "Finish"},
    {36, "pa.callbreak.bid", "Bid"},
    {37, "pa.callbreak.play", "Play"},
    {38, "pa.big2.play", "Play"},
    {39, "pa.teenpatti.pack", "Pack"},
    {40, "pa.teenpatti.blind", "Blind"},
    {41, "pa.teenpatti.chaal", "Chaal"},
    {42, "pa.teenpatti.side-show", "Side show"},
    {43, "pa.teenpatti.show", "Show"},
    {44, "pa.teenpatti.accept-show", "Accept Show"},
    {45, "pa.teenpatti.decline-show", "Decline Show"},
    {46, "pa.teenpatti.see-cards", "See Cards"},
};

// The numbered money types "mt.money-01".."mt.money-59", in key order.
constexpr std::string_view kNumberedMoneyTypes = "RfghijklmnoqsuvwPABCDExyz1234567890!@#$%^&*<>-+=;:?,.{}[]|~";

struct NamedMoneyType {
    int number;
    const char* text;
};
constexpr NamedMoneyType kNamedMoneyTypes[] = {{1, "Real Money"}, {17, "Play Money"}, {18, "XJN"}, {22, "XKW"}};

std::vector<Item> moneyTypeItems()
{
    std::vector<Item> items;
    items.reserve(kNumberedMoneyTypes.size() + 2);
    items.emplace_back('_', "mt.unknown", "Unknown");
    items.emplace_back('T', "mt.tour", "Tournament Money");
    for (std::size_t i = 0; i < kNumberedMoneyTypes.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        std::string key = "mt.money-";
        key.append(number < 10 ? "0" : "").append(std::to_string(number));
        std::string text = "Money " + std::to_string(number);
        for (const NamedMoneyType& named : kNamedMoneyTypes)
            if (named.number == number)
                text = named.text;
        items.emplace_back(static_cast<unsigned char>(kNumberedMoneyTypes[i]), key.c_str(), text.c_str());
    }
    return items;
}

void registerMoneyTypes(CValueTextConverter& converter)
{
    static const std::vector<Item> items = moneyTypeItems();
    converter.registerItems(items.data(), items.size());
}

} // namespace

HandHistoryVocabularies::HandHistoryVocabularies()
    : moneyType("unknown MT", "MoneyType", false), playerAction("unknown PA", "PlayerAction", false),
      gameType("unknown GT", "GameType", false), potType("unknown PT", "PotType", false)
{
    registerMoneyTypes(moneyType);
    registerBuiltInTable<kPlayerActions>(playerAction);
    registerBuiltInTable<kGameTypes>(gameType);
    registerBuiltInTable<kLimitTypes>(potType);
}

const HandHistoryVocabularies& HandHistoryVocabularies::shared()
{
    static const HandHistoryVocabularies vocabularies;
    return vocabularies;
}

} // namespace Poker::cc::hh
