// The card rules of rummy and okey: jokers, the type of a group of cards, penalty points.
#include "protocol/gamestates/CRummyClientGameState.h"

#include <algorithm>
#include <array>

namespace Poker {

namespace {

constexpr int kAce = 12;
constexpr int kPrintedJoker = 13;

bool isRummyLetter(std::int32_t letter)
{
    return letter == 'A' || letter == 'V' || letter == 'W';
}

bool isOkeyLetter(std::int32_t letter)
{
    return letter == '?' || letter == '@';
}

int rankOf(int card)
{
    return card < 0 ? -1 : card / 4;
}

int suitOf(int card)
{
    return card < 0 ? -1 : card % 4;
}

bool isPrintedJoker(int card)
{
    return rankOf(card) == kPrintedJoker;
}

// The rank with the ace below the deuce.
int lowRankOf(int card)
{
    return rankOf(card) == kAce ? -1 : rankOf(card);
}

// Points by rank: deuce to ten their face value, court cards and ace 10, a printed joker 0.
constexpr std::array<std::int32_t, 14> kCardPoints = {2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 0};

// Whether the cards, sorted by `rank`, form a run when up to `jokers` fill missing ranks.
template <class Rank>
bool isRun(std::vector<int> cards, int jokers, Rank rank)
{
    std::sort(cards.begin(), cards.end(), [&](int a, int b) { return rank(a) < rank(b); });
    int current = rank(cards.front());
    for (std::size_t i = 1; i < cards.size();) {
        if (rank(cards[i]) == current + 1) {
            ++current;
            ++i;
        } else if (jokers > 0) {
            --jokers;
            ++current;
        } else {
            return false;
        }
    }
    return true;
}

bool isRunEitherWay(const std::vector<int>& cards, int jokers)
{
    return isRun(cards, jokers, rankOf) || isRun(cards, jokers, lowRankOf);
}

bool sameSuit(const std::vector<int>& cards)
{
    return std::all_of(cards.begin(), cards.end(), [&](int c) { return suitOf(c) == suitOf(cards.front()); });
}

} // namespace

bool CRummyClientGameState::isCardJoker(std::int32_t letter, int card, int wildJoker)
{
    if (card < 0)
        return false;
    if (isRummyLetter(letter)) {
        if (isPrintedJoker(card))
            return true;
        if (wildJoker < 0)
            return false;
        return rankOf(card) == rankOf(wildJoker) || (isPrintedJoker(wildJoker) && rankOf(card) == kAce);
    }
    if (isOkeyLetter(letter)) {
        if (wildJoker < 0)
            return false;
        // The okey is the tile just above the indicator in its suit; the deuce follows the ace.
        const int next = rankOf(wildJoker) == kAce ? 0 : rankOf(wildJoker) + 1;
        return suitOf(card) == suitOf(wildJoker) && rankOf(card) == next;
    }
    return false;
}

bool CRummyClientGameState::isCardWildJoker(std::int32_t letter, int card, int wildJoker)
{
    if (wildJoker < 0 || card < 0)
        return false;
    if (isRummyLetter(letter))
        return rankOf(card) == rankOf(wildJoker) || (isPrintedJoker(wildJoker) && rankOf(card) == kAce);
    if (isOkeyLetter(letter))
        return isCardJoker(letter, card, wildJoker);
    return false;
}

int CRummyClientGameState::okeyCardValue(std::int32_t letter, int card, int wildJoker)
{
    // A printed joker (the false okey) stands for the okey tile.
    if (!isOkeyLetter(letter) || !isPrintedJoker(card) || wildJoker < 0)
        return card;
    return rankOf(wildJoker) == kAce ? suitOf(wildJoker) : wildJoker + 4;
}

std::int32_t CRummyClientGameState::cardPoints(int card)
{
    const int rank = rankOf(card);
    return rank >= 0 && rank < static_cast<int>(kCardPoints.size()) ? kCardPoints[static_cast<std::size_t>(rank)] : 0;
}

std::int32_t CRummyClientGameState::cardGroupType(std::int32_t letter, const std::vector<int>& cards, int wildJoker,
                                                  std::uint64_t cardAmountForSet)
{
    const bool okey = isOkeyLetter(letter);
    const std::size_t n = cards.size();
    if (n < 3) {
        if (okey && n == 2 &&
            (cards[0] == cards[1] || isCardJoker(letter, cards[0], wildJoker) ||
             isCardJoker(letter, cards[1], wildJoker) ||
             okeyCardValue(letter, cards[0], wildJoker) == okeyCardValue(letter, cards[1], wildJoker)))
            return gtPair;
        return gtInvalid;
    }
    int jokers = 0;
    std::vector<int> plain;
    std::vector<int> natural;
    for (int c : cards) {
        const bool joker = isCardJoker(letter, c, wildJoker);
        const int value = okey ? okeyCardValue(letter, c, wildJoker) : c;
        if (joker)
            ++jokers;
        else
            plain.push_back(value);
        if (!(joker && isPrintedJoker(c)))
            natural.push_back(value);
    }
    if (isRummyLetter(letter) && natural.size() == n && sameSuit(natural) && isRunEitherWay(natural, 0))
        return gtPureSequence;
    if (plain.empty())
        return gtSequence;
    if (sameSuit(plain) && isRunEitherWay(plain, jokers))
        return gtSequence;
    if (n > cardAmountForSet)
        return gtInvalid;
    std::array<bool, 4> suitSeen{};
    for (int c : plain) {
        if (rankOf(c) != rankOf(plain.front()) || suitOf(c) < 0 || suitSeen[static_cast<std::size_t>(suitOf(c))])
            return gtInvalid;
        suitSeen[static_cast<std::size_t>(suitOf(c))] = true;
    }
    return gtSet;
}

std::int32_t CRummyClientGameState::pointsForCards(std::int32_t letter, const CCardsSet& cards, int wildJoker,
                                                   std::uint64_t cardAmountForSet, std::int32_t fullCountPoints)
{
    struct Group {
        std::int32_t points = 0;
        std::int32_t type = gtInvalid;
    };
    std::vector<Group> groups;
    std::array<int, 5> ofType{};
    for (std::size_t g = 0; g < cards.cardGroupCount(); ++g) {
        const auto groupCards = cards.groupCards(g);
        Group group;
        for (int c : groupCards)
            if (!isCardJoker(letter, c, wildJoker))
                group.points += cardPoints(c);
        group.type = cardGroupType(letter, groupCards, wildJoker, cardAmountForSet);
        ++ofType[static_cast<std::size_t>(group.type)];
        groups.push_back(group);
    }
    if (isOkeyLetter(letter)) {
        const bool allMelded = std::all_of(groups.begin(), groups.end(),
                                           [](const Group& g) { return g.type == gtSequence || g.type == gtSet; });
        return allMelded || ofType[gtPair] == 7 ? 0 : 1;
    }
    // Without a pure sequence every group counts; with one but no second sequence, every
    // group but the pure ones; with both, only the invalid groups.
    std::int64_t sum = 0;
    for (const Group& g : groups) {
        const bool counts = ofType[gtPureSequence] == 0                                   ? true
                            : ofType[gtPureSequence] + ofType[gtSequence] < 2              ? g.type != gtPureSequence
                                                                                          : g.type == gtInvalid;
        if (counts)
            sum += g.points;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, fullCountPoints));
}

} // namespace Poker
