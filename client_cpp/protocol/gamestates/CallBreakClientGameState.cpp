#include "protocol/gamestates/CallBreakClientGameState.h"

#include "protocol/cards/CardText.h"
#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/gamestates/GameStateWire.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/serialization/RecordHolderMakers.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using C = CallBreakClientGameState;
using F = rec::FieldsOf<C>;

// A trick entry: seat and card, one byte each (the card read back zero-extended).
using TrickCardCodec = gs::Members<gs::Member<&C::TrickCard::seat, rec::U8>, gs::Member<&C::TrickCard::card, rec::U8>>;

// A bid entry: seat and bid in one byte each, the third value in 4 bytes.
using SeatBidCodec = gs::Members<gs::Member<&C::SeatBid::seat, rec::U8>, gs::Member<&C::SeatBid::bid, rec::U8>,
                                 gs::Member<&C::SeatBid::value, rec::Raw>>;

// The results record appends what it reads; the state holds exactly what the message says.
void readResults(C& c, CInStream& in)
{
    c.m_results = CallBreakGameResults();
    c.m_results.read(in);
}
void writeResults(const C& c, COutStream& out) { c.m_results.write(out); }
std::uint64_t resultsSize(const C& c, std::uint32_t pv) { return c.m_results.size(pv); }

constexpr rec::Field<C> kFields[] = {
    F::field<&C::m_callBreakTableState, rec::I8>("callBreakTableState"),
    F::custom("results", rec::always, &writeResults, &readResults, &resultsSize),
    F::field<&C::m_sharedPrizes, gs::ByteList<rec::Packed>>("sharedPrizes"),
    F::field<&C::m_suitableCards, rec::Nested>("suitableCards"),
    F::field<&C::m_currentTrick, gs::ByteList<TrickCardCodec>>("currentTrick"),
    F::field<&C::m_seatsBids, gs::ByteList<SeatBidCodec>>("seatsBids"),
    F::field<&C::m_bestSeatIdxSoFar, rec::U8>("bestSeatIdxSoFar"),
};

} // namespace

const CClientGameStateBase::OwnPart* CallBreakClientGameState::ownPart() const
{
    return &gs::OwnPartOf<C, kFields>::kPart;
}

std::unique_ptr<CClientGameStateBase> CallBreakClientGameState::clone() const
{
    return std::make_unique<CallBreakClientGameState>(*this);
}

void CallBreakClientGameState::checkEvent(const Events& events, std::size_t index,
                                          const CClientGameStateBase& target) const
{
    if (index >= events.size())
        return;
    (void)eventSeatIndex(events[index]);
    (void)dynamic_cast<const CallBreakClientGameState&>(target);
}

void CallBreakClientGameState::applyEventBegin(const Events& events, std::size_t index,
                                               const CClientGameStateBase& target, bool combined, bool immediate)
{
    checkEvent(events, index, target);
    CClientGameStateBase::applyEventBegin(events, index, target, combined, immediate);
}

void CallBreakClientGameState::applyEventEnd(const Events& events, std::size_t index,
                                             const CClientGameStateBase& target, bool combined, bool immediate)
{
    checkEvent(events, index, target);
    CClientGameStateBase::applyEventEnd(events, index, target, combined, immediate);
}

CStringUtf8 CallBreakClientGameState::toString(std::uint32_t pv) const
{
    CStringUtf8 out(1024);
    out.append("CallBreakClientGameState( tableState=").append(m_callBreakTableState);
    out.append(" gameType=").append(gs::gameTypeKey(m_gameType)).append(" secFromStart=");
    gs::appendDouble(out, m_secFromStart);
    out.append('\n');
    appendSeatLines(out, pv);
    appendAvailableActions(out);
    out.append('\n');
    out.append("dealerIdx=").append(m_dealerIdx).append("   activeIdx=").append(m_activeIdx);
    out.append("   clientIdx=").append(m_clientIdx).append("   playerEntryIdx=").append(m_playerEntryIdx);
    out.append("   bestSeatIdxSoFar=").append(m_bestSeatIdxSoFar).append('\n');
    out.append("gameId=").append(m_gameId).append("   tableId=").append(m_tableId);
    out.append("   tournId=").append(m_tournId).append('\n');
    out.append("tournLevel=").append(m_tournLevel).append("   roundN=").append(m_roundN).append('\n');
    appendPauseLine(out, "   secSitout=", false);
    out.append('\n');
    appendFlags(out, false);
    out.append('\n');
    if (!m_seatRakes.empty())
        appendSeatRakes(out);
    if (!m_sharedPrizes.empty()) {
        out.append("Shared prizes [");
        gs::appendEach(out, m_sharedPrizes, " ", [](CStringUtf8& o, Funds p) { o.append(p); });
        out.append("]\n");
    }
    if (!m_results.isEmpty())
        out.append("Hand results [\n    ").append(m_results.toString(pv)).append("\n]\n");
    out.append("SuitableCards=[").append(cardsSetToText(m_suitableCards)).append("]\n");
    out.append("CurrentTrick=[");
    for (const auto& t : m_currentTrick)
        out.append('{').append(t.seat).append(',').append(t.card).append('}');
    out.append(']');
    if (!m_seatsBids.empty()) {
        out.append("SeatsBids=[");
        for (const auto& b : m_seatsBids)
            out.append('{').append(b.seat).append(',').append(b.bid).append(',').append(b.value).append('}');
        out.append(']');
    }
    return out;
}

template struct OneHolderMaker<CallBreakClientGameState>;

} // namespace Poker
