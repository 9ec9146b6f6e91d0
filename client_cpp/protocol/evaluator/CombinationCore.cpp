#include "protocol/evaluator/CombinationCore.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/cards/CardCodes.h"

#include <algorithm>

namespace Poker::detail {

namespace {

constexpr int kNone = -1;

bool present(int code) noexcept { return code != kNone; }
int rankOf(int code) noexcept { return cardRank(code); }
bool hasRank(int code, int rank) noexcept { return present(code) && cardRank(code) == rank; }
int sign(int v) noexcept { return (v > 0) - (v < 0); }

bool isFlush(const CardArray& c, bool allowMissing)
{
    if (!present(c[0]) || !present(c[1]) || !present(c[2]))
        return false;
    const int suit = cardSuit(c[0]);
    if (cardSuit(c[1]) != suit || cardSuit(c[2]) != suit)
        return false;
    for (int i = 3; i < 5; ++i) {
        const int x = c[static_cast<std::size_t>(i)];
        if (present(x) ? cardSuit(x) != suit : !allowMissing)
            return false;
    }
    return true;
}

bool matchesOrMissing(int code, int rank, bool allowMissing)
{
    return present(code) ? cardRank(code) == rank : allowMissing;
}

bool isStraight(const CCombinationRules& rules, const CardArray& c, bool allowMissing)
{
    if (!present(c[0]))
        return false;
    const int r0 = rankOf(c[0]);
    if (hasRank(c[1], r0 - 1) && hasRank(c[2], r0 - 2) && matchesOrMissing(c[3], r0 - 3, allowMissing) &&
        matchesOrMissing(c[4], r0 - 4, allowMissing))
        return true;
    if (r0 == kAceRank && !rules.isAceAlwaysHigh(false)) {
        if (hasRank(c[1], 3) && hasRank(c[2], 2) && hasRank(c[3], 1) && hasRank(c[4], 0))
            return true;
        const int low = rules.lowerRank();
        if (hasRank(c[1], low + 3) && hasRank(c[2], low + 2) && hasRank(c[3], low + 1) && hasRank(c[4], low))
            return true;
        return allowMissing && hasRank(c[1], 1) && hasRank(c[2], 0) && !present(c[3]) && !present(c[4]);
    }
    if (r0 == kDeuceRank && rules.isBig2())
        return (hasRank(c[1], 4) || hasRank(c[1], kAceRank)) && hasRank(c[2], 3) && hasRank(c[3], 2) &&
               hasRank(c[4], 1);
    return false;
}

// Ranks of the named 2-7 lows, highest card first, and their kinds.
struct NamedLow {
    std::array<int, 5> ranks;
    int kind;
};
constexpr NamedLow kNamedLows[] = {
    {{5, 3, 2, 1, 0}, -111}, {{5, 4, 2, 1, 0}, -110}, {{5, 4, 3, 1, 0}, -109}, {{5, 4, 3, 2, 0}, -108},
    {{6, 3, 2, 1, 0}, -107}, {{6, 4, 2, 1, 0}, -106}, {{6, 4, 3, 1, 0}, -105}, {{6, 4, 3, 2, 0}, -104},
    {{6, 4, 3, 2, 1}, -103}, {{6, 5, 2, 1, 0}, -102}, {{6, 5, 3, 1, 0}, -101}, {{6, 5, 3, 2, 0}, -100},
    {{6, 5, 3, 2, 1}, -99},  {{6, 5, 4, 1, 0}, -98},  {{6, 5, 4, 2, 0}, -97},  {{6, 5, 4, 2, 1}, -96},
    {{6, 5, 4, 3, 0}, -95},  {{6, 5, 4, 3, 1}, -94},  {{7, 3, 2, 1, 0}, -93},
};

int namedLowKind(const CardArray& c)
{
    for (const auto& low : kNamedLows) {
        bool match = true;
        for (std::size_t i = 0; i < 5 && match; ++i)
            match = hasRank(c[i], low.ranks[i]);
        if (match)
            return low.kind;
    }
    return 0;
}

// --- badugi --------------------------------------------------------------------------------

struct SmallGroup {
    std::array<int, 5> cards{};
    int size = 0;
    void push(int code) { cards[static_cast<std::size_t>(size++)] = code; }
    int last() const { return cards[static_cast<std::size_t>(size - 1)]; }
};

void evaluateBadugi(const CCombinationRules& rules, CombinationData& c)
{
    const bool acesLow = rules.isAceAlwaysLow(c.isLowHandEval);
    const int maxCards = std::min(rules.maxCardsInHighCombination(), 5);
    int count = maxCards;
    while (count > 0 && !present(c.cards[static_cast<std::size_t>(count - 1)]))
        --count;

    // Cards in order, aces played low moved to the back (the later ones first).
    std::array<int, 5> order{};
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const int x = c.cards[static_cast<std::size_t>(i)];
        if (!(acesLow && rankOf(x) == kAceRank))
            order[static_cast<std::size_t>(n++)] = x;
    }
    for (int i = count - 1; i >= 0; --i) {
        const int x = c.cards[static_cast<std::size_t>(i)];
        if (acesLow && rankOf(x) == kAceRank)
            order[static_cast<std::size_t>(n++)] = x;
    }

    // Every card splits the groups it conflicts with; a group never holds two cards of one
    // rank or one suit. Each card at most doubles the list, so 32 entries always suffice.
    std::array<SmallGroup, 64> groups{};
    std::size_t groupCount = 1;
    for (int k = 0; k < n; ++k) {
        const int x = order[static_cast<std::size_t>(k)];
        for (std::size_t gi = 0; gi < groupCount; ++gi) {
            SmallGroup& g = groups[gi];
            int conflict = -1;
            if (g.size != 0) {
                if (rankOf(g.last()) == rankOf(x))
                    conflict = g.size - 1;
                else
                    for (int j = g.size - 1; j >= 0 && conflict < 0; --j)
                        if (cardSuit(g.cards[static_cast<std::size_t>(j)]) == cardSuit(x))
                            conflict = j;
            }
            if (conflict < 0) {
                g.push(x);
                continue;
            }
            SmallGroup copy;
            for (int j = 0; j < g.size; ++j)
                if (j != conflict)
                    copy.push(g.cards[static_cast<std::size_t>(j)]);
            groups[groupCount++] = copy;
        }
    }

    auto kindOf = [](int size) { return size == 0 ? 0 : -85 - size; };
    const SmallGroup* choice = nullptr;
    int choiceKind = 0;
    for (std::size_t gi = 0; gi < groupCount; ++gi) {
        const SmallGroup& g = groups[gi];
        const int kind = kindOf(g.size);
        if (kind < choiceKind) {
            choice = &g;
            choiceKind = kind;
            continue;
        }
        if (kind != choiceKind || g.size == 0 || !choice)
            continue;
        // Lower playing ranks are better; an ace played low is the lowest card.
        for (int p = 0; p < g.size; ++p) {
            const int a = rules.playingRank(g.cards[static_cast<std::size_t>(p)], c.isLowHandEval);
            const int b = rules.playingRank(choice->cards[static_cast<std::size_t>(p)], c.isLowHandEval);
            if (a != b) {
                if (a < b)
                    choice = &g;
                break;
            }
        }
    }

    c.kind = choiceKind;
    c.cards.fill(kNone);
    if (choice)
        for (int p = 0; p < choice->size; ++p)
            c.cards[static_cast<std::size_t>(p)] = choice->cards[static_cast<std::size_t>(p)];
}

// --- comparison helpers ------------------------------------------------------------------------

int playing(const CombinationData& c, std::size_t i)
{
    return c.evaluation->playingRank(c.cards[i], c.isLowHandEval);
}

int lowValue(const CombinationData& c, std::size_t i)
{
    const int x = c.cards[i];
    if (!present(x))
        return 0;
    // An ace played low is the lowest card wherever it stands in a short hand; a full hand
    // keeps it last, and there only that last ace counts low.
    if (rankOf(x) == kAceRank && c.evaluation->isAceAlwaysLow(c.isLowHandEval) &&
        (i == 4 || !std::all_of(c.cards.begin(), c.cards.end(), present)))
        return 0;
    return rankOf(x) + 1;
}

int compareLowValues(const CombinationData& a, const CombinationData& b)
{
    for (std::size_t i = 0; i < 5; ++i) {
        const int d = lowValue(a, i) - lowValue(b, i);
        if (d)
            return d;
    }
    return 0;
}

int compareCardByCard(const CombinationData& a, const CombinationData& b)
{
    if (a.evaluation->isAceAlwaysLow(a.isLowHandEval))
        return compareLowValues(a, b);
    for (std::size_t i = 0; i < 5; ++i) {
        const int d = playing(a, i) - playing(b, i);
        if (d)
            return d;
    }
    return 0;
}

int straightTop(const CombinationData& c)
{
    const int low = c.evaluation->lowerRank();
    const CardArray& x = c.cards;
    if (hasRank(x[0], kAceRank) && !c.evaluation->isAceAlwaysHigh(c.isLowHandEval) &&
        (hasRank(x[4], low) || (!present(x[4]) && hasRank(x[2], low))))
        return x[1];
    return x[0];
}

int compareStraights(const CombinationData& a, const CombinationData& b)
{
    const CCombinationRules& rules = *a.evaluation;
    const int topA = straightTop(a);
    const int topB = straightTop(b);
    if (rules.isBig2()) {
        const int d = rules.compareCards(topA, topB, false);
        return d ? d : compareCardByCard(a, b);
    }
    if (rules.gameType() == '7') {
        const bool aceA = hasRank(a.cards[0], kAceRank);
        const bool aceB = hasRank(b.cards[0], kAceRank);
        if (aceA != aceB)
            return rankOf(a.cards[0]) - rankOf(b.cards[0]);
    }
    return rankOf(topA) - rankOf(topB);
}

int pairRank(const CombinationData& c, int index) { return index < 0 ? -1 : playing(c, static_cast<std::size_t>(index)); }

int compareEqualKinds(const CombinationData& a, const CombinationData& b)
{
    switch (a.kind) {
    case 0:
    case 5:
    case 9: return compareCardByCard(a, b);
    case 4:
    case 8: return compareStraights(a, b);
    case 7: {
        const int d = playing(a, 1) - playing(b, 1);
        return d ? d : compareCardByCard(a, b);
    }
    case 6: {
        auto parts = [](const CombinationData& c) {
            const int trips = playing(c, 2);
            const int pair = rankOf(c.cards[0]) == rankOf(c.cards[2]) ? playing(c, 3) : playing(c, 0);
            return std::pair{trips, pair};
        };
        const auto [ta, pa] = parts(a);
        const auto [tb, pb] = parts(b);
        return ta != tb ? ta - tb : pa - pb;
    }
    case 3: {
        const int d = playing(a, 2) - playing(b, 2);
        return d ? d : compareCardByCard(a, b);
    }
    case 2: {
        int d = pairRank(a, firstPairIndex(a.cards)) - pairRank(b, firstPairIndex(b.cards));
        if (!d)
            d = pairRank(a, secondPairIndex(a.cards)) - pairRank(b, secondPairIndex(b.cards));
        return d ? d : compareCardByCard(a, b);
    }
    case 1: {
        const int d = pairRank(a, firstPairIndex(a.cards)) - pairRank(b, firstPairIndex(b.cards));
        return d ? d : compareCardByCard(a, b);
    }
    case -1:
    case -2:
    case -3:
    case -4: return compareLowValues(a, b);
    default: return 0;
    }
}

// --- suit tie-break ---------------------------------------------------------------------------

// The position (among `positions`) of the first card with the highest suit rank in `c`.
int bestSuitRank(const CombinationData& c, const int* positions, int count)
{
    int best = -1;
    bool found = false;
    for (int k = 0; k < count; ++k) {
        const int r = c.evaluation->suitRank(cardSuit(c.cards[static_cast<std::size_t>(positions[k])]));
        if (!found || r > best) {
            best = r;
            found = true;
        }
    }
    return best;
}

int compareSuitSets(const CombinationData& a, const CombinationData& b, const int* positions, int count)
{
    return sign(bestSuitRank(a, positions, count) - bestSuitRank(b, positions, count));
}

[[noreturn]] void wrongCardIndex() { throw vex::base::ELogicError("Wrong card index"); }

int compareSuits(const CombinationData& a, const CombinationData& b)
{
    if (a.kind != b.kind)
        throw vex::base::ELogicError("Same combination exepected");
    if (!a.evaluation->sameSuitOrder(*b.evaluation))
        throw vex::base::ELogicError("Suit compare rules are different");

    int positions[5];
    int d = 0;
    switch (a.kind) {
    case 1: {
        const int i = firstPairIndex(a.cards);
        if (i < 0)
            wrongCardIndex();
        positions[0] = i;
        positions[1] = i + 1;
        d = compareSuitSets(a, b, positions, 2);
        break;
    }
    case 2: {
        int i = firstPairIndex(a.cards);
        int j = secondPairIndex(a.cards);
        if (i < 0 || j < 0)
            wrongCardIndex();
        if (playing(a, static_cast<std::size_t>(j)) > playing(a, static_cast<std::size_t>(i)))
            std::swap(i, j);
        positions[0] = i;
        positions[1] = i + 1;
        d = compareSuitSets(a, b, positions, 2);
        if (!d) {
            positions[0] = j;
            positions[1] = j + 1;
            d = compareSuitSets(a, b, positions, 2);
        }
        break;
    }
    case 3:
    case 7: {
        int count = 0;
        for (int p = 0; p < 5; ++p)
            if (hasRank(a.cards[static_cast<std::size_t>(p)], rankOf(a.cards[2])))
                positions[count++] = p;
        d = compareSuitSets(a, b, positions, count);
        break;
    }
    case 6: {
        const bool tripsFirst = rankOf(a.cards[0]) == rankOf(a.cards[2]);
        const int trips[3] = {tripsFirst ? 0 : 2, tripsFirst ? 1 : 3, tripsFirst ? 2 : 4};
        const int pair[2] = {tripsFirst ? 3 : 0, tripsFirst ? 4 : 1};
        d = compareSuitSets(a, b, trips, 3);
        if (!d)
            d = compareSuitSets(a, b, pair, 2);
        break;
    }
    default: break;
    }
    if (d)
        return d;
    for (std::size_t p = 0; p < 5; ++p) {
        if (!present(a.cards[p]) || !present(b.cards[p]))
            break;
        const int s = sign(a.evaluation->suitRank(cardSuit(a.cards[p])) - a.evaluation->suitRank(cardSuit(b.cards[p])));
        if (s)
            return s;
    }
    return 0;
}

} // namespace

int firstPairIndex(const CardArray& c) noexcept
{
    for (int i = 0; i < 4; ++i)
        if (present(c[static_cast<std::size_t>(i)]) &&
            rankOf(c[static_cast<std::size_t>(i)]) == rankOf(c[static_cast<std::size_t>(i + 1)]))
            return i;
    return -1;
}

int secondPairIndex(const CardArray& c) noexcept
{
    const int first = firstPairIndex(c);
    if (first < 0)
        return -1;
    for (int j = first + 2; j < 4; ++j)
        if (present(c[static_cast<std::size_t>(j)]) &&
            rankOf(c[static_cast<std::size_t>(j)]) == rankOf(c[static_cast<std::size_t>(j + 1)]))
            return j;
    return -1;
}

void sortCards(const CCombinationRules& rules, CardArray& cards, bool isLowHandEval, std::size_t count)
{
    // Insertion sort: five entries, stable, and no allocation.
    for (std::size_t i = 1; i < std::min(count, cards.size()); ++i) {
        const int x = cards[i];
        std::size_t j = i;
        while (j > 0) {
            const int y = cards[j - 1];
            const int d = rules.compareCards(x, y, isLowHandEval);
            if (d < 0 || (d == 0 && x <= y))
                break;
            cards[j] = y;
            --j;
        }
        cards[j] = x;
    }
}

void classifyHigh(const CCombinationRules& rules, CombinationData& c, bool allowMissing)
{
    c.kind = 0;
    c.isLowHandEval = false;
    const CardArray& x = c.cards;
    const std::int32_t g = rules.combinationGameType(false);
    const bool straightsCount = g != 'R' && g != 'B';
    const bool pairsCount = g != 'B';

    const int first = firstPairIndex(x);
    const int second = secondPairIndex(x);
    int sameAsMiddle = 0;
    if (present(x[2]))
        for (std::size_t i : {0u, 1u, 3u, 4u})
            sameAsMiddle += hasRank(x[i], rankOf(x[2]));
    const bool middleInTrips = present(x[2]) && sameAsMiddle == 2;
    const bool flush = straightsCount && isFlush(x, allowMissing);
    const bool straight = straightsCount && isStraight(rules, x, allowMissing);
    const std::int32_t type = rules.gameType();
    const bool royalAllowed = (!rules.hasCombinationOrder() || rules.parameters().combinationOrder.count(9)) &&
                              type != 'c' && type != 'd' && type != '7';

    if (royalAllowed && straight && flush && hasRank(x[0], kAceRank) && hasRank(x[1], 11))
        c.kind = 9;
    else if (straight && flush)
        c.kind = 8;
    else if (pairsCount && present(x[2]) && sameAsMiddle == 3)
        c.kind = 7;
    else if (pairsCount && middleInTrips && second >= 0)
        c.kind = 6;
    else if (flush)
        c.kind = 5;
    else if (straight)
        c.kind = 4;
    else if (pairsCount && middleInTrips)
        c.kind = 3;
    else if (pairsCount && second >= 0)
        c.kind = 2;
    else if (pairsCount && first >= 0)
        c.kind = 1;

    if (c.kind != 0 || !rules.isLowball())
        return;
    switch (g) {
    case 'R': {
        // The wheel needs all five cards: a short hand led by a five is not yet a wheel.
        const bool complete = std::all_of(x.begin(), x.end(), present);
        if (complete && hasRank(x[0], 3))
            c.kind = -79;
        break;
    }
    case 'D':
        c.kind = namedLowKind(x);
        if (c.game && c.game->gameType() == 'E' && c.kind == 0 && std::all_of(x.begin(), x.end(), present))
            c.kind = -112;
        break;
    case '^': c.kind = namedLowKind(x); break;
    case 'B': evaluateBadugi(rules, c); break;
    default:
        throw vex::base::ELogicError(vex::base::format("evaluateForHigh( ) - invalid game type %1", rules.gameType()));
    }
}

void classifyLow(CombinationData& c)
{
    const CCombinationRules& rules = *c.evaluation;
    c.isLowHandEval = true;
    if (rules.isLowball()) {
        const std::int32_t g = rules.combinationGameType(true);
        if (g == rules.gameType()) {
            c.kind = 0;
            return;
        }
        const auto lowRules = CCombinationRules::defaults(g);
        c.game = c.evaluation;
        classifyHigh(*lowRules, c, lowRules->isThreeCardCombination());
        c.isLowHandEval = true;
        return;
    }
    if (firstPairIndex(c.cards) >= 0) {
        c.kind = 0;
        return;
    }
    const int r = hasRank(c.cards[0], kAceRank) ? rankOf(c.cards[1]) : rankOf(c.cards[0]);
    c.kind = r >= 3 && r <= 6 ? -7 + r : 0;
}

int compare(const CombinationData& a, const CombinationData& b)
{
    const CCombinationRules& rules = *a.evaluation;
    if (a.evaluation != b.evaluation) {
        if (rules.gameType() != b.evaluation->gameType())
            throw vex::base::ELogicError(vex::base::format("Cannot compare combinations of different game types: %1 and %2",
                                                           rules.gameType(), b.evaluation->gameType()));
        if (!rules.sameCombinationOrder(*b.evaluation))
            throw vex::base::ELogicError("Cannot compare combinations with different evaluate rules");
    }
    const bool aEmpty = a.isEmpty();
    const bool bEmpty = b.isEmpty();
    if (aEmpty && bEmpty)
        return 0;
    if (aEmpty)
        return b.isLowHandEval ? 1 : -1;
    if (bEmpty)
        return a.isLowHandEval ? -1 : 1;

    const int e = rules.isLowball() && !a.isLowHandEval ? -1 : 1;
    if (a.kind != b.kind) {
        if (rules.isLowball() && rules.gameType() == 'E' && rules.combinationGameType(a.isLowHandEval) == 'D' &&
            (a.kind == -112 || b.kind == -112)) {
            // "Other" lows rank between the named lows and the pairs.
            const int r = a.kind == -112 ? (b.kind < 0 ? 112 : -112) : (a.kind < 0 ? -112 : 112);
            return r * e;
        }
        return rules.compareKinds(a.kind, b.kind) * e;
    }
    if (rules.isLowball()) {
        if (a.kind == -111 || a.kind == -79)
            return 0;
        if (rules.combinationGameType(a.isLowHandEval) == 'B') {
            for (std::size_t p = 0; p < static_cast<std::size_t>(std::min(rules.maxCardsInHighCombination(), 5)); ++p) {
                if (!present(a.cards[p]))
                    return 0;
                const int d = playing(a, p) - playing(b, p);
                if (d)
                    return d * e;
            }
            return 0;
        }
        if (a.kind <= 0)
            return compareLowValues(a, b) * e;
    }
    const int f = compareEqualKinds(a, b);
    if (f == 0 && rules.hasSuitOrder())
        return compareSuits(a, b) * e;
    return f * e;
}

} // namespace Poker::detail
