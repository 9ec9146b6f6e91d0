#include "protocol/gamestates/CClientGameStateBase.h"

#include "base/CDateTime.h"
#include "base/Clock.h"
#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/gamestates/GameStateWire.h"
#include "protocol/records/CAnimationEvent.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using B = CClientGameStateBase;
using F = rec::FieldsOf<B>;
// The seat list takes the count read; surviving seats read themselves in place, so that a
// seat received as unchanged keeps what it held.
struct SeatList : gs::ByteList<rec::Nested> {
    static void read(CInStream& in, ClientSeatList& seats) { seats.readSeats(readCount(in), in); }
};

// Below 432 the timers travel as whole seconds in 16 bits (the pause time signed) and the
// sit-out time, from 274, as a var-uint.
constexpr rec::Field<B> kFields[] = {
    F::field<&B::m_flags, rec::Raw>("flags"),
    F::field<&B::m_tableState, rec::I8>("tableState"),
    F::field<&B::m_gameType, rec::I8>("gameType"),
    F::field<&B::m_potType, rec::I8>("potType"),
    F::field<&B::m_SB, rec::Packed, rec::zero>("SB", rec::from(358)),
    F::field<&B::m_BB, rec::Packed, rec::zero>("BB", rec::from(358)),
    F::field<&B::m_ante, rec::Packed, rec::zero>("ante", rec::from(358)),
    F::field<&B::m_seats, SeatList>("seats"),
    F::field<&B::m_desk, rec::Nested>("desk"),
    F::field<&B::m_availableActions, gs::ReplacedSet<rec::I8, gs::ByteCount>>("availableActions"),
    F::field<&B::m_dealerIdx, rec::U8>("dealerIdx"),
    F::field<&B::m_activeIdx, rec::U8>("activeIdx"),
    F::field<&B::m_clientIdx, rec::U8>("clientIdx"),
    F::field<&B::m_playerEntryIdx, rec::U8>("playerEntryIdx"),
    F::field<&B::m_gameId, rec::Id>("gameId"),
    F::field<&B::m_tableId, rec::Id>("tableId"),
    F::field<&B::m_tournId, rec::Id>("tournId"),
    F::field<&B::m_tournLevel, rec::U8>("tournLevel"),
    F::field<&B::m_roundN, rec::U8>("roundN"),
    F::field<&B::m_tablePauseType, rec::I8>("tablePauseType"),
    F::field<&B::m_pausedSec, gs::DoubleAs<std::int16_t>>("pausedSec", rec::below(432)),
    F::field<&B::m_secPerMove, gs::DoubleAs<std::uint16_t>>("secPerMove", rec::below(432)),
    F::field<&B::m_secRemains, gs::DoubleAs<std::uint16_t>>("secRemains", rec::below(432)),
    F::field<&B::m_secTimeBank, gs::DoubleAs<std::uint16_t>>("secTimeBank", rec::below(432)),
    F::field<&B::m_secSitOut, gs::DoubleAsVarU32, rec::zero>("secSitOut", rec::between(274, 431)),
    F::field<&B::m_pausedSec, rec::Raw>("pausedSec", rec::from(432)),
    F::field<&B::m_secPerMove, rec::Raw>("secPerMove", rec::from(432)),
    F::field<&B::m_secRemains, rec::Raw>("secRemains", rec::from(432)),
    F::field<&B::m_secTimeBank, rec::Raw>("secTimeBank", rec::from(432)),
    F::field<&B::m_secSitOut, rec::Raw>("secSitOut", rec::from(432)),
    F::field<&B::m_seatRakes, gs::ByteList<rec::Packed>>("seatRakes"),
    F::field<&B::m_fastFoldRealTableId, rec::Id, rec::zero>("fastFoldRealTableId", rec::from(284)),
    F::field<&B::m_secFromStart, rec::Raw, rec::zero>("secFromStart", rec::from(297)),
    F::field<&B::m_secSeatTimeBank, gs::DoubleAs<std::uint32_t>, rec::zero>("secSeatTimeBank", rec::between(385, 431)),
    F::field<&B::m_secSeatTimeBank, rec::Raw>("secSeatTimeBank", rec::from(432)),
    F::field<&B::m_lastEvent, rec::Raw, rec::zero>("lastEvent", rec::from(433)),
    F::field<&B::m_pauseDurSec, rec::Raw, rec::zero>("pauseDurSec", rec::from(439)),
    F::field<&B::m_numberOfRaises, rec::U8, rec::zero>("numberOfRaises", rec::from(676)),
};

constexpr Funds B::*kActionAmounts[] = {&B::m_callFunds, &B::m_minRaiseFunds, &B::m_maxRaiseFunds, &B::m_stepFunds,
                                        &B::m_maxBet};

bool sameDouble(double a, double b)
{
    return a == b; // NaN is never equal
}

} // namespace

CClientGameStateBase::CClientGameStateBase(std::uint64_t seatCount)
    : m_seats(static_cast<std::size_t>(seatCount))
{
}

CClientGameStateBase::~CClientGameStateBase() = default;

CClientGameStateBase& CClientGameStateBase::operator=(const CClientGameStateBase& other)
{
    if (this == &other)
        return *this;
    Funds amounts[std::size(kActionAmounts)];
    for (std::size_t i = 0; i < std::size(kActionAmounts); ++i)
        amounts[i] = this->*kActionAmounts[i];
    CClientGameStateBase copy(other);
    *this = std::move(copy);
    for (std::size_t i = 0; i < std::size(kActionAmounts); ++i)
        this->*kActionAmounts[i] = amounts[i];
    return *this;
}

CClientGameStateBase& CClientGameStateBase::operator=(CClientGameStateBase&& other) noexcept = default;

void CClientGameStateBase::write(COutStream& out) const
{
    const OwnPart* own = ownPart();
    if (own != nullptr)
        own->check(*this, static_cast<std::uint32_t>(out.protocolVersion()));
    rec::writeFields<B>(kFields, *this, out);
    if (own != nullptr)
        own->write(*this, out);
}

void CClientGameStateBase::readBaseFields(CInStream& in)
{
    rec::readFieldsInline<B, kFields>(*this, in);
}

namespace {

// The text of the clock's current second, formatted once per second of this thread: states
// arrive many times a second. The text is formatted from the clock value the check used,
// so it always stands for the second the cache says it does.
class ReceiveTimeText {
public:
    const CStringUtf8& at(std::int64_t millis)
    {
        // Unsigned and wrapping: a clock set back lands far outside the second as well.
        if (!m_formatted || static_cast<std::uint64_t>(millis) - m_secondStart >= 1000)
            format(millis);
        return m_text;
    }

private:
    [[gnu::noinline]] void format(std::int64_t millis)
    {
        const std::int64_t intoSecond = millis % 1000 < 0 ? millis % 1000 + 1000 : millis % 1000;
        const std::int64_t second = millis / 1000 - (millis % 1000 < 0 ? 1 : 0);
        m_text = vex::base::CDateTime::fromTime(second);
        // Outside 1970..3000 that gives the null text, where the clock's own text is wanted.
        if (m_text == vex::base::CDateTime::nullDateTime())
            m_text = vex::base::utcNowAsString();
        m_secondStart = static_cast<std::uint64_t>(millis) - static_cast<std::uint64_t>(intoSecond);
        m_formatted = true;
    }

    bool m_formatted = false;
    std::uint64_t m_secondStart = 0;
    CStringUtf8 m_text;
};

} // namespace

void CClientGameStateBase::stampReceiveTime()
{
    // One per thread: states are decoded on several threads at once.
    thread_local ReceiveTimeText text;
    m_receiveTime = text.at(vex::base::utcNowMillis());
}

void CClientGameStateBase::read(CInStream& in)
{
    readBaseFields(in);
    if (const OwnPart* own = ownPart())
        own->read(*this, in);
    stampReceiveTime();
}

void CClientGameStateBase::read(CInStream& in, const CStringUtf8& mode)
{
    const OwnPart* own = ownPart();
    if (own != nullptr && mode == "skipBase")
        own->read(*this, in);
    else
        read(in);
}

std::uint64_t CClientGameStateBase::size(std::uint32_t protocolVersion) const
{
    const OwnPart* own = ownPart();
    return rec::sizeFields<B>(kFields, *this, protocolVersion) + (own != nullptr ? own->size(*this, protocolVersion) : 0);
}

std::vector<std::uint32_t> CClientGameStateBase::versionEdges()
{
    return rec::gateEdges<B>(kFields);
}

std::unique_ptr<CClientGameStateBase> CClientGameStateBase::clone() const
{
    return std::make_unique<CClientGameStateBase>(*this);
}

const CClientSeat& CClientGameStateBase::clientSeatOrEmpty() const
{
    static const CClientSeat empty;
    return m_clientIdx < m_seats.size() ? m_seats[static_cast<std::size_t>(m_clientIdx)] : empty;
}

void CClientGameStateBase::takeUnchangedSeatsFrom(const CClientGameStateBase& previous)
{
    m_seats.shareSeatsWithPlayerId(CClientSeat::kUnchangedPlayerId, previous.m_seats);
}

void CClientGameStateBase::clearPot()
{
    m_desk.m_pot = 0;
}

bool CClientGameStateBase::equals(const CClientGameStateBase& o) const
{
    if (m_tableState != o.m_tableState || m_gameType != o.m_gameType || m_potType != o.m_potType || m_SB != o.m_SB ||
        m_BB != o.m_BB || m_ante != o.m_ante || m_availableActions != o.m_availableActions ||
        m_dealerIdx != o.m_dealerIdx || m_activeIdx != o.m_activeIdx || m_clientIdx != o.m_clientIdx ||
        m_playerEntryIdx != o.m_playerEntryIdx || m_gameId != o.m_gameId || m_tableId != o.m_tableId ||
        m_tournId != o.m_tournId || m_tournLevel != o.m_tournLevel || m_roundN != o.m_roundN ||
        m_numberOfRaises != o.m_numberOfRaises || m_tablePauseType != o.m_tablePauseType)
        return false;
    if (!sameDouble(m_pausedSec, o.m_pausedSec) || !sameDouble(m_pauseDurSec, o.m_pauseDurSec) ||
        !sameDouble(m_secPerMove, o.m_secPerMove) || !sameDouble(m_secRemains, o.m_secRemains) ||
        !sameDouble(m_secTimeBank, o.m_secTimeBank))
        return false;
    for (auto amount : kActionAmounts)
        if (this->*amount != o.*amount)
            return false;
    return m_flags == o.m_flags && m_seatRakes == o.m_seatRakes && m_desk == o.m_desk &&
           m_seats.size() == o.m_seats.size() && sameDouble(m_secSeatTimeBank, o.m_secSeatTimeBank) &&
           m_seats == o.m_seats;
}

bool CClientGameStateBase::checkSeatChange(std::int32_t& kind, std::uint64_t fromIdx, std::uint64_t toIdx,
                                           std::uint64_t playerId) const
{
    if (fromIdx == toIdx)
        return false;
    if (fromIdx == kNoSeat && gs::at(m_seats, toIdx).m_playerId == playerId)
        return false;
    switch (kind) {
    case 0:
        return false;
    case 2:
        return fromIdx == kNoSeat;
    default:
        return true;
    }
}

std::uint32_t CClientGameStateBase::occupiedSeatsCount() const
{
    return static_cast<std::uint32_t>(
        std::count_if(m_seats.begin(), m_seats.end(), [](const CClientSeat& s) { return s.isPlayerOn(); }));
}

std::uint64_t CClientGameStateBase::inDealSeatsCount() const
{
    return static_cast<std::uint64_t>(
        std::count_if(m_seats.begin(), m_seats.end(), [](const CClientSeat& s) { return s.isInDeal(); }));
}

std::uint32_t CClientGameStateBase::allInSeatsCount(Funds threshold) const
{
    return static_cast<std::uint32_t>(std::count_if(m_seats.begin(), m_seats.end(), [&](const CClientSeat& s) {
        return s.isAllIn() || (s.isInDeal() && s.m_cashAmount < threshold);
    }));
}

std::uint64_t CClientGameStateBase::sharePrizeSeatsCount() const
{
    return static_cast<std::uint64_t>(std::count_if(m_seats.begin(), m_seats.end(), [](const CClientSeat& s) {
        return s.isPlayerOn() && (s.m_flags & CBaseSeat::fSharePrize) != 0;
    }));
}

Funds CClientGameStateBase::maxCash() const
{
    Funds best = std::numeric_limits<Funds>::min();
    for (const auto& s : m_seats)
        if (s.isPlayerOn())
            best = std::max(best, s.m_cashAmount);
    return best == std::numeric_limits<Funds>::min() ? 0 : best;
}

Funds CClientGameStateBase::minCash() const
{
    Funds least = std::numeric_limits<Funds>::max();
    for (const auto& s : m_seats)
        if (s.isPlayerOn())
            least = std::min(least, s.m_cashAmount);
    return least == std::numeric_limits<Funds>::max() ? 0 : least;
}

std::uint64_t CClientGameStateBase::minCardsInDeal() const
{
    // A hand of 14 cards or more counts as none.
    constexpr std::uint64_t kNone = 14;
    std::uint64_t least = kNone;
    for (const auto& s : m_seats)
        if (s.isInDeal() && !(s.m_flags & CBaseSeat::fChineseInDealFrozen))
            least = std::min<std::uint64_t>(least, s.m_cards.size());
    return least >= kNone ? 0 : least;
}

std::uint64_t CClientGameStateBase::seatIndexOfPlayer(std::uint64_t playerId) const
{
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        if (m_seats[i].m_playerId == playerId)
            return i;
    return kNoSeat;
}

Funds CClientGameStateBase::seatRakeOfPlayer(const CClientSeat& seat) const
{
    const std::uint64_t index = seatIndexOfPlayer(seat.m_playerId);
    return index < m_seatRakes.size() ? m_seatRakes[static_cast<std::size_t>(index)] : 0;
}

void CClientGameStateBase::resetActiveSeat()
{
    m_activeIdx = kNoSeat;
    m_secPerMove = m_secRemains = m_secTimeBank = 0;
    m_availableActions.clear();
}

void CClientGameStateBase::leaveClientSeat()
{
    if (m_clientIdx == kNoSeat)
        return;
    if (m_clientIdx == m_activeIdx)
        resetActiveSeat();
    m_clientIdx = kNoSeat;
}

void CClientGameStateBase::clearBoard()
{
    const bool rakeHandle = m_desk.m_rakeHandle;
    m_desk.clearCards();
    m_desk.m_pot = m_desk.m_rake = m_desk.m_accumulatedAnte = m_desk.m_bpam = 0;
    m_desk.m_rakeHandle = rakeHandle;
}

void CClientGameStateBase::clearSeatCards()
{
    for (auto& s : m_seats)
        s.setCards(CCardsSet());
}

void CClientGameStateBase::startTimeBank()
{
    if (m_secTimeBank > 0 && m_activeIdx != kNoSeat) {
        m_secPerMove = m_secRemains = m_secTimeBank;
        m_secTimeBank = 0;
        m_lastEvent = vex::base::CDateTime::nowSeconds();
    }
}

CStringUtf8 CClientGameStateBase::actionAmountsText() const
{
    CStringUtf8 out(128);
    out.append("callFunds=").append(gs::money(m_callFunds));
    out.append("   minRaiseFunds=").append(gs::money(m_minRaiseFunds));
    out.append("   maxRaiseFunds=").append(gs::money(m_maxRaiseFunds));
    out.append("   stepFunds=").append(gs::money(m_stepFunds));
    out.append("   maxBet=").append(gs::money(m_maxBet)).append('\n');
    return out;
}

void CClientGameStateBase::readActionAmounts(CInStream& in, std::uint32_t sinceVersion)
{
    for (auto amount : kActionAmounts) {
        if (in.atLeast(sinceVersion))
            rec::Packed::read(in, this->*amount);
        else
            this->*amount = 0;
    }
}

void CClientGameStateBase::writeActionAmounts(COutStream& out, std::uint32_t sinceVersion) const
{
    if (!out.atLeast(sinceVersion))
        return;
    for (auto amount : kActionAmounts)
        rec::Packed::write(out, this->*amount);
}

std::uint64_t CClientGameStateBase::actionAmountsSize() const
{
    std::uint64_t total = 0;
    for (auto amount : kActionAmounts)
        total += rec::Packed::size(this->*amount, 0);
    return total;
}

// --- text form ---------------------------------------------------------------------------------

void CClientGameStateBase::appendSeatLines(CStringUtf8& out, std::uint32_t pv) const
{
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        out.append("  ").append(i).append(". ").append(m_seats[i].toString(pv)).append('\n');
}

void CClientGameStateBase::appendAvailableActions(CStringUtf8& out) const
{
    out.append("Available[");
    for (std::int32_t action : m_availableActions)
        out.append(gs::playerActionKey(action)).append(' ');
    out.append("] )");
}

void CClientGameStateBase::appendSeatRakes(CStringUtf8& out) const
{
    out.append("Seat rakes [ ");
    for (Funds rake : m_seatRakes)
        out.append(gs::money(rake)).append(' ');
    out.append("]\n");
}

void CClientGameStateBase::appendPauseLine(CStringUtf8& out, const char* sitOutTag, bool withSeatTimeBank) const
{
    out.append("tablePauseType=").append(m_tablePauseType);
    const std::pair<const char*, double> timers[] = {{"   pausedSec=", m_pausedSec},
                                                     {"   pauseDurSec=", m_pauseDurSec},
                                                     {"   secPerMove=", m_secPerMove},
                                                     {"   secRemains=", m_secRemains},
                                                     {"   secTimeBank=", m_secTimeBank}};
    for (const auto& [tag, value] : timers) {
        out.append(tag);
        gs::appendDouble(out, value);
    }
    if (sitOutTag != nullptr) {
        out.append(sitOutTag);
        gs::appendDouble(out, m_secSitOut);
    }
    if (withSeatTimeBank) {
        out.append("   secSeatTimeBank=");
        gs::appendDouble(out, m_secSeatTimeBank);
    }
}

void CClientGameStateBase::appendFlags(CStringUtf8& out, bool withJ) const
{
    out.append("Flags=[").append((m_flags & tfA) ? 'A' : '_').append((m_flags & tfF) ? 'F' : '_');
    if (withJ)
        out.append((m_flags & tfJ) ? 'J' : '_');
    out.append(']');
}

CStringUtf8 CClientGameStateBase::toString(std::uint32_t pv) const
{
    CStringUtf8 out(1024);
    out.append("CClientGameStateBase( tableState=").append(m_tableState);
    out.append(" gameType=").append(gs::gameTypeKey(m_gameType));
    out.append(" potType=").append(gs::potTypeKey(m_potType));
    out.append(" SB=").append(m_SB).append(" BB=").append(m_BB).append(" ante=").append(m_ante);
    out.append(" secFromStart=");
    gs::appendDouble(out, m_secFromStart);
    out.append('\n');
    appendSeatLines(out, pv);
    out.append(m_desk.toString(pv)).append('\n');
    appendAvailableActions(out);
    out.append('\n');
    out.append("dealerIdx=").append(m_dealerIdx).append("   activeIdx=").append(m_activeIdx);
    out.append("   clientIdx=").append(m_clientIdx).append("   playerEntryIdx=").append(m_playerEntryIdx).append('\n');
    out.append("gameId=").append(m_gameId).append("   tableId=").append(m_tableId);
    out.append("   tournId=").append(m_tournId).append("   fastFoldRealTableId=").append(m_fastFoldRealTableId);
    out.append('\n');
    out.append("tournLevel=").append(m_tournLevel).append("   roundN=").append(m_roundN).append('\n');
    out.append("numberOfRaises=").append(m_numberOfRaises).append('\n');
    appendPauseLine(out, "   secSitOut=", true);
    out.append('\n');
    appendFlags(out, true);
    out.append('\n');
    if (!m_seatRakes.empty()) {
        out.append('\n');
        appendSeatRakes(out);
    }
    return out;
}

} // namespace Poker
