#include "HandLog.h"

#include "protocol/cards/CardText.h"

#include <algorithm>

namespace velmora::cli {

namespace {

using Poker::CAnimationEvent;

constexpr std::uint64_t kNoSeat = Poker::CClientGameStateBase::kNoSeat;
constexpr std::int32_t kDealing = 1;
constexpr std::int32_t kShowResults = 3;

std::string cardsText(const std::vector<int>& cards)
{
    std::string text;
    for (int card : cards)
        text.append(text.empty() ? "" : " ").append(Poker::cardToText(card).c_str());
    return text;
}

bool allKnown(const std::vector<int>& cards)
{
    return !cards.empty() && std::none_of(cards.begin(), cards.end(), [](int card) { return card < 0; });
}

// What a player action event says, by its action value.
struct ActionWords {
    std::int32_t action;
    const char* words;
    bool amount;
};
constexpr ActionWords kActionWords[] = {
    {1, "folds", false},        {2, "checks", false},     {3, "calls", true},     {6, "posts the small blind", true},
    {7, "posts the big blind", true}, {8, "bets", true}, {9, "raises to", true}, {28, "goes all in for", true},
};

} // namespace

std::string CHandLog::nameOf(const Poker::CClientGameState& state, std::uint64_t seat) const
{
    if (seat >= state.m_seats.size())
        return "seat " + std::to_string(seat);
    std::string name = state.m_seats[seat].m_playerNick.c_str();
    if (name.empty())
        name = "seat " + std::to_string(seat);
    return seat == state.m_clientIdx ? name + " (you)" : name;
}

// "name stack, ..." of the seated players; with the bets still on the table when asked.
std::string CHandLog::stacks(const Poker::CClientGameState& state, bool withBets) const
{
    std::string text;
    for (std::size_t i = 0; i < state.m_seats.size(); ++i)
        if (state.m_seats[i].isPlayerOn())
            text.append(text.empty() ? "" : ", ")
                .append(nameOf(state, i))
                .append(" ")
                .append(std::to_string(state.m_seats[i].m_cashAmount + (withBets ? state.m_seats[i].m_betAmount : 0)));
    return text;
}

void CHandLog::add(const Poker::CClientGameState& state, const std::vector<CAnimationEvent>& events)
{
    if (state.m_gameId == 0 || state.m_tableState == 0)
        return;
    if (state.m_gameId != m_gameId)
        startHand(state);
    for (const CAnimationEvent& event : events)
        tellEvent(state, event);
    if (!m_toldOwnCards && state.m_clientIdx < state.m_seats.size()) {
        const std::vector<int>& own = state.m_seats[state.m_clientIdx].m_cards.cards();
        if (allKnown(own)) {
            m_write("  " + nameOf(state, state.m_clientIdx) + " dealt " + cardsText(own));
            m_toldOwnCards = true;
        }
    }
    const std::vector<int> board = state.m_desk.m_boardCards.toVector();
    if (board.size() > m_boardShown && allKnown(board)) {
        m_write("  board: " + cardsText(board));
        m_boardShown = board.size();
    }
    if (state.m_tableState == kShowResults)
        endHand(state);
}

void CHandLog::startHand(const Poker::CClientGameState& state)
{
    m_gameId = state.m_gameId;
    m_dealt = state.m_tableState == kDealing && state.m_roundN == 0;
    m_toldOwnCards = false;
    m_boardShown = 0;
    m_bets.assign(state.m_seats.size(), 0);
    m_winners.clear();
    m_write("hand " + std::to_string(state.m_gameId) + " at table " + std::to_string(state.m_tableId) + ", blinds " +
            std::to_string(state.m_SB) + "/" + std::to_string(state.m_BB) + ": " + stacks(state, true));
}

void CHandLog::tellEvent(const Poker::CClientGameState& state, const CAnimationEvent& e)
{
    const std::uint64_t seat = e.m_seatIndex;
    const bool onSeat = seat < m_bets.size();
    switch (e.m_type) {
    case CAnimationEvent::atChangeBet:
        if (onSeat)
            m_bets[seat] += e.m_funds;
        break;
    case CAnimationEvent::atBetsToPot: std::fill(m_bets.begin(), m_bets.end(), 0); break;
    case CAnimationEvent::atPlayerAction: {
        if (e.m_action == 10) {
            if (seat < state.m_seats.size())
                m_write("  " + nameOf(state, seat) + " shows " + cardsText(state.m_seats[seat].m_cards.cards()) +
                        (state.m_seats[seat].m_highCombinationName.empty()
                             ? std::string()
                             : " (" + std::string(state.m_seats[seat].m_highCombinationName.c_str()) + ")"));
            break;
        }
        const auto words = std::find_if(std::begin(kActionWords), std::end(kActionWords),
                                        [&](const ActionWords& w) { return w.action == e.m_action; });
        std::string line = "  " + nameOf(state, seat) + " ";
        line += words == std::end(kActionWords) ? "acts (" + std::to_string(e.m_action) + ")" : words->words;
        if (words != std::end(kActionWords) && words->amount) {
            // A raise is told as the bet it makes; the events give what it adds.
            const std::int64_t to = (onSeat ? m_bets[seat] : 0) + e.m_funds;
            line += " " + std::to_string(e.m_action == 9 || e.m_action == 28 ? to : e.m_funds);
        }
        if (e.isTimeOutAction())
            line += " (timed out)";
        m_write(line);
        break;
    }
    case CAnimationEvent::atPotToPlayer:
        if (e.isUncalledBet())
            m_write("  " + nameOf(state, seat) + " takes back " + std::to_string(e.m_funds) + " uncalled");
        else
            m_write("  " + nameOf(state, seat) + " wins " + std::to_string(e.m_funds) +
                    (e.m_action == 0 ? " from the main pot" : " from side pot " + std::to_string(e.m_action)));
        break;
    case CAnimationEvent::atPlayerWon: {
        const std::string name = nameOf(state, seat);
        if (std::find(m_winners.begin(), m_winners.end(), name) == m_winners.end())
            m_winners.push_back(name);
        break;
    }
    default: break;
    }
}

void CHandLog::endHand(const Poker::CClientGameState& state)
{
    std::string winners;
    for (const std::string& name : m_winners)
        winners.append(winners.empty() ? "" : ", ").append(name);
    m_write("  winners: " + (winners.empty() ? std::string("none") : winners) + "; stacks: " + stacks(state, false));
    // A hand counts as played when the player was dealt into it.
    if (m_dealt && state.m_clientIdx < state.m_seats.size() && state.m_seats[state.m_clientIdx].m_cards.size() > 0)
        ++m_ended;
    m_dealt = false;
    m_winners.clear();
}

} // namespace velmora::cli
