#include "protocol/gamestates/CRummyClientGameState.h"

#include "base/CDateTime.h"
#include "protocol/cards/CardText.h"
#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/gamestates/GameStateWire.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/serialization/RecordHolderMakers.h"

#include <algorithm>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using R = CRummyClientGameState;
using F = rec::FieldsOf<R>;

// An open-deck entry: the card as a signed byte, the seat as a byte.
using OpenDeckEntryCodec = gs::Members<gs::Member<&R::OpenDeckEntry::card, rec::I8>, gs::Member<&R::OpenDeckEntry::seat, rec::U8>>;

constexpr rec::Field<R> kFields[] = {
    F::field<&R::m_rummyTableState, rec::I8>("rummyTableState"),
    F::field<&R::m_wildJoker, rec::I8>("wildJoker"),
    F::field<&R::m_finishSlot, rec::I8>("finishSlot"),
    F::field<&R::m_openDeck, gs::ByteList<OpenDeckEntryCodec>>("openDeck"),
    F::field<&R::m_batchHandsCount, rec::U8>("batchHandsCount"),
    F::field<&R::m_batchHandNumber, rec::U8>("batchHandNumber"),
    F::field<&R::m_handResults, gs::ByteList<rec::Nested>>("handResults"),
    F::field<&R::m_finishSeat, rec::U8>("finishSeat"),
    F::field<&R::m_sharedPrizes, gs::ByteList<rec::Packed>>("sharedPrizes"),
    F::field<&R::m_seatsAtBatchStart, gs::ReplacedMap<rec::U8, rec::Text, gs::ByteCount>>("seatsAtBatchStart"),
    F::field<&R::m_closedDeck, rec::VarU32, rec::zero>("closedDeck", rec::from(493)),
};

} // namespace

const CClientGameStateBase::OwnPart* CRummyClientGameState::ownPart() const
{
    return &gs::OwnPartOf<R, kFields>::kPart;
}

std::vector<std::uint32_t> CRummyClientGameState::versionEdges()
{
    std::vector<std::uint32_t> edges = CClientGameStateBase::versionEdges();
    edges.push_back(493);
    std::sort(edges.begin(), edges.end());
    return edges;
}

std::unique_ptr<CClientGameStateBase> CRummyClientGameState::clone() const
{
    return std::make_unique<CRummyClientGameState>(*this);
}

void CRummyClientGameState::mergeHandResults(const std::vector<CRummyHandResults>& results)
{
    for (auto& own : m_handResults) {
        if (own.chs != 2)
            continue;
        for (const auto& given : results) {
            if (given.handNumber != own.handNumber)
                continue;
            own.chs = given.chs;
            own.wildJoker = given.wildJoker;
            own.seatResults = given.seatResults;
        }
    }
}

CStringUtf8 CRummyClientGameState::toString(std::uint32_t pv) const
{
    CStringUtf8 out(1024);
    out.append("CRummyClientGameState( tableState=").append(m_rummyTableState);
    out.append(" gameType=").append(gs::gameTypeKey(m_gameType)).append(" secFromStart=");
    gs::appendDouble(out, m_secFromStart);
    out.append('\n');
    appendSeatLines(out, pv);
    appendAvailableActions(out);
    out.append('\n');
    out.append("dealerIdx=").append(m_dealerIdx).append("   activeIdx=").append(m_activeIdx);
    out.append("   clientIdx=").append(m_clientIdx).append("   playerEntryIdx=").append(m_playerEntryIdx).append('\n');
    out.append("wildJoker=").append(cardToText(m_wildJoker)).append("   finishSlot=").append(cardToText(m_finishSlot));
    out.append("   finishSeat=").append(m_finishSeat).append("   closedDeck=").append(m_closedDeck);
    out.append("   openDeck=[");
    for (const auto& e : m_openDeck)
        out.append("( ").append(e.seat).append(" : ").append(cardToText(e.card)).append(" )");
    out.append("]\n");
    out.append("gameId=").append(m_gameId).append("   tableId=").append(m_tableId);
    out.append("   tournId=").append(m_tournId).append('\n');
    out.append("tournLevel=").append(m_tournLevel).append("   roundN=").append(m_roundN);
    out.append("   batch=").append(m_batchHandNumber).append('/').append(m_batchHandsCount).append('\n');
    appendPauseLine(out, "   secSitout=", false);
    out.append("   lastEvent=").append(vex::base::CDateTime::fromSeconds(m_lastEvent)).append('\n');
    appendFlags(out, false);
    out.append('\n');
    if (!m_seatRakes.empty())
        appendSeatRakes(out);
    if (!m_sharedPrizes.empty()) {
        out.append("Shared prizes [");
        gs::appendEach(out, m_sharedPrizes, " ", [](CStringUtf8& o, Funds p) { o.append(p); });
        out.append("]\n");
    }
    if (!m_handResults.empty()) {
        out.append("Hand results [\n");
        for (const auto& r : m_handResults)
            out.append("    ").append(r.toString(pv)).append('\n');
        out.append("]\n");
    }
    if (!m_seatsAtBatchStart.empty()) {
        out.append("seatsAtBatchStart={");
        for (const auto& [seat, nick] : m_seatsAtBatchStart)
            out.append(" [").append(seat).append("] ").append(nick);
        out.append("}\n");
    }
    return out;
}

// --- event application ---------------------------------------------------------------------------

void CRummyClientGameState::takeCardsFromTarget(const CAnimationEvent& e, const CRummyClientGameState& t)
{
    if (e.m_seatIndex == kNoSeat)
        return;
    const std::uint64_t i = eventSeatIndex(e);
    seatAt(i).setCards(gs::at(t.m_seats, i).m_cards);
}

void CRummyClientGameState::discardFinishSlot(const CRummyClientGameState& t)
{
    std::int32_t card = m_finishSlot;
    if (card == -1) {
        // The card went to the open deck of the target: the finishing seat's first new entry.
        for (std::size_t k = m_openDeck.size(); k < t.m_openDeck.size(); ++k)
            if (t.m_openDeck[k].seat == m_finishSeat) {
                card = t.m_openDeck[k].card;
                break;
            }
    }
    m_openDeck.push_back({card, m_finishSeat});
    m_finishSlot = -1;
    m_finishSeat = kNoSeat;
}

void CRummyClientGameState::applyEventBegin(const Events& events, std::size_t index,
                                            const CClientGameStateBase& target, bool combined, bool immediate)
{
    const auto& t = dynamic_cast<const CRummyClientGameState&>(target);
    if (index >= events.size())
        return;
    const CAnimationEvent& e = events[index];
    if (!immediate && m_rummyTableState == 0 && t.m_rummyTableState != 0)
        m_rummyTableState = t.m_rummyTableState;
    switch (e.m_type) {
    case CAnimationEvent::atCardToPlayer:
        if (m_rummyTableState == kDealCards && immediate) {
            CClientGameStateBase::applyEventEnd(events, index, target, combined, immediate);
        } else {
            CClientGameStateBase::applyEventBegin(events, index, target, combined, immediate);
            if (t.m_rummyTableState == kDealCards && m_rummyTableState != kDealCards)
                m_rummyTableState = kDealCards;
        }
        break;
    case CAnimationEvent::atPlayerWon:
        if (immediate)
            break;
        // Every other seated player takes the points the target shows for the same player.
        for (std::size_t i = 0; i < m_seats.size() && i < t.m_seats.size(); ++i) {
            CClientSeat& s = m_seats[i];
            if (i == e.m_seatIndex || !s.isPlayerOn())
                continue;
            const std::uint64_t j = t.seatIndexOfPlayer(s.m_playerId);
            if (j == kNoSeat)
                continue;
            s.m_points = t.m_seats[static_cast<std::size_t>(j)].m_points;
            s.markChanged();
        }
        break;
    case 28: // card from the open deck
        m_openDeck = t.m_openDeck;
        break;
    default:
        CClientGameStateBase::applyEventBegin(events, index, target, combined, immediate);
        break;
    }
}

void CRummyClientGameState::applyEventEnd(const Events& events, std::size_t index, const CClientGameStateBase& target,
                                          bool combined, bool immediate)
{
    const auto& t = dynamic_cast<const CRummyClientGameState&>(target);
    if (index >= events.size())
        return;
    const CAnimationEvent& e = events[index];
    switch (e.m_type) {
    case CAnimationEvent::atCardToPlayer:
        if (m_rummyTableState == kDealCards && !immediate)
            break;
        CClientGameStateBase::applyEventEnd(events, index, target, combined, immediate);
        break;
    case 26: // card to the wild joker
        if (immediate)
            m_wildJoker = t.m_wildJoker;
        break;
    case 27: // card to the open deck
        takeCardsFromTarget(e, t);
        m_openDeck = t.m_openDeck;
        break;
    case 28: // card from the open deck
        if (immediate)
            m_openDeck = t.m_openDeck;
        takeCardsFromTarget(e, t);
        break;
    case 29: // card to the finish slot
        takeCardsFromTarget(e, t);
        break;
    case 30: // discard the finish slot
        if (immediate)
            discardFinishSlot(t);
        break;
    case 34: // deck upside down
        if (immediate)
            m_openDeck.clear();
        break;
    default:
        CClientGameStateBase::applyEventEnd(events, index, target, combined, immediate);
        break;
    }
}

template struct OneHolderMaker<CRummyClientGameState>;

} // namespace Poker
