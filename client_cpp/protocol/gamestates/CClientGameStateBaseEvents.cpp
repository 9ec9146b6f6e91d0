// Event application of the base game state: how one hand event moves a copy of a state
// towards the newer target state.
#include "protocol/gamestates/CClientGameStateBase.h"

#include "base/logging/CLogger.h"
#include "protocol/gamestates/GameStateEventSteps.h"
#include "protocol/gamestates/GameStateSettings.h"
#include "protocol/gamestates/GameStateWire.h"
#include "protocol/records/CAnimationEvent.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Poker {

namespace {

using E = CAnimationEvent;

vex::base::logging::CLogger s_logger("Poker.GameStates");

std::int64_t target(const E& e, std::size_t i)
{
    return static_cast<std::int64_t>(e.m_extraData[i]);
}

bool isOmahaType(std::int32_t t)
{
    return t == 'G' || t == 'O' || t == 'P' || t == 'X' || t == '[' || t == ']';
}

bool isHoldemType(std::int32_t t)
{
    return t == '6' || t == 'H' || t == 'J' || t == 'Y' || t == 'Z';
}

// Whether the settings ask for dealt hands of this game to be sorted.
bool sortsDealtHands(std::int32_t gameType)
{
    const auto& settings = gameStateSettings();
    return (settings.useSortedHandCardsInOmaha() && isOmahaType(gameType)) ||
           (settings.useSortedHandCardsInHoldem() && isHoldemType(gameType));
}

// A card dealt face down and turned later: a hidden-card-replaced event further on names
// the same seat and position.
bool isTurnedLater(const CClientGameStateBase::Events& events, std::size_t index, std::uint64_t seat,
                   std::uint64_t position, bool combined)
{
    for (std::size_t k = index + 1; k < events.size(); ++k) {
        const E& later = events[k];
        if (later.m_type != E::atHiddenCardReplaced)
            continue;
        if (later.m_seatIndex == seat && static_cast<std::uint64_t>(later.m_action) == position)
            return true;
        if (combined)
            for (std::size_t i = 0; i + 1 < later.m_extraData.size(); i += 2)
                if (later.m_extraData[i] == seat && later.m_extraData[i + 1] == position)
                    return true;
    }
    return false;
}

// Appends to a row of `desk` the card that the target's same row holds at that position.
void appendRowCardFrom(CDesk& desk, const CDesk& target, std::int64_t row)
{
    if (row < 0 || row > CDesk::kRowCount)
        return;
    auto& mine = row == 0 ? desk.m_boardCards : desk.m_rows[static_cast<std::size_t>(row - 1)];
    const auto& theirs = target.boardCards(static_cast<int>(row));
    mine.push_back(theirs.size() > mine.size() ? theirs[mine.size()] : -1);
}

} // namespace

void gs::warnOfUnknownSeat(const CAnimationEvent& e, std::size_t seatCount)
{
    VEX_LOG_WARN(s_logger, "Hand event " << e.m_type << " names seat " << e.m_seatIndex << " of "
                                         << static_cast<std::uint64_t>(seatCount) << "; seat 0 takes it");
}

std::uint64_t CClientGameStateBase::eventSeatIndex(const CAnimationEvent& e) const
{
    if (m_seats.empty())
        gs::throwBadSubscript();
    return e.m_seatIndex < m_seats.size() ? e.m_seatIndex : 0;
}

CClientSeat& CClientGameStateBase::eventSeat(const CAnimationEvent& e)
{
    return m_seats[static_cast<std::size_t>(eventSeatIndex(e))];
}

CClientSeat& CClientGameStateBase::seatAt(std::uint64_t index)
{
    return gs::at(m_seats, index);
}

void CClientGameStateBase::applyEventBegin(const Events& events, std::size_t index, const CClientGameStateBase& t,
                                           bool combined, bool immediate)
{
    if (index >= events.size())
        return;
    const E& e = events[index];
    // The switch is skipped for the events (most of a hand's) that it has no case for.
    if (gs::isIn(gs::kBaseBeginEvents, e.m_type))
        switch (e.m_type) {
        case E::atChangeDealer:
            if (immediate)
                m_dealerIdx = kNoSeat;
            break;
        case E::atChangeActive:
            if (immediate)
                m_activeIdx = kNoSeat;
            break;
        case E::atPlayerAction:
            if (e.m_seatIndex == m_activeIdx) {
                m_activeIdx = kNoSeat;
                m_secPerMove = m_secTimeBank = 0;
            }
            if (e.m_funds >= 1) {
                const std::uint64_t i = eventSeatIndex(e);
                seatAt(i).setFlag2(CBaseSeat::f2AllIn, gs::at(t.m_seats, i).isAllIn());
            }
            break;
        case E::atTableMessage:
            m_tableMessage = e.m_tableMessage;
            break;
        case E::atCardToWidow:
            if (immediate)
                takeCardsToWidow(e, combined);
            break;
        default:
            break;
        }
    gs::takeTurnTimers(*this, t);
}

void CClientGameStateBase::applyEventEnd(const Events& events, std::size_t index, const CClientGameStateBase& t,
                                         bool combined, bool immediate)
{
    if (index >= events.size())
        return;
    const E& e = events[index];
    gs::checkEventSeat(e, m_seats.size());
    if (!gs::isIn(gs::kBaseEndEvents, e.m_type))
        return;
    switch (e.m_type) {
    case E::atCardToPlayer:
        dealCardToSeat(events, index, eventSeatIndex(e), t, combined);
        if (combined)
            for (std::uint64_t seat : e.m_extraData)
                dealCardToSeat(events, index, seat, t, combined);
        break;
    case E::atCardToTable:
        appendRowCardFrom(m_desk, t.m_desk, e.m_action);
        if (combined)
            for (std::size_t i = 0; i < e.m_extraData.size(); ++i)
                appendRowCardFrom(m_desk, t.m_desk, static_cast<std::int32_t>(e.m_extraData[i] & 0xFFFFFFFFu));
        break;
    case E::atChangeDealer:
        m_dealerIdx = e.m_seatIndex == kNoSeat ? kNoSeat : eventSeatIndex(e);
        break;
    case E::atChangeActive:
        m_activeIdx = e.m_seatIndex == kNoSeat ? kNoSeat : eventSeatIndex(e);
        break;
    case E::atPlayerAction:
        if (e.m_action == 10) { // show cards
            const std::uint64_t i = eventSeatIndex(e);
            const CClientSeat& from = gs::at(t.m_seats, i);
            CClientSeat& s = seatAt(i);
            s.setCards(from.m_cards);
            s.setHighCombinationName(0, from.m_highCombinationName);
            s.setLowCombinationName(0, from.m_lowCombinationName);
            for (int row = 1; row <= CClientSeat::kLowerRows; ++row) {
                s.setHighCombinationName(row, from.highCombinationNameOfLowerRow(row));
                s.setLowCombinationName(row, from.lowCombinationNameOfLowerRow(row));
            }
        }
        break;
    case E::atTableMessage:
        m_tableMessage.clear();
        break;
    case E::atCardToWidow:
        if (immediate)
            takeCardsToWidow(e, combined);
        break;
    case E::atBetToWinner:
        eventSeat(e).addBet(e.m_funds);
        if (combined)
            for (std::size_t i = 0; i + 2 < e.m_extraData.size(); i += 3)
                seatAt(e.m_extraData[i + 2]).addBet(target(e, i + 1));
        break;
    case E::atBetToRake:
        m_desk.addRake(e.m_funds);
        if (combined)
            for (std::size_t i = 0; i + 1 < e.m_extraData.size(); i += 2)
                m_desk.addRake(target(e, i + 1));
        break;
    case gs::kPlayerShowsCards: {
        const std::uint64_t i = eventSeatIndex(e);
        seatAt(i).setCards(gs::at(t.m_seats, i).m_cards);
        break;
    }
    case E::atHiddenCardReplaced:
        turnHiddenCard(t, e.m_seatIndex, static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.m_action)));
        if (combined)
            for (std::size_t i = 0; i + 1 < e.m_extraData.size(); i += 2)
                turnHiddenCard(t, e.m_extraData[i], e.m_extraData[i + 1]);
        break;
    default:
        break;
    }
}

void CClientGameStateBase::turnHiddenCard(const CClientGameStateBase& t, std::uint64_t seat, std::uint64_t position)
{
    if (seat >= m_seats.size() || seat >= t.m_seats.size())
        return;
    const auto i = static_cast<std::size_t>(seat);
    const CClientSeat& theirs = t.m_seats[i];
    // Looked at through const access: a seat shared with other states is copied only when
    // a card really turns.
    if (position >= std::as_const(m_seats)[i].m_cards.size() || position >= theirs.m_cards.size())
        return;
    m_seats[i].setCard(static_cast<std::size_t>(position), theirs.m_cards.cards()[static_cast<std::size_t>(position)]);
}

void CClientGameStateBase::dealCardToSeat(const Events& events, std::size_t index, std::uint64_t seat,
                                          const CClientGameStateBase& t, bool combined)
{
    CClientSeat& mine = seatAt(seat);
    const std::size_t p = mine.m_cards.size();
    int card = -1;
    if (seat < t.m_seats.size() && t.m_seats[static_cast<std::size_t>(seat)].m_cards.size() > p) {
        const CCardsSet::CardList& cards = t.m_seats[static_cast<std::size_t>(seat)].m_cards.cards();
        card = cards[p];
        // Only a sorted deal needs a copy of the target's hand; a hand with a hidden card
        // keeps the order it has, whatever the settings say, so they are asked only after.
        if (std::find(cards.begin(), cards.end(), -1) == cards.end() && sortsDealtHands(m_gameType)) {
            CCardsSet::CardList ordered = cards;
            std::sort(ordered.begin(), ordered.end());
            card = ordered[p];
        }
    }
    if (card != -1 && isTurnedLater(events, index, seat, p, combined))
        card = -1;
    mine.addCard(card);
}

void CClientGameStateBase::takeCardsToWidow(const CAnimationEvent& e, bool combined)
{
    std::map<std::uint64_t, std::vector<std::size_t>> positions;
    positions[eventSeatIndex(e)].push_back(static_cast<std::size_t>(static_cast<std::uint32_t>(e.m_action)));
    if (combined)
        for (std::size_t i = 0; i + 1 < e.m_extraData.size(); i += 2)
            positions[e.m_extraData[i]].push_back(static_cast<std::size_t>(e.m_extraData[i + 1]));
    for (auto& [seat, list] : positions)
        seatAt(seat).removeCardsAt(std::move(list));
}

} // namespace Poker
