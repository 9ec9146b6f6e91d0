// Text forms of a combination: mnemonic, English description and the card lists.
#include "protocol/evaluator/CCombination.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/cards/CardCodes.h"
#include "protocol/cards/CardText.h"
#include "protocol/games/GameTypeText.h"

#include <algorithm>
#include <string_view>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

struct KindCharacter {
    std::int32_t kind;
    char character;
};

constexpr KindCharacter kKindCharacters[] = {
    {9, 'A'},    {8, 'B'},    {7, 'C'},    {6, 'D'},    {5, 'E'},    {4, 'F'},    {3, 'G'},    {2, 'H'},
    {1, 'I'},    {0, 'J'},    {-1, 'K'},   {-2, 'L'},   {-3, 'M'},   {-4, 'N'},   {-79, '1'},  {-86, 'Z'},
    {-87, 'Y'},  {-88, 'X'},  {-89, 'W'},  {-93, 'V'},  {-94, 'U'},  {-95, '&'},  {-96, '+'},  {-97, '#'},
    {-98, '@'},  {-99, '9'},  {-100, 'T'}, {-101, '8'}, {-102, 'S'}, {-103, 'R'}, {-104, '7'}, {-105, '6'},
    {-106, '5'}, {-107, 'Q'}, {-108, '4'}, {-109, '3'}, {-110, '2'}, {-111, 'P'},
};

char characterOfKind(std::int32_t kind)
{
    for (const auto& entry : kKindCharacters)
        if (entry.kind == kind)
            return entry.character;
    return '0';
}

bool kindOfCharacter(char c, std::int32_t& kind)
{
    for (const auto& entry : kKindCharacters)
        if (entry.character == c) {
            kind = entry.kind;
            return true;
        }
    return false;
}

std::size_t cardLimit(const CCombination& c)
{
    const CGameParameters& p = c.evaluationParameters();
    return static_cast<std::size_t>(c.isLowHandEval() ? p.maxCardsInLowCombination() : p.maxCardsInHighCombination());
}

} // namespace

std::vector<int> CCombination::combinationCards() const
{
    const std::size_t n = std::min<std::size_t>(cardLimit(*this), m_cards.size());
    return std::vector<int>(m_cards.begin(), m_cards.begin() + static_cast<std::ptrdiff_t>(n));
}

std::vector<int> CCombination::displayCards() const
{
    std::vector<int> cards = combinationCards();
    cards.erase(std::remove(cards.begin(), cards.end(), -1), cards.end());
    if (m_evaluation->isAceAlwaysLow(m_isLowHandEval)) {
        for (std::size_t moved = 0; moved < cards.size() && cardRank(cards.front()) == kAceRank; ++moved)
            std::rotate(cards.begin(), cards.begin() + 1, cards.end());
    }
    return cards;
}

std::vector<int> CCombination::orderedCards() const
{
    std::vector<int> cards = combinationCards();
    const std::size_t n = cards.size();
    auto moveToFront = [&cards](std::size_t from, std::size_t to) {
        std::rotate(cards.begin() + static_cast<std::ptrdiff_t>(to), cards.begin() + static_cast<std::ptrdiff_t>(from),
                    cards.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    };
    auto moveToEnd = [&cards](std::size_t from) {
        std::rotate(cards.begin() + static_cast<std::ptrdiff_t>(from), cards.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    cards.end());
    };
    switch (m_kind) {
    case 1: {
        const int i = detail::firstPairIndex(m_cards);
        if (n >= 3 && i >= 1) {
            moveToFront(static_cast<std::size_t>(i), 0);
            moveToFront(static_cast<std::size_t>(i) + 1, 1);
        }
        break;
    }
    case 2: {
        const int i = detail::firstPairIndex(m_cards);
        if (n < 5 || i < 0)
            break;
        const int second = detail::secondPairIndex(m_cards);
        const int j = second < 0 ? i : second;
        for (int p = 0; p < static_cast<int>(n); ++p) {
            const bool inPair = p == i || p == i + 1 || p == j || p == j + 1;
            if (!inPair && (p < i || p < j)) {
                moveToEnd(static_cast<std::size_t>(p));
                break;
            }
        }
        break;
    }
    case 3:
    case 6: {
        if (n < 4)
            break;
        for (std::size_t p = 0; p <= 2 && p + 2 < n; ++p) {
            if (cards[p] == -1 || cardRank(cards[p]) != cardRank(cards[p + 1]) ||
                cardRank(cards[p]) != cardRank(cards[p + 2]))
                continue;
            const int rank = cardRank(cards[p]);
            std::stable_partition(cards.begin(), cards.end(),
                                  [rank](int c) { return c != -1 && cardRank(c) == rank; });
            break;
        }
        break;
    }
    case 4:
    case 8:
        if (n != 0 && cardRank(cards.front()) == kAceRank && cards.back() != -1 &&
            cardRank(cards.back()) == m_evaluation->lowerRank())
            moveToEnd(0);
        break;
    case 7:
        if (n >= 5 && cards[0] != -1 && cards[1] != -1 && cardRank(cards[0]) != cardRank(cards[1]))
            moveToEnd(0);
        break;
    default: break;
    }
    return cards;
}

void CCombination::setCards(const std::vector<int>& codes, std::int32_t kind)
{
    const CGameParameters& p = evaluationParameters();
    const auto high = p.maxCardsInHighCombination();
    const auto low = p.maxCardsInLowCombination();
    if (codes.size() > cardLimit(*this)) {
        CStringUtf8 text("Combination size must be not more than ");
        text.appendUInt64(high);
        if (high != low)
            text.append(" for high combination or ").appendUInt64(low).append(" for low combination");
        throw vex::base::ELogicError(text);
    }
    // The given cards are sorted, then padded: an ace played low stays before the missing entries.
    std::array<int, 5> cards = {-1, -1, -1, -1, -1};
    std::copy(codes.begin(), codes.end(), cards.begin());
    detail::sortCards(*m_evaluation, cards, m_isLowHandEval, codes.size());
    m_cards = cards;
    m_kind = kind;
}

CStringUtf8 CCombination::toMnemonic() const
{
    const std::vector<int> cards = displayCards();
    if (m_kind == 0 && cards.empty())
        return CStringUtf8();
    CStringUtf8 text;
    text.append(characterOfKind(m_kind)).append(".");
    text.append(intListToText(std::vector<std::int32_t>(cards.begin(), cards.end())));
    text.append(".").append(gameTypeCharText(evaluationParameters().gameType));
    text.append(".").append(m_isLowHandEval ? "L" : "H");
    return text;
}

CCombination CCombination::fromMnemonic(const CStringUtf8& text)
{
    const std::string_view t = text.view();
    std::int32_t kind = 0;
    if (t.size() < 6 || t[1] != '.' || !kindOfCharacter(t[0], kind))
        return CCombination();

    // The rest is one word: leading white space skipped, ended by the next.
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    std::string_view word = t.substr(2);
    word.remove_prefix(std::min(word.find_first_not_of(kWhiteSpace), word.size()));
    word = word.substr(0, word.find_first_of(kWhiteSpace));

    std::int32_t gameType = 'H';
    bool isLow = false;
    const std::size_t dot = word.find('.');
    if (dot != std::string_view::npos && dot + 1 < word.size()) {
        gameType = static_cast<unsigned char>(word[dot + 1]);
        const std::size_t half = word.find('.', dot + 1);
        if (half != std::string_view::npos && half + 1 < word.size())
            isLow = word[half + 1] == 'L';
    }
    std::vector<std::int32_t> cards;
    const std::string_view cardPart = word.substr(0, dot);
    readIntList(CStringUtf8(cardPart.data(), cardPart.size()), cards);

    CCombination combination(CCombinationRules::defaults(gameType));
    combination.m_isLowHandEval = isLow;
    combination.setCards(std::vector<int>(cards.begin(), cards.end()), kind);
    return combination;
}

CStringUtf8 CCombination::description() const
{
    auto rank = [this](std::size_t i) { return static_cast<std::uint32_t>(cardRank(m_cards[i])); };
    const int first = detail::firstPairIndex(m_cards);
    const int second = detail::secondPairIndex(m_cards);
    auto pairPlural = [&](int index) {
        return index < 0 ? CStringUtf8() : cardRankNamePlural(rank(static_cast<std::size_t>(index)));
    };

    switch (m_kind) {
    case 1: return vex::base::format("a pair of %1", pairPlural(first));
    case 3: return vex::base::format("three of a kind, %1", pairPlural(first));
    case 7: return vex::base::format("four of a kind, %1", pairPlural(first));
    case 2:
        return vex::base::format("two pair, %1",
                                 vex::base::format("%1 and %2", pairPlural(first), pairPlural(second)));
    case 5: return vex::base::format("a flush, %1", vex::base::format("%1 high", cardRankName(rank(0))));
    case 6: {
        const std::size_t pair = rank(0) == rank(2) ? 3 : 0;
        return vex::base::format("a full house, %1", vex::base::format("%1 full of %2", cardRankNamePlural(rank(2)),
                                                                        cardRankNamePlural(rank(pair))));
    }
    case 4:
    case 8: {
        std::uint32_t high = rank(0);
        std::uint32_t low = rank(4);
        if (high == kAceRank && m_cards[4] != -1 && cardRank(m_cards[4]) == m_evaluation->lowerRank()) {
            high = rank(1);
            low = kAceRank;
        }
        const CStringUtf8 range = vex::base::format("%1 to %2", cardRankName(low), cardRankName(high));
        return vex::base::format(m_kind == 4 ? "a straight, %1" : "a straight flush, %1", range);
    }
    case 9: return CStringUtf8("a royal flush, ");
    default: break;
    }
    std::size_t i = 0;
    if (m_evaluation->isAceAlwaysLow(m_isLowHandEval) && m_cards[0] != -1)
        while (i + 1 < m_cards.size() && cardRank(m_cards[i]) == kAceRank && m_cards[i + 1] != -1)
            ++i;
    return vex::base::format("high card %1", m_cards[i] == -1 ? CStringUtf8("#") : cardRankName(rank(i)));
}

} // namespace Poker
