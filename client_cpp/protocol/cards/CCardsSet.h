#pragma once

#include "protocol/serialization/ISerializable.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Poker {

class CGameParameters;

// The cards of one holder (a seat's hand, a dealt deck, stored cards) with an optional division
// into groups: the three rows of a Chinese hand or a rummy player's free groups. Group n holds
// groupSizes[n] cards that follow the cards of groups 0..n-1; cards after the last group are
// ungrouped. Every query stops at the end of the card list, whatever the sizes claim.
// On the wire every count is one byte, so a set sent holds at most 255 cards, groups and
// auxiliary cards; a larger one is refused before anything is written.
class CCardsSet : public ISerializable {
public:
    using CardList = std::vector<int>;
    using CardWithIndex = std::pair<int, std::size_t>; // {card code, position in cards}
    using CardsWithIndices = std::vector<CardWithIndex>;

    enum GroupingMode : std::int32_t { kNoGrouping = 0, kChineseHands = 1, kFreeGroups = 2 };

    CCardsSet() = default;
    explicit CCardsSet(CardList cards);
    ~CCardsSet() override = default;
    CCardsSet(const CCardsSet&) = default;
    CCardsSet& operator=(const CCardsSet& other)
    {
        assignList(m_cards, other.m_cards);
        assignList(m_auxiliaryCards, other.m_auxiliaryCards);
        m_groupingMode = other.m_groupingMode;
        assignList(m_groupSizes, other.m_groupSizes);
        return *this;
    }
    CCardsSet(CCardsSet&&) noexcept = default;
    CCardsSet& operator=(CCardsSet&&) noexcept = default;

    // --- protocol record (auxiliary cards from protocol 567) ---------------------------------
    static constexpr std::uint32_t kAuxiliaryCardsVersion = 567;
    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    // An empty set, as most are sent (a seat's discarded cards nearly always), read in place;
    // false, with nothing read, for any other. Defined in CardsSetRead.h for the readers of
    // many sets.
    inline bool readIfEmpty(CInStream& in) noexcept;
    // read for a set that readIfEmpty refused.
    void readNonEmpty(CInStream& in);
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;

    // Compares the cards and the group sizes; auxiliary cards and mode do not count.
    friend bool operator==(const CCardsSet& a, const CCardsSet& b)
    {
        return a.m_cards == b.m_cards && a.m_groupSizes == b.m_groupSizes;
    }

    const CardList& cards() const noexcept { return m_cards; }
    const std::vector<std::uint64_t>& groupSizes() const noexcept { return m_groupSizes; }
    std::int32_t groupingMode() const noexcept { return m_groupingMode; }
    CardList auxiliaryCards() const { return m_auxiliaryCards; }
    std::size_t size() const noexcept { return m_cards.size(); }

    // --- whole-set operations -----------------------------------------------------------
    void setCards(CardList cards);
    void appendCards(const CardList& cards);
    // appendCards of one card, without a list to hold it.
    void appendCard(int code);
    // The card at `position` becomes `code`; as with setCards, the groups and auxiliary
    // cards are dropped. std::out_of_range when there is no card there.
    void replaceCard(std::size_t position, int code);
    void resizeCards(std::size_t count, int code);
    void insertCards(std::size_t position, std::size_t count, int code);
    std::size_t removeCardAt(std::size_t position);
    // In line: a seat read with no discarded cards empties them this way.
    void clear() noexcept
    {
        m_cards.clear();
        m_groupSizes.clear();
        m_auxiliaryCards.clear();
    }
    void appendAuxiliaryCard(int code);
    bool hasShownCards() const;

    // --- grouping ------------------------------------------------------------------------
    void setGroupingMode(std::int32_t mode)
    {
        m_groupingMode = mode;
        if (mode == kNoGrouping)
            m_groupSizes.clear();
        else if (mode == kChineseHands)
            m_groupSizes.resize(3, 0);
    }
    void appendGroup(std::uint64_t size);
    void setGroupSize(std::size_t index, std::uint64_t size);
    void setChineseHandSize(std::size_t index, std::uint64_t size);
    void removeEmptyGroups();
    void splitByIndices(const std::vector<std::int32_t>& indices);
    // Whether one more group may be made under these game rules (any type with
    // isChineseFamilyGame() and isRummyFamilyGame(): the cards sit below the game rules).
    template <class GameRules>
    bool canAddNewGroup(const GameRules& gameParameters) const
    {
        return canAddNewGroup(gameParameters.isChineseFamilyGame(), gameParameters.isRummyFamilyGame());
    }
    bool canAddNewGroup(bool chineseFamily, bool rummyFamily) const;

    // --- group queries -------------------------------------------------------------------
    std::size_t cardGroupCount() const noexcept { return m_groupSizes.size(); }
    std::uint64_t cardsInGroupsTotalCount() const;
    std::uint64_t chineseHandCardsTotalCnt() const;
    bool hasChineseHands() const;
    std::uint64_t cardGroupSize(std::size_t n) const;
    std::uint64_t chineseFrontHandCardsCnt() const { return cardGroupSize(0); }
    std::uint64_t chineseMiddleHandCardsCnt() const { return cardGroupSize(1); }
    std::uint64_t chineseBackHandCardsCnt() const { return cardGroupSize(2); }
    std::uint64_t groupSize(std::size_t n) const;
    std::size_t groupIndexOfCard(std::size_t position) const;
    CardList groupCards(std::size_t n) const;
    CardList groupCards(int n) const;
    CardsWithIndices groupCardsWithIndices(std::size_t n) const;
    CardsWithIndices groupCardsWithIndices(int n) const;
    CardsWithIndices allCardsWithIndices() const;
    CardsWithIndices shownCardsWithIndices() const;
    CardsWithIndices hiddenCardsWithIndices() const;
    CardList undistributedCards() const;
    CardsWithIndices undistributedCardsWithIndices() const;
    CardList ungroupedCardCodes() const;
    CardsWithIndices ungroupedCards() const;

protected:
    // Position of the first card of group n (saturated, at most the card count).
    std::size_t groupStart(std::size_t n) const noexcept;
    // [first, last) of the cards of group n, clamped to the card list.
    std::pair<std::size_t, std::size_t> groupRange(std::size_t n) const noexcept;
    CardsWithIndices withIndices(std::size_t first, std::size_t last) const;
    CardList codes(std::size_t first, std::size_t last) const;

    // Seats are copied by the hundred and most of their lists are empty: emptying a list
    // costs less than the vector's own assignment.
    template <class List>
    static void assignList(List& to, const List& from)
    {
        if (from.empty())
            to.clear();
        else
            to = from;
    }

    CardList m_cards;
    CardList m_auxiliaryCards;
    std::int32_t m_groupingMode = kNoGrouping;
    std::vector<std::uint64_t> m_groupSizes;
};

} // namespace Poker
