#pragma once

#include "base/CStringUtf8.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Poker {

class CCardsSet;
class CCombination;

// The rules of one game: game type and betting structure, stakes, how many cards are dealt and
// used, face-up cards, round names, draw rounds, ranking orders and the game's family. Built
// from a game type, pot type and stakes; the evaluator and the table models read it.
class CGameParameters {
public:
    using Count = std::uint64_t;
    using Money = std::int64_t;

    // Lobby filter groups and history filter groups.
    using GameGroup = std::int32_t;
    using HistoryGameGroup = std::int32_t;

    explicit CGameParameters(std::int32_t gameType, std::int32_t potType = 'F', Money smallBlind = 100);
    CGameParameters(std::int32_t gameType, std::int32_t potType, Money smallBlind, Money bigBlind, Money ante,
                    double bringInRatio);

    void initBy(std::int32_t gameType, std::int32_t potType, Money smallBlind, Money bigBlind, Money ante,
                double bringInRatio, Money betThreshold, bool thresholdInBigBlinds);
    void initForMixedGame(std::int32_t gameType, std::int32_t potType, Money smallBlind, Money bigBlind, Money ante,
                          bool hasFixedLimitGame, bool convertStakes, Money betThreshold, bool thresholdInBigBlinds);
    void setNumberOfDrawRounds(Count count);

    // --- card and combination order ---------------------------------------------------------
    int compareCardsUsingValueAndSuit(int a, int b, bool isLowHandEval = false) const;
    int compareCombinationKinds(int a, int b) const;
    std::int32_t combinationGameType(bool isLowHandEval) const;
    bool isAceAlwaysHigh(bool isLowHandEval) const;
    bool isAceAlwaysLow(bool isLowHandEval) const;
    Count maxCardsInHighCombination() const;
    Count maxCardsInLowCombination() const;

    // --- rounds and deals -------------------------------------------------------------------
    bool isDrawRound(Count roundNumber) const;
    bool isDrawnCardSelectionAllowed(Count roundNumber, Count cardsOnHandCurr) const;
    bool hasExtraCardsToDraw() const;
    Count flopRoundNumber() const;
    Count maxAllowedSeats() const;
    int deckKind() const;
    static int maxDeckCards(int deckKind);

    // --- families -----------------------------------------------------------------------------
    bool isHoldemFamilyGame() const;
    bool isStudFamilyGame() const;
    bool isOmahaSubFamilyGame() const;
    bool isOmaha4SubFamilyGame() const;
    bool isOmaha5SubFamilyGame() const;
    bool isOmaha6SubFamilyGame() const;
    bool isDrawFamilyGame() const;
    bool isSingleDrawFamilyGame() const;
    bool isChineseFamilyGame() const;
    bool isChineseBatchMode() const { return isChineseFamilyGame(); }
    bool isChineseClassicFamilyGame() const;
    bool isChineseOpenFaceFamilyGame() const;
    bool isChineseOpenFacePineappleFamilyGame() const;
    bool isRummyFamilyGame() const;
    bool isRummyBatchMode() const;
    bool isTelesinaFamilyGame() const;
    bool isCallBreakFamilyGame() const;
    bool isBig2FamilyGame() const;
    bool isNoCombinationsFamilyGame() const;
    bool isMixedGame() const;
    bool isPotTypeUndefined() const;
    bool isNeedShuffleHiddenCards() const;
    bool isRunItTwiceSupportedGame() const;
    bool isAllInOrFoldSupportedGame() const;
    bool isLowGame() const { return (handRanking & kLowBit) != 0; }
    bool isHighGame() const { return !isLowGame(); }
    bool isHighLowGame() const { return (handRanking & kHighLowBit) != 0; }

    // Family membership of any game type, for callers that have no rules object.
    static bool isChineseFamilyGameType(std::int32_t gameType);
    static bool isRummyFamilyGameType(std::int32_t gameType);

    // --- game groups of the lobby and history filters -------------------------------------------
    static bool isGameTypeInGroup(std::int32_t gameType, GameGroup group);
    static void gameTypesOfGroup(GameGroup group, std::set<std::int32_t>& gameTypes);
    static bool isGameTypeInHistoryGroup(std::int32_t gameType, HistoryGameGroup group);
    static void gameTypesOfHistoryGroup(HistoryGameGroup group, std::set<std::int32_t>& gameTypes);

    // --- Chinese rows -----------------------------------------------------------------------------
    std::array<CCombination, 3> evaluateChineseHands(const CCardsSet& cards) const;
    void evaluateChineseHand(std::size_t row, const CCardsSet& cards, std::array<CCombination, 3>& results) const;
    bool isChineseHandsOrderValid(const CCardsSet& cards) const;

    static constexpr std::uint8_t kLowBit = 1;
    static constexpr std::uint8_t kHighLowBit = 2;

    // Fields, in the order the rules are usually read.
    std::int32_t gameType = 0;
    std::int32_t potType = 0;
    Count minPlayersToStart = 0;
    Money lowBet = 0;
    Money highBet = 0;
    Money smallBlind = 0;
    Money bigBlind = 0;
    Money ante = 0;
    Money bringIn = 0;
    Count cardsOnTable = 0;
    Count cardsOnTableFirst = 0;
    Count cardsOnTablePreflop = 0;
    Count cardsFromTableInCombination = 0;
    Count cardsOnHand = 0;
    Count cardsOnHandFirst = 0;
    Count cardsOnHandExtra = 0;
    std::array<Count, 3> cardsOnChineseHand = {0, 0, 0};
    Count cardsFromHandInCombination = 0;
    Count cardAmountForCombination = 0;
    std::vector<bool> handCardsVisibility;
    bool isMoveDealer = false;
    std::vector<vex::base::CStringUtf8> roundsNameKeys;
    Count showDownRoundNumber = 0;
    Count maxCardsToDraw = 0;
    std::map<std::int32_t, std::int32_t> combinationOrder;
    std::map<std::int32_t, std::int32_t> suitOrder;
    std::int32_t lowerCardInDeck = 0;
    Money maxBetThreshold = 0;
    std::uint8_t handRanking = 0;
    Count chineseFantasyLandNumRepeats = 0;
    bool isNumCardsChangeAllowedForChineseFantasyLand = false;
    Count numberOfJokers = 0;
    Count numberOfDrawRounds = 0;

    // Built-in orders (kind or suit -> rank).
    static const std::map<std::int32_t, std::int32_t>& sixPlusCombinationOrder();
    static const std::map<std::int32_t, std::int32_t>& shortDeckCombinationOrder();
    static const std::map<std::int32_t, std::int32_t>& teenPattiCombinationOrder();
    static const std::map<std::int32_t, std::int32_t>& big2SuitOrder();
    static const std::map<std::int32_t, std::int32_t>& telesinaSuitOrder();
    static const std::map<std::int32_t, std::int32_t>& turkishSuitOrder();
    static const std::map<std::int32_t, std::int32_t>& standardSuitOrder();

private:
    bool typeIn(const char* types) const;
    void applyStakes(Money smallBlindIn, Money bigBlindIn, Money anteIn, double bringInRatio);
    void applyCardRules();
    void applyRoundNames();
    void reportInitError(const char* logText, const char* reportText, const std::exception& error) const;
};

} // namespace Poker
