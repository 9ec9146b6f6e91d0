#include "protocol/evaluator/CCombinationRules.h"

#include "protocol/cards/CardCodes.h"

#include <mutex>
#include <stdexcept>

namespace Poker {

CCombinationRules::CCombinationRules(const CGameParameters& p)
    : m_parameters(p),
      m_gameType(p.gameType),
      m_lowball(p.isLowGame()),
      m_combinationGameType{p.combinationGameType(false), p.combinationGameType(true)},
      m_aceAlwaysHigh{p.isAceAlwaysHigh(false), p.isAceAlwaysHigh(true)},
      m_aceAlwaysLow{p.isAceAlwaysLow(false), p.isAceAlwaysLow(true)},
      m_maxHigh(static_cast<int>(p.maxCardsInHighCombination())),
      m_maxLow(static_cast<int>(p.maxCardsInLowCombination())),
      m_big2(p.isBig2FamilyGame()),
      m_threeCard(p.cardAmountForCombination == 3),
      m_lowerRank(cardRank(p.lowerCardInDeck)),
      m_hasSuitOrder(!p.suitOrder.empty()),
      m_suitRank{0, 0, 0, 0},
      m_suitKnown{false, false, false, false},
      m_hasCombinationOrder(!p.combinationOrder.empty()),
      m_standardHigh(false),
      m_standardHighRanking(false),
      m_eightOrBetterLow(false),
      m_aceToFiveLowball(false)
{
    for (int suit = 0; suit < 4; ++suit) {
        auto it = p.suitOrder.find(suit);
        if (it != p.suitOrder.end()) {
            m_suitRank[static_cast<std::size_t>(suit)] = it->second;
            m_suitKnown[static_cast<std::size_t>(suit)] = true;
        }
    }
    const bool plainRules = !m_hasCombinationOrder && !m_hasSuitOrder && m_lowerRank == 0 && !m_big2 && !m_threeCard;
    const bool plainDeckAndOrders = plainRules && m_gameType != '7' && m_gameType != 'R' && m_gameType != 'B';
    m_standardHighRanking = !m_lowball && plainDeckAndOrders && m_maxHigh == 5 && !m_aceAlwaysHigh[0] &&
                            !m_aceAlwaysLow[0] && m_combinationGameType[0] == m_gameType;
    m_standardHigh = m_standardHighRanking && !p.isHighLowGame();
    m_eightOrBetterLow = m_standardHighRanking && p.isHighLowGame() && m_maxLow == 5 && m_aceAlwaysLow[1] &&
                         !m_aceAlwaysHigh[1];
    m_aceToFiveLowball = m_lowball && plainRules && m_gameType != 'E' && m_combinationGameType[0] == 'R' &&
                         m_maxHigh == 5 && m_aceAlwaysLow[0] && !m_aceAlwaysHigh[0];
}

std::shared_ptr<const CCombinationRules> CCombinationRules::create(const CGameParameters& parameters)
{
    return std::make_shared<const CCombinationRules>(parameters);
}

std::shared_ptr<const CCombinationRules> CCombinationRules::defaults(std::int32_t gameType)
{
    // Default rules of the known game types are built once and live as long as the program:
    // their pointers own nothing (no control block), so copying one, as every combination and
    // evaluator of a default game does per hand, costs no atomic reference count. Other values
    // are rare (texts from outside) and get a snapshot of their own.
    static std::array<const CCombinationRules*, 128> cache{};
    static std::once_flag once;
    std::call_once(once, [] {
        for (std::int32_t type = 34; type <= 108; ++type)
            if (type == 34 || type == 35 || type == 54 || type == 55 || type >= 63)
                cache[static_cast<std::size_t>(type)] = new CCombinationRules(CGameParameters(type));
    });
    if (gameType >= 0 && gameType < 128 && cache[static_cast<std::size_t>(gameType)])
        return std::shared_ptr<const CCombinationRules>(std::shared_ptr<const CCombinationRules>(),
                                                        cache[static_cast<std::size_t>(gameType)]);
    return create(CGameParameters(gameType));
}

int CCombinationRules::playingRank(int code, bool isLowHandEval) const noexcept
{
    const int rank = cardRank(code);
    if (rank == kAceRank && m_aceAlwaysLow[isLowHandEval])
        return -2;
    if (rank == kDeuceRank && m_big2)
        return 14;
    return rank;
}

int CCombinationRules::suitRank(int suit) const
{
    if (!m_suitKnown[static_cast<std::size_t>(suit & 3)])
        throw std::out_of_range("map::at");
    return m_suitRank[static_cast<std::size_t>(suit & 3)];
}

int CCombinationRules::compareCards(int a, int b, bool isLowHandEval) const
{
    if (a == b)
        return 0;
    const int ra = playingRank(a, isLowHandEval);
    const int rb = playingRank(b, isLowHandEval);
    if (ra != rb)
        return ra - rb;
    if (!m_hasSuitOrder)
        return 0;
    return suitRank(cardSuit(a)) - suitRank(cardSuit(b));
}

int CCombinationRules::compareKinds(int a, int b) const { return m_parameters.compareCombinationKinds(a, b); }

bool CCombinationRules::sameCombinationOrder(const CCombinationRules& other) const
{
    return this == &other || m_parameters.combinationOrder == other.m_parameters.combinationOrder;
}

bool CCombinationRules::sameSuitOrder(const CCombinationRules& other) const
{
    return this == &other || m_parameters.suitOrder == other.m_parameters.suitOrder;
}

} // namespace Poker
