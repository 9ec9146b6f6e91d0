#include "protocol/gamestates/CBaseSeat.h"

#include "protocol/cards/CardText.h"
#include "protocol/cards/CardsSetRead.h"
#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateWire.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/DefaultRun.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using S = CBaseSeat;
using F = rec::FieldsOf<S>;

void writeAttributes(const S& s, COutStream& out) { s.writeAttributes(out); }
void readAttributes(S& s, CInStream& in)
{
    // Nearly every seat carries none: a count byte of 0 onto an empty map changes nothing.
    if (in.available() != 0 && *in.cursor() == 0 && s.attributesEmpty() && s.m_order.empty()) {
        in.advance(1);
        return;
    }
    s.readAttributes(in);
}
std::uint64_t attributesSize(const S& s, std::uint32_t pv) { return s.attributesSize(pv); }

// A card set through its own read, called directly rather than through the virtual one: a
// seat has two and seats are read by the hundred. `none` empties the set where its gate is
// closed (the discarded cards of older versions).
template <CCardsSet S::*Member>
struct CardsField {
    static void write(const S& s, COutStream& out) { (s.*Member).write(out); }
    static void read(S& s, CInStream& in) { readCardsSet(s.*Member, in); }
    static std::uint64_t size(const S& s, std::uint32_t pv) { return (s.*Member).size(pv); }
    static void none(S& s) { s.*Member = CCardsSet(); }
    static constexpr rec::Field<S> field(const char* label, rec::Gate gate, void (*absent)(S&))
    {
        return F::custom<Member>(label, gate, &write, &read, &size, absent);
    }
};
using Cards = CardsField<&S::m_cards>;
using Discarded = CardsField<&S::m_discardedCards>;

// The aux number as a var-u32. Nearly every seat sends "none", all ones, whose five bytes
// would take the var-int's long path out of line: that exact form is matched in place.
struct AuxNumber : rec::VarU32 {
    static constexpr std::uint8_t kNoneOnWire[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    static void read(CInStream& in, std::uint32_t& value)
    {
        if (in.available() >= sizeof kNoneOnWire && std::memcmp(in.cursor(), kNoneOnWire, sizeof kNoneOnWire) == 0) {
            value = S::kNoAuxNumber;
            in.advance(sizeof kNoneOnWire);
            return;
        }
        rec::VarU32::read(in, value);
    }
};

// The flags, the cash and the bet, different in nearly every seat sent.
constexpr rec::Field<S> kHead[] = {
    F::field<&S::m_flags, rec::Raw>("flags"),
    F::field<&S::m_flags2, rec::Raw>("flags2"),
    F::field<&S::m_cashAmount, rec::Packed>("cash"),
    F::field<&S::m_betAmount, rec::Packed>("bet"),
};

using Run = rec::RunOf<S>;

// No ante, no points, no aux number and no time taken: most seats, taken in one test where
// the aux number travels (see DefaultRun.h).
constexpr rec::RunField<S> kQuiet[] = {
    Run::field<&S::m_anteAmount, rec::Packed, rec::zero>("ante", rec::always, {0}),
    Run::field<&S::m_points, rec::As<std::int16_t>, rec::zero>("points", rec::always, {0, 0}),
    Run::field<&S::m_auxNumber, AuxNumber, S::kNoAuxNumber, S::kNoAuxNumber>("auxNumber", rec::from(333),
                                                                            {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
    Run::field<&S::m_elapsedTurnSeconds, rec::As<std::uint16_t>, rec::zero>("elapsedTurnSeconds", rec::always,
                                                                            {0, 0}),
};
using Quiet = rec::DefaultRun<S, kQuiet>;

constexpr rec::Field<S> kLevelAndCards[] = {
    F::field<&S::m_lvl, rec::VarId>("lvl"),
    Cards::field("cards", rec::always, nullptr),
};

void emptyDiscarded(S& s) { s.m_discardedCards.clear(); }
void noAttributes(S& s) { s.clearAttributes(); }

// Everything after the cards: nearly every seat sends no discarded cards, no shared prize,
// no attributes and zeros, taken in one test where all of it travels.
constexpr rec::RunField<S> kTail[] = {
    Run::entry(Discarded::field("discardedCards", rec::from(191), &Discarded::none), &emptyDiscarded, {0, 0, 0}),
    Run::field<&S::m_sharedPrizeType, rec::U8, S::kNoSharedPrize, S::kNoSharedPrize>("sharedPrizeType",
                                                                                     rec::from(225), {'_'}),
    Run::entry(F::custom("attributes", rec::from(299), &writeAttributes, &readAttributes, &attributesSize),
               &noAttributes, {0}),
    Run::field<&S::m_numBanks, rec::VarU32, rec::zero, rec::zero>("numBanks", rec::from(364), {0}),
    Run::field<&S::m_cutDeckPosition, rec::U32, rec::zero, rec::zero>("cutDeckPosition", rec::from(474),
                                                                      {0, 0, 0, 0}),
    Run::field<&S::m_bountyAmount, rec::Packed, rec::zero, rec::zero>("bountyAmount", rec::from(528), {0}),
    Run::field<&S::m_squidBlockedEntryFee, rec::Packed, rec::zero, rec::zero>("squidBlockedEntryFee",
                                                                              rec::from(624), {0}),
    Run::field<&S::m_squidNumWins, rec::Raw, rec::zero, rec::zero>("squidNumWins", rec::from(624), {0, 0, 0, 0}),
    Run::field<&S::m_la, rec::Raw, rec::zero, rec::zero>("la", rec::from(655), {0, 0, 0, 0}),
};
// The empty discarded set is three zero counts from the auxiliary cards' version on.
using Tail = rec::DefaultRun<S, kTail, CCardsSet::kAuxiliaryCardsVersion>;

constexpr auto kFields = rec::joinFields<S>(kHead, Quiet::kFields, kLevelAndCards, Tail::kFields);
static_assert(rec::newestEdge<S>(kFields) == S::kNewestEdge, "kNewestEdge is the newest gate of the table");

// The letters of the text form, in their printed order.
struct FlagLetter {
    bool secondWord;
    std::uint32_t mask;
    char letter;
};
constexpr FlagLetter kFlagLetters[] = {
    {false, S::fAway, 'A'},
    {false, S::fInDeal, 'D'},
    {false, S::fHasBet, 'B'},
    {false, S::fBlindToComePosted, 'P'},
    {false, S::fReserved, 'R'},
    {false, S::fTmpDisconnected, 'T'},
    {false, S::fWaitingBB, 'W'},
    {false, S::fChatDisabled, 'X'},
    {false, S::fShouldConfirmPlaying, 'S'},
    {false, S::fPlayingConfirmed, 'C'},
    {false, S::fSharePrize, 'H'},
    {false, S::fPro, 'O'},
    {false, S::fExtraActionTimeApplied, 'I'},
    {false, S::fTimeActionUsed, 'U'},
    {false, S::fChinesePlayed, 'Y'},
    {false, S::fChineseFantasyLandMask, 'L'},
    {false, S::fChineseInDealFrozen, 'F'},
    {true, S::f2FastFolded, 'Z'},
    {true, S::f2ManualAway, 'a'},
    {true, S::f2PendingGetCash, 'p'},
    {true, S::f2PendingStandup, 's'},
    {true, S::f2ReadyForStandup, 'r'},
    {true, 0x800, 'n'},
    {true, S::f2LowCashToPlay, 'E'},
    {true, 0x40000, 'G'},
};

} // namespace

void CBaseSeat::reset()
{
    m_flags = m_flags2 = 0;
    m_cashAmount = m_betAmount = m_anteAmount = 0;
    m_points = 0;
    m_elapsedTurnSeconds = 0;
    m_numBanks = 0;
    m_bountyAmount = 0;
    m_squidNumWins = 0;
    m_squidBlockedEntryFee = 0;
    m_la = 0;
    m_auxNumber = kNoAuxNumber;
    m_sharedPrizeType = kNoSharedPrize;
    m_cards.clear();
    m_discardedCards.clear();
}

void CBaseSeat::restoreDefaults()
{
    CBaseSeat::reset();
    m_cards.setGroupingMode(CCardsSet::kNoGrouping);
    m_discardedCards.setGroupingMode(CCardsSet::kNoGrouping);
    m_lvl = 0;
    m_cutDeckPosition = 0;
    clearAttributes();
}

bool CBaseSeat::isInGame(bool ignoreAway, Funds minimumCash) const
{
    if (!isPlayerOn())
        return false;
    if (m_cashAmount < minimumCash && m_betAmount <= 0 && m_anteAmount <= 0 && m_cards.size() == 0)
        return false;
    if (m_flags & fWaitingBB)
        return false;
    if ((m_flags & fAway) && !ignoreAway && !(m_flags2 & f2PendingStandup))
        return false;
    return !(m_flags & fReserved);
}

bool CBaseSeat::isEmpty() const
{
    return !isPlayerOn() && (m_flags & ~std::uint32_t{fChanged}) == 0 && m_betAmount == 0 && m_cashAmount == 0 &&
           m_cards.size() == 0;
}

bool CBaseSeat::isCardsShown(bool requireInDeal) const
{
    if (requireInDeal && !isInDeal())
        return false;
    const auto& cards = m_cards.cards();
    return !cards.empty() && std::find(cards.begin(), cards.end(), -1) == cards.end();
}

void CBaseSeat::setFlag(std::uint32_t mask, bool on) noexcept
{
    m_flags = on ? (m_flags | mask) : (m_flags & ~mask);
    markChanged();
}

void CBaseSeat::setFlag2(std::uint32_t mask, bool on) noexcept
{
    m_flags2 = on ? (m_flags2 | mask) : (m_flags2 & ~mask);
    markChanged();
}

void CBaseSeat::addCard(int card)
{
    m_cards.appendCard(card);
    markChanged();
}

void CBaseSeat::setCard(std::size_t position, int card)
{
    if (position >= m_cards.size())
        throw std::out_of_range("invalid vector subscript");
    m_cards.replaceCard(position, card);
    markChanged();
}

void CBaseSeat::setCards(const CCardsSet& cards)
{
    m_cards = cards;
    markChanged();
}

void CBaseSeat::removeCardsAt(std::vector<std::size_t> positions)
{
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::size_t p = positions[i];
        if (p < m_cards.size())
            m_cards.removeCardAt(p);
        else
            continue;
        for (std::size_t j = i + 1; j < positions.size(); ++j)
            if (positions[j] > p)
                --positions[j];
    }
    markChanged();
}

void CBaseSeat::addCash(Funds amount)
{
    if (amount > 0)
        m_cashAmount += amount;
    markChanged();
}

void CBaseSeat::subtractCash(Funds amount)
{
    m_cashAmount -= amount;
    markChanged();
}

void CBaseSeat::moveCashToBet(Funds amount)
{
    const Funds moved = std::min(std::max<Funds>(amount, 0), m_cashAmount);
    m_cashAmount -= moved;
    m_betAmount += moved;
    markChanged();
}

void CBaseSeat::addBet(Funds amount)
{
    m_betAmount += amount;
    markChanged();
}

void CBaseSeat::subtractBet(Funds amount)
{
    m_betAmount -= std::min(m_betAmount, amount);
    markChanged();
}

void CBaseSeat::clearBet()
{
    m_betAmount = 0;
    markChanged();
}

void CBaseSeat::addAnte(Funds amount)
{
    m_anteAmount += amount;
    markChanged();
}

void CBaseSeat::clearAnte()
{
    m_anteAmount = 0;
    markChanged();
}

void CBaseSeat::write(COutStream& out) const
{
    rec::writeFields<S>(kFields, *this, out);
}

void CBaseSeat::read(CInStream& in)
{
    rec::readFieldsInline<S, kHead>(*this, in);
    Quiet::read(*this, in);
    rec::readFieldsInline<S, kLevelAndCards>(*this, in);
    Tail::read(*this, in);
}

std::uint64_t CBaseSeat::size(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<S>(kFields, *this, protocolVersion);
}

std::vector<std::uint32_t> CBaseSeat::versionEdges()
{
    return rec::gateEdges<S>(kFields);
}

CStringUtf8 CBaseSeat::toString(std::uint32_t pv) const
{
    CStringUtf8 out(160);
    out.append('[');
    for (const FlagLetter& f : kFlagLetters) {
        const std::uint32_t word = f.secondWord ? m_flags2 : m_flags;
        out.append((word & f.mask) != 0 ? f.letter : '_');
    }
    out.append(' ').append(m_lvl);
    out.append(' ').append(formatMoneyPadded(m_cashAmount, -1, 7));
    out.append(' ').append(formatMoneyPadded(m_betAmount, -1, 7));
    out.append(' ').append(gs::money(m_anteAmount));
    out.append(' ').append(cardsSetToText(m_cards));
    if (m_discardedCards.size() != 0)
        out.append(" *").append(cardsSetToText(m_discardedCards));
    out.append(' ');
    gs::appendCodeChar(out, m_sharedPrizeType);
    out.append(' ').append(m_points);
    if (m_auxNumber == kNoAuxNumber)
        out.append(" ?");
    else
        out.append(' ').append(m_auxNumber);
    out.append(' ').append(m_elapsedTurnSeconds);
    if (pv > 473)
        out.append(' ').append(m_cutDeckPosition);
    if (pv >= 528)
        out.append(" ba=").append(m_bountyAmount);
    if (pv >= 624)
        out.append(" sqbef=").append(m_squidBlockedEntryFee).append(" sqnm=").append(m_squidNumWins);
    if (pv > 654 && m_la != 0)
        out.append(" la=").append(m_la);
    out.append(']');
    return out;
}

bool CBaseSeat::baseFieldsEqual(const CBaseSeat& o) const
{
    return m_flags == o.m_flags && m_flags2 == o.m_flags2 && m_cashAmount == o.m_cashAmount &&
           m_betAmount == o.m_betAmount && m_anteAmount == o.m_anteAmount && m_points == o.m_points &&
           m_elapsedTurnSeconds == o.m_elapsedTurnSeconds && m_lvl == o.m_lvl && m_cards == o.m_cards &&
           m_discardedCards == o.m_discardedCards && m_sharedPrizeType == o.m_sharedPrizeType &&
           m_numBanks == o.m_numBanks && m_cutDeckPosition == o.m_cutDeckPosition && m_la == o.m_la &&
           m_bountyAmount == o.m_bountyAmount && m_squidNumWins == o.m_squidNumWins &&
           m_squidBlockedEntryFee == o.m_squidBlockedEntryFee && attributesEqual(o);
}

} // namespace Poker
