#include "protocol/cards/CardText.h"

#include "base/Exceptions.h"
#include "protocol/cards/CCardsSet.h"
#include "protocol/cards/CardCodes.h"

#include <array>
#include <charconv>
#include <string_view>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

constexpr std::array<const char*, 14> kRankSymbols = {"2", "3", "4", "5", "6", "7", "8",
                                                      "9", "10", "J", "Q", "K", "A", "Joker"};
constexpr std::array<const char*, 4> kSuitLetters = {"c", "d", "h", "s"};
constexpr std::array<const char*, 4> kSuitNames = {"clubs", "diamonds", "hearts", "spades"};
constexpr std::array<const char*, 13> kRankNames = {"Deuce", "Three", "Four", "Five", "Six",
                                                    "Seven", "Eight", "Nine", "Ten", "Jack",
                                                    "Queen", "King", "Ace"};

template <std::size_t N>
CStringUtf8 fromTable(const std::array<const char*, N>& table, std::uint32_t index)
{
    return index < N ? CStringUtf8(table[index]) : CStringUtf8();
}

CStringUtf8 joined(const std::vector<int>& codes, const char* separator)
{
    CStringUtf8 out;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i)
            out.append(separator);
        out.append(cardToText(codes[i]));
    }
    return out;
}

// A forward reader over a text: integers and single characters, blanks between items skipped.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : m_text(text) {}

    // A number that does not fit 32 bits cannot be read, like any other bad item.
    bool readInt(std::int32_t& value)
    {
        skipBlanks();
        const char* first = m_text.data() + m_pos;
        const char* last = m_text.data() + m_text.size();
        if (first != last && *first == '+')
            ++first;
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc())
            return false;
        m_pos = static_cast<std::size_t>(ptr - m_text.data());
        return true;
    }

    bool readChar(char& c)
    {
        skipBlanks();
        if (m_pos >= m_text.size())
            return false;
        c = m_text[m_pos++];
        return true;
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || (m_text[m_pos] >= 9 && m_text[m_pos] <= 13)))
            ++m_pos;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

CStringUtf8 cardRankSymbol(std::uint32_t rank) { return fromTable(kRankSymbols, rank); }
CStringUtf8 cardSuitLetter(std::uint32_t suit) { return fromTable(kSuitLetters, suit); }
CStringUtf8 cardSuitName(std::uint32_t suit) { return fromTable(kSuitNames, suit); }
CStringUtf8 cardRankName(std::uint32_t rank) { return fromTable(kRankNames, rank); }

CStringUtf8 cardRankNamePlural(std::uint32_t rank)
{
    CStringUtf8 name = cardRankName(rank);
    if (!name.empty())
        name.append(rank == 4 ? "es" : "s");
    return name;
}

CStringUtf8 cardToText(int code, bool masked)
{
    if (code == kHiddenCard)
        return CStringUtf8("##");
    if (masked)
        return CStringUtf8("**");
    if (cardRank(code) == kJokerRank)
        return CStringUtf8("Joker");
    CStringUtf8 out = cardRankSymbol(static_cast<std::uint32_t>(cardRank(code)));
    out.append(cardSuitLetter(static_cast<std::uint32_t>(cardSuit(code))));
    return out;
}

CStringUtf8 cardsToText(const std::vector<int>& codes)
{
    CStringUtf8 out("{");
    out.append(joined(codes, " "));
    out.append("}");
    return out;
}

CStringUtf8 cardsToSemicolonText(const std::vector<int>& codes) { return joined(codes, ";"); }

CStringUtf8 cardsSetToText(const CCardsSet& set, bool masked)
{
    CStringUtf8 out("{");
    const auto& cards = set.cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i)
            out.append(" ");
        out.append(cardToText(cards[i], masked));
    }
    if (set.hasChineseHands()) {
        out.append(" (f=").appendInt64(static_cast<std::int64_t>(set.cardGroupSize(0)));
        out.append(" m=").appendInt64(static_cast<std::int64_t>(set.cardGroupSize(1)));
        out.append(" b=").appendInt64(static_cast<std::int64_t>(set.cardGroupSize(2)));
        out.append(")");
    } else if (set.cardGroupCount() != 0) {
        out.append(" (");
        for (auto size : set.groupSizes())
            out.appendInt64(static_cast<std::int64_t>(size)).append(" ");
        out.append(")");
    }
    out.append("}");
    return out;
}

CStringUtf8 cardsSetToCodes(const CCardsSet& set)
{
    CStringUtf8 out;
    const auto& cards = set.cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i)
            out.append(";");
        out.appendInt64(cards[i]);
    }
    for (auto size : set.groupSizes())
        out.append("-").appendInt64(static_cast<std::int64_t>(size));
    for (int code : set.auxiliaryCards())
        out.append("*").appendInt64(code);
    return out;
}

CStringUtf8 intListToText(const std::vector<std::int32_t>& values)
{
    CStringUtf8 out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            out.append(";");
        out.appendInt64(values[i]);
    }
    return out;
}

int cardFromText(const CStringUtf8& text)
{
    const CStringUtf8 trimmed = text.trim();
    const std::string_view t = trimmed.view();
    if (t.empty())
        throw vex::base::ELogicError("Decode card error");
    if (t == "##")
        return kHiddenCard;
    if (t == "Joker")
        return kFirstJoker;
    int suit = -1;
    for (int s = 0; s < 4; ++s)
        if (t.back() == kSuitLetters[static_cast<std::size_t>(s)][0])
            suit = s;
    if (suit < 0)
        throw vex::base::ELogicError("Decode card suit error");
    const std::string_view rankText = t.substr(0, t.size() - 1);
    int rank = rankText == "T" ? 8 : -1;
    for (int r = 0; r < 13 && rank < 0; ++r)
        if (rankText == kRankSymbols[static_cast<std::size_t>(r)])
            rank = r;
    if (rank < 0)
        throw vex::base::ELogicError("Decode card value error");
    return makeCard(rank, suit);
}

void readCardsFromText(const CStringUtf8& text, CCardsSet& set)
{
    set.clear();
    std::string_view rest = text.view();
    while (true) {
        const std::size_t cut = rest.find(';');
        std::string piece;
        for (char c : rest.substr(0, cut))
            if (c != ' ')
                piece.push_back(c);
        if (!piece.empty())
            set.appendCards({cardFromText(CStringUtf8(piece.data(), piece.size()))});
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
}

void readCardsSetFromCodes(const CStringUtf8& text, CCardsSet& set)
{
    set.clear();
    NumberReader in(text.view());
    std::vector<int> cards;
    std::int32_t value = 0;
    char c = 0;
    auto finish = [&] {
        set.appendCards(cards);
    };
    while (in.readInt(value)) {
        cards.push_back(value);
        if (!in.readChar(c))
            break;
        bool stop = false;
        while (c == '-') {
            if (!in.readInt(value)) {
                stop = true;
                break;
            }
            // A negative group size is not a size: it counts as an empty group.
            set.appendGroup(value < 0 ? 0 : static_cast<std::uint64_t>(value));
            if (!in.readChar(c)) {
                stop = true;
                break;
            }
        }
        if (stop)
            break;
        if (c == '*') {
            finish();
            cards.clear();
            while (in.readInt(value)) {
                set.appendAuxiliaryCard(value);
                if (!in.readChar(c) || c != '*')
                    break;
            }
            return;
        }
    }
    finish();
}

void readIntList(const CStringUtf8& text, std::vector<std::int32_t>& values)
{
    values.clear();
    NumberReader in(text.view());
    std::int32_t value = 0;
    char c = 0;
    while (in.readInt(value)) {
        values.push_back(value);
        if (!in.readChar(c))
            break;
    }
}

} // namespace Poker
