#include "protocol/games/CGameParameters.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/cards/CardCodes.h"
#include "protocol/games/GameRulesReport.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/games/GameTypeText.h"

#include <cstring>

namespace Poker {

using vex::base::CStringUtf8;
using OrderMap = std::map<std::int32_t, std::int32_t>;

namespace {

bool in(std::int32_t type, const char* types)
{
    return type > 0 && type < 128 && std::strchr(types, static_cast<char>(type)) != nullptr;
}

// Family tables by game-type character. 34 is '"', 92 '\\', 96 '`'.
constexpr const char* kHoldemFamily = "6BCDEGHJKOPQXYZ[]^";
constexpr const char* kStudFamily = "RST\\_`a";
constexpr const char* kDrawFamily = "BCDEKQ^";
constexpr const char* kChineseFamily = "FILMNUfgh";
constexpr const char* kRummyFamily = "VW?@A";
constexpr const char* kTelesinaFamily = "\\_`a";

enum class Order : std::uint8_t { None, SixPlus, ShortDeck, TeenPatti };
enum class Suits : std::uint8_t { None, Big2, Telesina, Turkish };

// Card rules of each game type. A count of -1 keeps the field as it was.
struct CardRules {
    const char* types;
    int table, tableFirst, tablePreflop, tableInCombination;
    int hand, handFirst, handExtra, handInCombination;
    int maxDraw, drawRounds;
    const char* visibility; // one letter per hand card position: u face up, d face down
    Order order;
    Suits suits;
    std::int32_t lowerCard;
    int chineseRows;     // 1: rows 3, 5, 5
    int fantasyRepeats;
    int jokers;
    bool fantasyCardsChange;
    int minPlayers;      // 0 keeps the default
    bool emptyRoundNames;
};

constexpr CardRules kCardRules[] = {
    {"H", 5, 3, 0, 5, 2, 2, 0, 2, 0, 0, "dd", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"6", 5, 3, 0, 5, 2, 2, 0, 2, 0, 0, "dd", Order::SixPlus, Suits::None, 16, 0, 0, 0, false, 0, false},
    {"Z", 5, 3, 0, 5, 2, 2, 0, 2, 0, 0, "dd", Order::ShortDeck, Suits::None, 16, 0, 0, 0, false, 0, false},
    {"J", 5, 3, 0, 5, 2, 3, 1, 2, 1, 0, "ddd", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"OP", 5, 3, 0, 3, 4, 4, 0, 2, 0, 0, "dddd", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"GX", 5, 3, 0, 3, 5, 5, 0, 2, 0, 0, "ddddd", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"Y", 5, 3, 1, 3, 5, 5, 0, 2, 0, 0, "ddddd", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"[]", 5, 3, 0, 3, 6, 6, 0, 2, 0, 0, "dddddd", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"RST", 0, 0, 0, 1, 7, 3, 0, 7, 0, 0, "dduuuud", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"B", 0, 0, 0, 0, 4, 4, 0, 4, 4, 3, "dddd", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"CDE", 0, 0, 0, 0, 5, 5, 0, 5, 5, 3, "ddddd", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"^", 0, 0, 0, 0, 5, 5, 0, 5, 5, 1, "ddddd", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"K", 0, 0, 0, 0, 5, 5, 0, 5, 5, 1, "ddddd", Order::SixPlus, Suits::Turkish, 16, 0, 0, 0, false, 0, false},
    {"Q", 0, 0, 0, 0, 5, 5, 0, 5, 5, 1, "ddddd", Order::ShortDeck, Suits::None, 20, 0, 0, 0, false, 0, false},
    {"\\", 0, 0, 0, 0, 5, 2, 0, 5, 0, 0, "duuuu", Order::ShortDeck, Suits::Telesina, 16, 0, 0, 0, false, 0, false},
    {"_", 1, 0, 0, 1, 5, 2, 0, 5, 0, 0, "duuuu", Order::ShortDeck, Suits::Telesina, 16, 0, 0, 0, false, 0, false},
    {"`", 0, 0, 0, 0, 5, 2, 0, 5, 0, 0, "duuuu", Order::ShortDeck, Suits::Telesina, 0, 0, 0, 0, false, 0, false},
    {"a", 1, 0, 0, 1, 5, 2, 0, 5, 0, 0, "duuuu", Order::ShortDeck, Suits::Telesina, 0, 0, 0, 0, false, 0, false},
    {"FU", 0, 0, 0, 0, 13, 5, 0, 5, 0, 0, "uuuuuuuuuuuuu", Order::None, Suits::None, 0, 1, 0, 0, false, 0, false},
    {"N", 0, 0, 0, 0, 13, 13, 0, 5, 0, 0, "ddddddddddddd", Order::None, Suits::None, 0, 1, 0, 0, false, 0, false},
    {"I", 0, 0, 0, 0, 13, 5, 1, 5, 0, 0, "uuuuuddddddddd", Order::None, Suits::None, 0, 1, 1, 0, false, 0, false},
    {"g", 0, 0, 0, 0, 13, 5, 1, 5, 0, 0, "uuuuuddddddddd", Order::None, Suits::None, 0, 1, 1, 2, false, 0, false},
    {"L", 0, 0, 0, 0, 13, 5, 1, 5, 0, 0, "uuuuudddddddddd", Order::None, Suits::None, 0, 1, 1, 0, false, 0, false},
    {"M", 0, 0, 0, 0, 13, 5, 1, 5, 0, 0, "uuuuudddddddddddd", Order::None, Suits::None, 0, 1, 1, 0, true, 0, false},
    {"f", 0, 0, 0, 0, 13, 5, 1, 5, 0, 0, "uuuuudddddddddddd", Order::None, Suits::None, 0, 1, 1, 0, false, 0, false},
    {"h", 0, 0, 0, 0, 13, 5, 1, 5, 0, 0, "uuuuudddddddddddd", Order::None, Suits::None, 0, 1, 1, 2, false, 0, false},
    {"AVW", 0, 0, 0, 0, 13, 13, 0, 13, 0, 0, "ddddddddddddd", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"?@", 0, 0, 0, 0, 14, 14, 1, 14, 0, 0, "ddddddddddddddd", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"b", 0, 0, 0, 0, 13, 13, 0, 13, 0, 0, "ddddddddddddd", Order::None, Suits::None, 0, 0, 0, 0, false, 3, false},
    {"cd", 0, 0, 0, 0, 13, 13, 0, 5, 0, 0, "ddddddddddddd", Order::None, Suits::Big2, 0, 0, 0, 0, false, 4, false},
    {"7", 0, 0, 0, 0, 3, 3, 0, 3, 0, 0, "ddd", Order::TeenPatti, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"e", 5, 5, 0, 5, 2, 2, 0, 2, 0, 0, "uu", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"l", 5, 3, 3, 5, 2, 2, 0, 2, 0, 0, "uu", Order::None, Suits::None, 0, 0, 0, 0, false, 0, false},
    {"k", 0, 0, 0, -1, 2, 2, 1, -1, 0, 0, "u", Order::None, Suits::None, 0, 0, 0, 0, false, 0, true},
    {"\"#", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", Order::None, Suits::None, 0, 0, 0, 0, false, 0, true},
};

const CardRules* cardRulesOf(std::int32_t type)
{
    for (const auto& rules : kCardRules)
        if (in(type, rules.types))
            return &rules;
    return nullptr;
}

OrderMap makeOrder(std::initializer_list<std::pair<const std::int32_t, std::int32_t>> pairs) { return OrderMap(pairs); }

const OrderMap* orderMap(Order order)
{
    switch (order) {
    case Order::SixPlus: return &CGameParameters::sixPlusCombinationOrder();
    case Order::ShortDeck: return &CGameParameters::shortDeckCombinationOrder();
    case Order::TeenPatti: return &CGameParameters::teenPattiCombinationOrder();
    case Order::None: break;
    }
    return nullptr;
}

const OrderMap* suitMap(Suits suits)
{
    switch (suits) {
    case Suits::Big2: return &CGameParameters::big2SuitOrder();
    case Suits::Telesina: return &CGameParameters::telesinaSuitOrder();
    case Suits::Turkish: return &CGameParameters::turkishSuitOrder();
    case Suits::None: break;
    }
    return nullptr;
}

// The game types the game-type converter knows, resolved from its keys.
std::vector<std::int32_t> knownGameTypes()
{
    std::vector<CStringUtf8> keys;
    gameTypeConverter().getKeys(keys);
    std::vector<std::int32_t> types;
    types.reserve(keys.size());
    for (const auto& key : keys)
        types.push_back(gameTypeConverter().findByKey(key).value);
    return types;
}

} // namespace

// --- built-in orders ----------------------------------------------------------------------

const OrderMap& CGameParameters::sixPlusCombinationOrder()
{
    static const OrderMap order = makeOrder({{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 3}, {5, 6}, {6, 5}, {7, 7}, {8, 8}, {9, 9}});
    return order;
}

const OrderMap& CGameParameters::shortDeckCombinationOrder()
{
    static const OrderMap order = makeOrder({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 5}, {7, 7}, {8, 8}, {9, 9}});
    return order;
}

const OrderMap& CGameParameters::teenPattiCombinationOrder()
{
    static const OrderMap order = makeOrder({{0, 0}, {1, 1}, {5, 2}, {4, 3}, {8, 4}, {3, 5}});
    return order;
}

const OrderMap& CGameParameters::big2SuitOrder()
{
    static const OrderMap order = makeOrder({{1, 0}, {0, 1}, {2, 2}, {3, 3}});
    return order;
}

const OrderMap& CGameParameters::telesinaSuitOrder()
{
    static const OrderMap order = makeOrder({{3, 0}, {0, 1}, {1, 2}, {2, 3}});
    return order;
}

const OrderMap& CGameParameters::turkishSuitOrder()
{
    static const OrderMap order = makeOrder({{0, 0}, {1, 1}, {3, 2}, {2, 3}});
    return order;
}

const OrderMap& CGameParameters::standardSuitOrder()
{
    static const OrderMap order = makeOrder({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    return order;
}

// --- construction ---------------------------------------------------------------------------

CGameParameters::CGameParameters(std::int32_t gameTypeIn, std::int32_t potTypeIn, Money smallBlindIn)
    : CGameParameters(gameTypeIn, potTypeIn, smallBlindIn, 2 * smallBlindIn, 0, -1)
{
}

CGameParameters::CGameParameters(std::int32_t gameTypeIn, std::int32_t potTypeIn, Money smallBlindIn,
                                 Money bigBlindIn, Money anteIn, double bringInRatio)
{
    try {
        initBy(gameTypeIn, potTypeIn, smallBlindIn, bigBlindIn, anteIn, bringInRatio, 0, false);
    } catch (const vex::base::ELogicError& error) {
        reportInitError("Exception caught in CGameParameters::initBy(): ",
                        "Exception caught in CGameParameters::initBy()", error);
    }
}

void CGameParameters::reportInitError(const char* logText, const char* reportText, const std::exception& error) const
{
    reportGameRulesError(CStringUtf8(logText).append(error.what()), CStringUtf8(reportText), CStringUtf8(error.what()));
}

void CGameParameters::initBy(std::int32_t gameTypeIn, std::int32_t potTypeIn, Money smallBlindIn, Money bigBlindIn,
                             Money anteIn, double bringInRatio, Money betThreshold, bool thresholdInBigBlinds)
{
    if (smallBlindIn < 0)
        throw vex::base::ELogicError("Not positive small blind");
    if (smallBlindIn > bigBlindIn)
        throw vex::base::ELogicError("Small blind is greater than big blind");

    gameType = gameTypeIn;
    potType = potTypeIn;
    const bool known = gameType == 34 || gameType == 35 || gameType == 54 || gameType == 55 ||
                       (gameType >= 63 && gameType <= 108);
    if (!known)
        throw vex::base::ELogicError(vex::base::format("Unknown game type: %1", gameTypeCharText(gameType)));

    minPlayersToStart = 2;
    applyStakes(smallBlindIn, bigBlindIn, anteIn, bringInRatio);
    applyCardRules();
    applyRoundNames();
    maxBetThreshold = thresholdInBigBlinds ? bigBlind * betThreshold : betThreshold;
}

void CGameParameters::applyStakes(Money sb, Money bb, Money anteIn, double bringInRatio)
{
    if (potType == 'F') {
        highBet = bb;
        const Money half = bb / 2;
        lowBet = half ? half : 1;
        bigBlind = half ? half : 1;
        const Money small = static_cast<Money>(static_cast<std::uint64_t>(sb) / 2);
        smallBlind = small ? small : 1;
    } else if (potType == 'O' || potType == 'T' || potType == 'W') {
        lowBet = highBet = sb;
    } else {
        smallBlind = sb;
        bigBlind = bb;
        lowBet = highBet = bb;
    }

    if (isHoldemFamilyGame()) {
        ante = anteIn > 0 ? anteIn : 0;
        bringIn = 0;
    }
    if (isStudFamilyGame()) {
        smallBlind = bigBlind = 0;
        const Money fifth = lowBet / 5;
        ante = anteIn > 0 ? anteIn : (fifth ? fifth : 1);
        bringIn = bringInRatio < 0 ? lowBet / 2 : static_cast<Money>(static_cast<double>(lowBet) * bringInRatio);
        if (bringIn == 0)
            bringIn = 1;
    }
    if (isChineseFamilyGame())
        smallBlind = bigBlind = ante = bringIn = 0;
    if (isRummyFamilyGame() || typeIn("bcd")) {
        smallBlind = bigBlind = lowBet = highBet = sb;
        ante = bringIn = 0;
    } else if (gameType == '7') {
        smallBlind = sb;
        bigBlind = bb;
        ante = anteIn > 0 ? anteIn : 0;
        bringIn = 0;
    }
}

void CGameParameters::applyCardRules()
{
    chineseFantasyLandNumRepeats = 0;
    isNumCardsChangeAllowedForChineseFantasyLand = false;
    numberOfJokers = 0;
    cardsOnHandExtra = 0;
    cardsOnChineseHand = {0, 0, 0};
    handCardsVisibility.clear();
    maxCardsToDraw = 0;
    numberOfDrawRounds = 0;
    combinationOrder.clear();
    suitOrder.clear();
    lowerCardInDeck = 0;
    cardAmountForCombination = gameType == '7' ? 3 : 5;
    handRanking = 0;
    if (typeIn("RD^BEC"))
        handRanking |= kLowBit;
    if (typeIn("PG]TEC"))
        handRanking |= kHighLowBit;

    const CardRules* rules = cardRulesOf(gameType);
    if (!rules)
        return; // SicBo tables deal no cards
    cardsOnTable = static_cast<Count>(rules->table);
    cardsOnTableFirst = static_cast<Count>(rules->tableFirst);
    cardsOnTablePreflop = static_cast<Count>(rules->tablePreflop);
    if (rules->tableInCombination >= 0)
        cardsFromTableInCombination = static_cast<Count>(rules->tableInCombination);
    cardsOnHand = static_cast<Count>(rules->hand);
    cardsOnHandFirst = static_cast<Count>(rules->handFirst);
    cardsOnHandExtra = static_cast<Count>(rules->handExtra);
    if (rules->handInCombination >= 0)
        cardsFromHandInCombination = static_cast<Count>(rules->handInCombination);
    maxCardsToDraw = static_cast<Count>(rules->maxDraw);
    numberOfDrawRounds = static_cast<Count>(rules->drawRounds);
    for (const char* v = rules->visibility; *v; ++v)
        handCardsVisibility.push_back(*v == 'u');
    if (const OrderMap* order = orderMap(rules->order))
        combinationOrder = *order;
    if (const OrderMap* suits = suitMap(rules->suits))
        suitOrder = *suits;
    lowerCardInDeck = rules->lowerCard;
    if (rules->chineseRows)
        cardsOnChineseHand = {3, 5, 5};
    chineseFantasyLandNumRepeats = static_cast<Count>(rules->fantasyRepeats);
    numberOfJokers = static_cast<Count>(rules->jokers);
    isNumCardsChangeAllowedForChineseFantasyLand = rules->fantasyCardsChange;
    if (rules->minPlayers)
        minPlayersToStart = static_cast<Count>(rules->minPlayers);
    if (rules->emptyRoundNames)
        roundsNameKeys.clear();
    if (gameType == 34 || gameType == '#') {
        smallBlind = bigBlind = ante = bringIn = 0;
        showDownRoundNumber = 0;
    }
}

namespace {

void appendKeys(std::vector<CStringUtf8>& keys, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        keys.emplace_back(name);
}

} // namespace

void CGameParameters::applyRoundNames()
{
    auto closeRounds = [this] {
        showDownRoundNumber = roundsNameKeys.size();
        appendKeys(roundsNameKeys, {"round-name.show-down", "round-name.finished"});
    };
    if (isHoldemFamilyGame()) {
        isMoveDealer = true;
        roundsNameKeys.clear();
        const bool draw = isDrawFamilyGame();
        appendKeys(roundsNameKeys, {"round-name.blinds", "round-name.bring-in"});
        if (draw)
            appendKeys(roundsNameKeys, {"round-name.draw1"});
        appendKeys(roundsNameKeys, {"round-name.flop"});
        if (draw)
            appendKeys(roundsNameKeys, {"round-name.draw2"});
        appendKeys(roundsNameKeys, {"round-name.turn"});
        if (draw)
            appendKeys(roundsNameKeys, {"round-name.draw3"});
        appendKeys(roundsNameKeys, {"round-name.river"});
        closeRounds();
    } else if (isTelesinaFamilyGame()) {
        isMoveDealer = true;
        roundsNameKeys.clear();
        appendKeys(roundsNameKeys, {"round-name.ante", "round-name.flop", "round-name.third-street",
                                    "round-name.fourth-street", "round-name.fifth-street", "round-name.show-down",
                                    "round-name.finished"});
        showDownRoundNumber = 6;
    } else if (typeIn("RST")) {
        isMoveDealer = false;
        roundsNameKeys.clear();
        appendKeys(roundsNameKeys, {"round-name.ante", "round-name.bring-in", "round-name.fourth-street",
                                    "round-name.fifth-street", "round-name.sixth-street",
                                    "round-name.seventh-street", "round-name.show-down", "round-name.finished"});
        showDownRoundNumber = 6;
    } else if (isChineseFamilyGame()) {
        isMoveDealer = true;
        roundsNameKeys.clear();
        const std::size_t turns = gameType == 'F' ? 9 : gameType == 'U' ? 3 : gameType == 'N' ? 1 : 5;
        for (std::size_t i = 0; i < turns; ++i)
            appendKeys(roundsNameKeys, {"round-name.turn"});
        closeRounds();
    }
    if (isSingleDrawFamilyGame()) {
        roundsNameKeys.clear();
        appendKeys(roundsNameKeys, {"round-name.bring-in", "round-name.draw1", "round-name.river",
                                    "round-name.show-down", "round-name.finished"});
        showDownRoundNumber = 4;
    }
    if (isRummyFamilyGame()) {
        isMoveDealer = true;
        roundsNameKeys.clear();
    }
}

void CGameParameters::initForMixedGame(std::int32_t gameTypeIn, std::int32_t potTypeIn, Money sb, Money bb,
                                       Money anteIn, bool hasFixedLimitGame, bool convertStakes, Money betThreshold,
                                       bool thresholdInBigBlinds)
{
    if (convertStakes) {
        if (potTypeIn == 'F') {
            sb *= 2;
            bb *= 2;
        } else if (potTypeIn == 'P' || potTypeIn == 'U') {
            sb /= 2;
            bb /= 2;
        }
    } else if (hasFixedLimitGame && in(gameTypeIn, kHoldemFamily) && (potTypeIn == 'P' || potTypeIn == 'U')) {
        sb /= 4;
        bb /= 4;
    }
    try {
        initBy(gameTypeIn, potTypeIn, sb, bb, anteIn, -1, betThreshold, thresholdInBigBlinds);
    } catch (const vex::base::ELogicError& error) {
        reportInitError("Exception caught in CGameParameters::initBy() at initForMixedGame(): ",
                        "Exception caught in CGameParameters::initBy() at initForMixedGame()", error);
    }
}

void CGameParameters::setNumberOfDrawRounds(Count count)
{
    numberOfDrawRounds = count;
    if (!isDrawFamilyGame() || count <= 3)
        return;
    static const char* const kBoardRounds[] = {"flop", "turn", "river"};
    roundsNameKeys.clear();
    appendKeys(roundsNameKeys, {"round-name.blinds", "round-name.bring-in"});
    for (Count j = 1; j <= count; ++j) {
        roundsNameKeys.push_back(CStringUtf8("round-name.draw").appendUInt64(j));
        if (j <= 3)
            roundsNameKeys.push_back(CStringUtf8("round-name.").append(kBoardRounds[j - 1]));
        else
            roundsNameKeys.push_back(CStringUtf8("round-name.trade-round").appendUInt64(j - 3));
    }
    showDownRoundNumber = roundsNameKeys.size();
    appendKeys(roundsNameKeys, {"round-name.show-down", "round-name.finished"});
}

// --- card and combination order -----------------------------------------------------------------

int CGameParameters::compareCardsUsingValueAndSuit(int a, int b, bool isLowHandEval) const
{
    if (a == b)
        return 0;
    auto playRank = [&](int code) {
        int rank = cardRank(code);
        if (rank == kAceRank && isAceAlwaysLow(isLowHandEval))
            return -2;
        if (rank == kDeuceRank && isBig2FamilyGame())
            return 14;
        return rank;
    };
    const int ra = playRank(a);
    const int rb = playRank(b);
    if (ra != rb)
        return ra - rb;
    if (suitOrder.empty())
        return 0;
    return suitOrder.at(cardSuit(a)) - suitOrder.at(cardSuit(b));
}

int CGameParameters::compareCombinationKinds(int a, int b) const
{
    if (a == b)
        return 0;
    if (combinationOrder.empty())
        return a - b;
    auto order = [this](int kind) {
        auto it = combinationOrder.find(kind);
        return it == combinationOrder.end() ? 0 : it->second;
    };
    return order(a) - order(b);
}

std::int32_t CGameParameters::combinationGameType(bool isLowHandEval) const
{
    if (gameType == 'E')
        return isLowHandEval ? 'D' : 'B';
    if (gameType == 'C')
        return isLowHandEval ? 'R' : 'B';
    return gameType;
}

bool CGameParameters::isAceAlwaysHigh(bool isLowHandEval) const
{
    return gameType == 'D' || gameType == '^' || (gameType == 'E' && isLowHandEval);
}

bool CGameParameters::isAceAlwaysLow(bool isLowHandEval) const
{
    return typeIn("BCR") || (isLowHandEval && typeIn("GPT]"));
}

CGameParameters::Count CGameParameters::maxCardsInHighCombination() const
{
    if (gameType == '7')
        return 3;
    return typeIn("BCE") ? 4 : 5;
}

CGameParameters::Count CGameParameters::maxCardsInLowCombination() const
{
    if (!isHighLowGame())
        return 0;
    return gameType == 'B' ? 4 : 5;
}

// --- rounds and deals ---------------------------------------------------------------------

bool CGameParameters::isDrawRound(Count roundNumber) const
{
    return isDrawFamilyGame() && roundNumber % 2 == 0 && roundNumber >= 2 && roundNumber <= 2 * numberOfDrawRounds;
}

bool CGameParameters::isDrawnCardSelectionAllowed(Count roundNumber, Count cardsOnHandCurr) const
{
    return isDrawFamilyGame() && cardsOnHandCurr != 0 && roundNumber <= 2 * numberOfDrawRounds;
}

bool CGameParameters::hasExtraCardsToDraw() const
{
    return numberOfDrawRounds == 0 && cardsOnHandExtra != 0 && maxCardsToDraw != 0 && cardsOnHand < cardsOnHandFirst;
}

CGameParameters::Count CGameParameters::flopRoundNumber() const
{
    return isHoldemFamilyGame() && cardsOnTable >= 3 ? 2 : static_cast<Count>(-1);
}

CGameParameters::Count CGameParameters::maxAllowedSeats() const
{
    if (typeIn("GRSTX"))
        return 8;
    if (typeIn("\\_`a"))
        return 6;
    if (typeIn("[]"))
        return 7;
    if (typeIn("BCDEKQ^"))
        return 6;
    if (typeIn("FNU"))
        return 4;
    if (typeIn("ILMfgh"))
        return 3;
    if (typeIn("6HJOPYZ"))
        return cardsOnHandFirst ? (52 - cardsOnTable) / cardsOnHandFirst : 0;
    if (gameType == '?')
        return 4;
    if (typeIn("@AVW"))
        return 6;
    if (gameType == '7')
        return 10;
    return 0;
}

int CGameParameters::deckKind() const
{
    if (typeIn("6KZ\\_"))
        return 1;
    if (typeIn("Q`a"))
        return 2;
    return 0;
}

int CGameParameters::maxDeckCards(int kind)
{
    switch (kind) {
    case 1: return 36;
    case 2: return 32;
    case 3: return 28;
    case 4: return 24;
    default: return 52;
    }
}

// --- families ------------------------------------------------------------------------------

bool CGameParameters::typeIn(const char* types) const { return in(gameType, types); }

bool CGameParameters::isHoldemFamilyGame() const { return typeIn(kHoldemFamily); }
bool CGameParameters::isStudFamilyGame() const { return typeIn(kStudFamily); }
bool CGameParameters::isOmahaSubFamilyGame() const { return typeIn("GOPX[]"); }
bool CGameParameters::isOmaha4SubFamilyGame() const { return typeIn("OP"); }
bool CGameParameters::isOmaha5SubFamilyGame() const { return typeIn("GX"); }
bool CGameParameters::isOmaha6SubFamilyGame() const { return typeIn("[]"); }
bool CGameParameters::isDrawFamilyGame() const { return typeIn(kDrawFamily); }
bool CGameParameters::isSingleDrawFamilyGame() const { return typeIn("KQ"); }
bool CGameParameters::isChineseFamilyGame() const { return typeIn(kChineseFamily); }
bool CGameParameters::isChineseClassicFamilyGame() const { return gameType == 'N'; }
bool CGameParameters::isChineseOpenFaceFamilyGame() const { return typeIn("FILMUfgh"); }
bool CGameParameters::isChineseOpenFacePineappleFamilyGame() const { return typeIn("ILMfgh"); }
bool CGameParameters::isRummyFamilyGame() const { return typeIn(kRummyFamily); }
bool CGameParameters::isRummyBatchMode() const { return typeIn("VW@"); }
bool CGameParameters::isTelesinaFamilyGame() const { return typeIn(kTelesinaFamily); }
bool CGameParameters::isCallBreakFamilyGame() const { return gameType == 'b'; }
bool CGameParameters::isBig2FamilyGame() const { return typeIn("cd"); }
bool CGameParameters::isNoCombinationsFamilyGame() const { return gameType == 'b' || isRummyFamilyGame(); }
bool CGameParameters::isMixedGame() const { return gameType == '#'; }
bool CGameParameters::isPotTypeUndefined() const
{
    return isChineseOpenFaceFamilyGame() || gameType == '#' || isRummyFamilyGame();
}
bool CGameParameters::isNeedShuffleHiddenCards() const { return isStudFamilyGame(); }
bool CGameParameters::isRunItTwiceSupportedGame() const
{
    return typeIn("6GHJOPXYZ[]_a") && (potType == 'U' || potType == 'P');
}
bool CGameParameters::isAllInOrFoldSupportedGame() const { return typeIn("6GHOPXYZ[]"); }

bool CGameParameters::isChineseFamilyGameType(std::int32_t type) { return in(type, kChineseFamily); }
bool CGameParameters::isRummyFamilyGameType(std::int32_t type) { return in(type, kRummyFamily); }

// --- groups ----------------------------------------------------------------------------------

bool CGameParameters::isGameTypeInGroup(std::int32_t type, GameGroup group)
{
    switch (group) {
    case 0: return true;
    case 1: return in(type, "6HJZ");
    case 2: return in(type, "GOPX[]");
    case 3: return in(type, kStudFamily);
    case 4: return in(type, kDrawFamily);
    case 5: return in(type, kChineseFamily);
    case 6: return in(type, kRummyFamily);
    case 7: return in(type, "\"#7bc");
    default: return false;
    }
}

bool CGameParameters::isGameTypeInHistoryGroup(std::int32_t type, HistoryGameGroup group)
{
    switch (group) {
    case 0: return in(type, "HOX[");
    case 1: return type == 'H';
    case 2: return type == 'O';
    case 3: return type == 'X';
    case 4: return type == '[';
    case 5: return type == 'Z';
    default: return false;
    }
}

void CGameParameters::gameTypesOfGroup(GameGroup group, std::set<std::int32_t>& gameTypes)
{
    gameTypes.clear();
    for (std::int32_t type : knownGameTypes())
        if (isGameTypeInGroup(type, group))
            gameTypes.insert(type);
}

void CGameParameters::gameTypesOfHistoryGroup(HistoryGameGroup group, std::set<std::int32_t>& gameTypes)
{
    gameTypes.clear();
    for (std::int32_t type : knownGameTypes())
        if (isGameTypeInHistoryGroup(type, group))
            gameTypes.insert(type);
}

} // namespace Poker
