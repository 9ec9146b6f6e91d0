// CHandHistoryTextWriter: the lines of a hand, built step by step during the walk.
#include "clientcore/handhistory/CHandHistoryTextWriter.h"

#include "cdm/games/CGameInfo.h"
#include "clientcore/handhistory/CHandHistoryTextWriterWalk.h"
#include "clientcore/handhistory/HandHistoryText.h"
#include "clientcore/handhistory/IHandHistoryContext.h"
#include "protocol/evaluator/CHandEvaluator.h"

#include <algorithm>
#include <numeric>

namespace Poker::cc {

using hh::cardsText;
using hh::fillTemplate;

namespace {

constexpr const char* kProductName = "Velmora";
constexpr std::int32_t kChangeDealerEvent = 5;

// Action codes that the writer treats apart.
enum ActionCode : std::int32_t {
    kFold = 1,
    kCheck = 2,
    kCall = 3,
    kShowCards = 10,
    kMuck = 11,
    kWait = 12,
    kSitOut = 13,
    kWaitForBigBlind = 14,
    kHideWinning = 16,
    kFoldAndShow = 17,
    kStandPat = 19,
    kFastFold = 27,
    kIgnoredAction = 54,
};

// Actions that move chips from the seat's stack to its bet.
struct MoveAction {
    std::int32_t code;
    const char* line;
    const char* summaryTag; // added to the seat's summary, or null
    bool withTotal;         // "%3" is the seat's bet after the move
};
constexpr MoveAction kMoveActions[] = {
    {3, "%1 calls %2", nullptr, false},
    {4, "%1 posts the ante %2", nullptr, false},
    {5, "%1 brings in %2", nullptr, false},
    {6, "%1 posts small blind %2", "(small blind) ", false},
    {7, "%1 posts big blind %2", "(big blind) ", false},
    {8, "%1 bets %2", nullptr, false},
    {9, "%1 raises %2 to %3", nullptr, true},
    {28, "%1 posts all-in %2 to %3", nullptr, true},
    {20, "%1 posts extra blind %2", "(extra blind) ", false},
    {24, "%1 double bets %2", nullptr, false},
    {25, "%1 posts straddle %2", nullptr, false},
};

// Actions that write one fixed line; `quietWhenAllIn` drops it for an all-in seat.
struct PlainAction {
    std::int32_t code;
    const char* line;
    bool quietWhenAllIn;
};
constexpr PlainAction kPlainActions[] = {
    {1, "%1 folds", false},
    {27, "%1 fast folds", false},
    {2, "%1 checks", true},
    {26, "%1 declines straddle", false},
    {11, "%1 mucks hand", false},
    {16, "%1 doesn't show hand", false},
    {15, "%1 activates time bank", false},
    {18, "%1 draws card(s)", false},
    {19, "%1 stands pat", true},
    {29, "%1 passes", false},
};

template <class Row, std::size_t N>
const Row* findRow(const Row (&rows)[N], std::int32_t code)
{
    const auto it = std::find_if(std::begin(rows), std::end(rows), [code](const Row& r) { return r.code == code; });
    return it == std::end(rows) ? nullptr : it;
}

std::string decimal(std::uint64_t n) { return std::to_string(n); }

bool isReserved(const CClientSeat& seat) { return (seat.m_flags & CBaseSeat::fReserved) != 0; }
bool hasFlag(const CClientSeat& seat, std::uint32_t flag) { return (seat.m_flags & flag) != 0; }

std::size_t inDealCount(const CClientGameState& state)
{
    return static_cast<std::size_t>(
        std::count_if(state.m_seats.begin(), state.m_seats.end(), [](const CClientSeat& s) { return s.isInDeal(); }));
}

bool lastCardShown(const std::vector<int>& cards) { return !cards.empty() && cards.back() >= 0; }

// A seat shows the cards that the state its action leads to holds: in a group of actions the
// cards of the later ones are not on the table yet.
const std::vector<int>& shownCards(const CClientSeat& seat, std::uint64_t seatIndex, const CClientGameStateBase* target)
{
    const std::vector<int>& own = seat.m_cards.cards();
    if (!target || seatIndex >= target->m_seats.size() || lastCardShown(own))
        return own;
    const CClientSeat& shown = target->m_seats[seatIndex];
    return shown.m_playerId == seat.m_playerId && lastCardShown(shown.m_cards.cards()) ? shown.m_cards.cards() : own;
}

void appendFoldSummary(CHandHistoryTextWriter::SeatSummary& summary, const std::string& street)
{
    summary.text += street.empty() ? std::string("before Flop ") : fillTemplate("on the %1 ", {street});
    if (!summary.chipsPut)
        summary.text += "(didn't bet)";
}

} // namespace

// --- header -------------------------------------------------------------------------------------

std::uint64_t CHandHistoryTextWriter::buttonIndex(const CClientGameState& state)
{
    if (state.m_tableState != 1)
        return state.m_dealerIdx;
    // While dealing, the button may still move: the first change of dealer ahead tells where to.
    for (std::size_t i = m_position + 1; i < m_steps.size() && m_steps[i].state->m_tableState == 1; ++i)
        if (m_steps[i].event->m_type == kChangeDealerEvent)
            return m_steps[i].state->m_dealerIdx;
    return state.m_dealerIdx;
}

void CHandHistoryTextWriter::writeHeader(Lines& header, const CClientGameState& state)
{
    const std::string game = vocabularyText(m_vocabularies.gameType, m_table.gameType);
    const std::string limit = vocabularyText(m_vocabularies.potType, m_table.potType);
    const std::string gameId = decimal(state.m_gameId);
    const std::string tournamentId = decimal(m_table.tournamentId);
    std::string first;
    if (m_table.tournamentId != 0) {
        first = fillTemplate("%1 Hand #%2: Tournament (%3)#%4",
                             {kProductName, gameId, hh::lineSafe(m_tournament.name.view()), tournamentId});
        first = fillTemplate("%1, %2+%3 %4 %5 - Level %6",
                             {first, moneyText(m_tournament.buyIn, m_tournament.moneyType),
                              moneyText(m_tournament.entryFee, m_tournament.entryFeeMoneyType), game, limit,
                              hh::toRomanNumeral(std::int64_t{state.m_tournLevel} + 1)});
    } else {
        first = fillTemplate("%1 Hand #%2:  %3 %4", {kProductName, gameId, game, limit});
    }
    const cdm::CGameInfo info = m_context.gameInfo(m_gameId);
    header.push_back(fillTemplate("%1 (%2/%3) - %4 UTC", {first, moneyText(m_table.smallBlind),
                                                          moneyText(m_table.bigBlind),
                                                          hh::startTimeText(info.m_start.text().view())}));
    const std::string button = decimal(buttonIndex(state) + 1);
    const std::string maxSeats = decimal(m_table.maxPlayers);
    const std::string tableId = decimal(m_table.tableId);
    if (m_table.tournamentId != 0) {
        const std::vector<std::uint64_t> tables = m_context.playerTableIds(m_table.tournamentId);
        const auto found = std::find(tables.begin(), tables.end(), m_table.tableId);
        const std::size_t number = found == tables.end() ? 0 : static_cast<std::size_t>(found - tables.begin()) + 1;
        header.push_back(fillTemplate("Table '%1 %2'(%3) %4-max Seat #%5 is the button",
                                      {tournamentId, decimal(number), tableId, maxSeats, button}));
    } else {
        header.push_back(fillTemplate("Table '%1'(%2) %3-max (%4) Seat #%5 is the button",
                                      {hh::lineSafe(m_table.name.view()), tableId, maxSeats,
                                       vocabularyText(m_vocabularies.moneyType, m_table.moneyType), button}));
    }
}

// --- actions ------------------------------------------------------------------------------------

bool CHandHistoryTextWriter::writePlayerActions(Walk& walk, const CClientGameState& state,
                                                const CAnimationEvent& event)
{
    if (!writeAction(walk, state, event.m_action, event.m_seatIndex, event.m_funds, event.isTimeOutAction()))
        return false;
    const std::vector<std::uint64_t>& more = event.m_extraData;
    for (std::size_t i = 0; i + 3 < more.size(); i += 4)
        if (!writeAction(walk, state, static_cast<std::int32_t>(more[i]), more[i + 1],
                         static_cast<Funds>(more[i + 2]), more[i + 3] != 0))
            return false;
    return true;
}

bool CHandHistoryTextWriter::writeAction(Walk& walk, const CClientGameState& state, std::int32_t code,
                                         std::uint64_t seatIndex, Funds amount, bool timedOut)
{
    if (code == 0 || code == kIgnoredAction || seatIndex >= state.m_seats.size() ||
        seatIndex >= walk.summaries.size())
        return true;
    const CClientSeat& seat = state.m_seats[seatIndex];
    // The seat as this action finds it: the stack the hand's actions left (the state's may already
    // hold chips of this very action) and the state's bet.
    Funds& stack = walk.stackOf(seatIndex, seat);
    SeatSummary& summary = walk.summaries[seatIndex];
    const std::string name = playerName(seat, seatIndex);
    const std::string number = decimal(seatIndex + 1);
    if (summary.text.empty()) {
        summary.text = fillTemplate("Seat %1: %2 ", {number, name});
        if (seatIndex == state.m_dealerIdx)
            summary.text += "(button) ";
        walk.seatLines[seatIndex] =
            fillTemplate("Seat %1: %2 (%3 in chips)", {number, name, moneyText(stack)});
    }
    if (timedOut)
        walk.lines.push_back(fillTemplate("%1 has timed out", {name}) +
                             (hasFlag(seat, CBaseSeat::fTmpDisconnected) ? " while being disconnected" : ""));
    const std::string who = name + ":";

    if (code == kWait || code == kSitOut || code == kWaitForBigBlind) {
        summary.text.clear();
        walk.seatLines[seatIndex].clear();
        return seatIndex != state.m_clientIdx;
    }
    if (const MoveAction* move = findRow(kMoveActions, code)) {
        summary.chipsPut = true;
        if (code == kCall && amount < 1)
            return true;
        // Chips the state has taken from the stack beyond the hand's count are this action's,
        // moved ahead of it: they are in the state's bet already.
        const Funds ahead = std::max<Funds>(stack - seat.m_cashAmount, 0);
        const Funds betBefore = std::max<Funds>(seat.m_betAmount - ahead, 0);
        const Funds moved = std::min(std::max<Funds>(amount, 0), stack);
        stack -= moved;
        std::string line = fillTemplate(move->line, {who, moneyText(amount), moneyText(betBefore + moved)});
        if (isAllIn(seat, stack))
            line += " and is all-in";
        walk.lines.push_back(std::move(line));
        if (move->summaryTag)
            summary.text += move->summaryTag;
        return true;
    }
    const bool shown = code == kShowCards || code == kMuck || code == kHideWinning;
    if (shown && inDealCount(state) > 1)
        summary.shownAction = code;
    if (code == kShowCards || code == kFoldAndShow) {
        const std::vector<int>& hand = shownCards(seat, seatIndex, walk.target);
        const std::string cards = cardsText(hand);
        const std::string description = handDescription(hand, state);
        if (code == kShowCards) {
            summary.handDescription = description;
            walk.lines.push_back(fillTemplate("%1 shows %2 (%3)", {who, cards, description}));
            return true;
        }
        walk.lines.push_back(fillTemplate("%1 folds and shows %2 (%3)", {who, cards, description}));
        summary.text += fillTemplate("folded and showed %1 (%2) ", {cards, description});
        appendFoldSummary(summary, walk.streetName);
        return true;
    }
    if (const PlainAction* plain = findRow(kPlainActions, code)) {
        if (!(plain->quietWhenAllIn && isAllIn(seat, stack)))
            walk.lines.push_back(fillTemplate(plain->line, {who}));
        if (code == kFold || code == kFastFold) {
            summary.text += "folded ";
            appendFoldSummary(summary, walk.streetName);
        }
        return true;
    }
    walk.lines.push_back(
        fillTemplate("%1 %2 %3", {who, vocabularyText(m_vocabularies.playerAction, code), moneyText(amount)}));
    return true;
}

std::string CHandHistoryTextWriter::handDescription(const std::vector<int>& hand, const CClientGameState& state) const
{
    const std::vector<int> board = state.m_desk.m_boardCards.toVector();
    const auto hidden = [](int card) { return card < 0; };
    if (hand.empty() || std::any_of(hand.begin(), hand.end(), hidden) || std::any_of(board.begin(), board.end(), hidden))
        return {};
    const CGameParameters rules(m_table.gameType);
    CHandEvaluator evaluator(rules, hand, board, m_rules.cardsFromHandInCombination,
                             m_rules.cardsFromTableInCombination);
    return std::string(evaluator.evaluate().description().view());
}

// --- pots ---------------------------------------------------------------------------------------

void CHandHistoryTextWriter::writePotAwards(Walk& walk, const CClientGameState& state, const CAnimationEvent& event)
{
    writePotAward(walk, state, event.m_seatIndex, event.m_funds, event.m_action, event.isUncalledBet(),
                  event.m_extraFunds);
    const std::vector<std::uint64_t>& more = event.m_extraData;
    for (std::size_t i = 0; i + 4 < more.size(); i += 5)
        writePotAward(walk, state, more[i], static_cast<Funds>(more[i + 1]), static_cast<std::int64_t>(more[i + 2]),
                      more[i + 3] != 0, static_cast<Funds>(more[i + 4]));
}

void CHandHistoryTextWriter::writePotAward(Walk& walk, const CClientGameState& state, std::uint64_t seatIndex,
                                           Funds amount, std::int64_t pot, bool uncalled, Funds extra)
{
    if (!uncalled && m_rakeHidden)
        amount -= extra;
    if (amount <= 0 || seatIndex >= state.m_seats.size() || seatIndex >= walk.summaries.size())
        return;
    const std::string name = playerName(state.m_seats[seatIndex], seatIndex);
    const std::string money = moneyText(amount);
    if (uncalled) {
        walk.lines.push_back(fillTemplate("Uncalled bet (%2) returned to %1", {name, money}));
        walk.stackOf(seatIndex, state.m_seats[seatIndex]) += amount;
        return;
    }
    const std::size_t pots = walk.previous->m_sidePots.size();
    const char* pattern = pots <= 1   ? "%1 collected %2 from pot"
                          : pot == 0  ? "%1 collected %2 from main pot"
                          : pots == 2 ? "%1 collected %2 from side pot"
                                      : "%1 collected %2 from side pot-%3";
    walk.lines.push_back(fillTemplate(pattern, {name, money, std::to_string(pot)}));
    walk.summaries[seatIndex].won += amount;
    walk.stackOf(seatIndex, state.m_seats[seatIndex]) += amount;
}

// --- streets and seats --------------------------------------------------------------------------

void CHandHistoryTextWriter::writeStreet(Walk& walk, const CClientGameState& state, std::size_t row, bool ordinal)
{
    const std::vector<int>& cards = hh::boardRow(state, row);
    const std::vector<int>& before = hh::boardRow(*walk.previous, row);
    const std::size_t total = m_rules.cardsOnTable;
    // A board still short of a flop is being dealt card by card: no street yet.
    if (cards.size() <= m_rules.cardsOnTablePreflop || cards.size() + 2 < total || !lastCardShown(cards))
        return;
    if (before.size() >= cards.size() && lastCardShown(before))
        return;
    const bool flop = cards.size() + 2 == total;
    walk.streetName = flop ? "Flop" : cards.size() + 1 == total ? "Turn" : "River";
    const std::string prefix = ordinal ? hh::upperAscii(hh::ordinalWord(row)) + " " : "";
    const std::string pattern =
        fillTemplate(flop ? "*** %1%2 *** %%1" : "*** %1%2 *** %%1 %%2", {prefix, hh::upperAscii(walk.streetName)});
    if (flop) {
        walk.lines.push_back(fillTemplate(pattern, {cardsText(cards)}));
        return;
    }
    const std::span<const int> all(cards);
    walk.lines.push_back(fillTemplate(pattern, {cardsText(all.first(all.size() - 1)), cardsText(all.last(1))}));
}

void CHandHistoryTextWriter::writeSeatChanges(Walk& walk, const CClientGameState& state)
{
    const CClientGameState& previous = *walk.previous;
    for (std::size_t i = 0; i < state.m_seats.size() && i < previous.m_seats.size(); ++i) {
        const CClientSeat& now = state.m_seats[i];
        const CClientSeat& before = previous.m_seats[i];
        const bool samePlayer = now.m_playerId == before.m_playerId;
        if ((now.isEmpty() || !samePlayer) && !before.isEmpty() && !isReserved(before)) {
            walk.lines.push_back(fillTemplate("%1 leaves the table", {playerName(before, i)}));
            continue;
        }
        if (!now.isEmpty() && !isReserved(now) && (before.isEmpty() || isReserved(before) || !samePlayer)) {
            walk.lines.push_back(
                fillTemplate("%1 joins the table at seat #%2", {playerName(now, i), decimal(i + 1)}));
            continue;
        }
        if (now.isEmpty() || before.isEmpty())
            continue;
        const bool disconnectedNow = hasFlag(now, CBaseSeat::fTmpDisconnected);
        const bool disconnectedBefore = hasFlag(before, CBaseSeat::fTmpDisconnected);
        if (hasFlag(now, CBaseSeat::fAway) && !hasFlag(before, CBaseSeat::fAway)) {
            if (i < walk.summaries.size() && walk.summaries[i].chipsPut)
                walk.lines.push_back(fillTemplate("%1: sits out ", {playerName(now, i)}) +
                                     (disconnectedNow ? "while being disconnected" : ""));
        } else if (disconnectedNow && !disconnectedBefore) {
            walk.lines.push_back(fillTemplate("%1 is disconnected ", {playerName(now, i)}));
        } else if (!disconnectedNow && disconnectedBefore) {
            walk.lines.push_back(fillTemplate("%1 is connected ", {playerName(now, i)}));
        }
    }
}

// --- end of the hand ----------------------------------------------------------------------------

void CHandHistoryTextWriter::writeTournamentFinish(Walk& walk, const CClientGameState& state)
{
    const std::vector<CPlayerInTournamentInfo> players = m_context.tournamentPlayers(m_table.tournamentId);
    for (std::size_t i = 0; i < state.m_seats.size() && i < walk.summaries.size(); ++i) {
        if (!walk.summaries[i].chipsPut)
            continue;
        const CClientSeat& seat = state.m_seats[i];
        const auto player = std::find_if(players.begin(), players.end(), [&](const CPlayerInTournamentInfo& p) {
            return p.playerId == seat.m_playerId && p.playerEntryIdx == seat.m_playerEntryIdx;
        });
        if (player == players.end() || player->place == -1)
            continue;
        std::string line = fillTemplate("%1 finished the tournament in %2 place",
                                        {playerName(seat, i), hh::toOrdinal(player->place)});
        const Funds prize = player->mainPrizeAmount + player->secondPrizeAmount;
        if (prize > 0)
            line += fillTemplate(" and received %1.", {moneyText(prize)});
        walk.lines.push_back(std::move(line));
    }
}

void CHandHistoryTextWriter::writeSummary(Walk& walk, const CClientGameState& state)
{
    walk.lines.emplace_back("*** SUMMARY ***");
    std::string pots = fillTemplate("Total pot %1 ", {moneyText(walk.totalPot)});
    if (walk.pots.size() >= 2) {
        pots += fillTemplate("Main pot %1. ", {moneyText(walk.pots[0])});
        if (walk.pots.size() == 2)
            pots += fillTemplate("Side pot %1. ", {moneyText(walk.pots[1])});
        else
            for (std::size_t i = 1; i < walk.pots.size(); ++i)
                pots += fillTemplate("Side pot-%1 %2. ", {decimal(i), moneyText(walk.pots[i])});
    }
    const Funds rake = state.m_desk.m_rake > 0 ? state.m_desk.m_rake
                                               : std::accumulate(state.m_rakes.begin(), state.m_rakes.end(), Funds{0});
    pots += fillTemplate("| Rake %1 ", {moneyText(rake)});
    walk.lines.push_back(std::move(pots));
    if (walk.extraBoards >= 1)
        walk.lines.push_back(fillTemplate(
            "Hand was run %1 times", {hh::upperAscii(hh::countWord(static_cast<std::int64_t>(walk.extraBoards) + 1))}));
    if (!state.m_desk.m_boardCards.empty())
        for (std::size_t row = 0; row <= 3; ++row) {
            const std::vector<int>& cards = hh::boardRow(state, row);
            if (row != 0 && cards.empty())
                break;
            const std::string label =
                walk.extraBoards > 0 ? hh::upperAscii(hh::ordinalWord(row)) + " Board" : std::string("Board");
            walk.lines.push_back(fillTemplate("%1 %2", {label, cardsText(cards)}));
            if (row == walk.extraBoards)
                break;
        }
    for (std::size_t i = 0; i < state.m_seats.size() && i < walk.summaries.size(); ++i)
        if (!walk.summaries[i].text.empty())
            writeSeatSummary(walk, state, i);
}

void CHandHistoryTextWriter::writeSeatSummary(Walk& walk, const CClientGameState& state, std::size_t seatIndex)
{
    const SeatSummary& summary = walk.summaries[seatIndex];
    const std::vector<int>& cards = state.m_seats[seatIndex].m_cards.cards();
    std::string cardsPart;
    if (lastCardShown(cards))
        cardsPart.append(" ").append(cardsText(cards));
    std::string line = summary.text;
    switch (summary.shownAction) {
    case kShowCards:
        line += fillTemplate("showed%1 and ", {cardsPart});
        line += summary.won < 1 ? std::string("lost ") : fillTemplate("won (%1) ", {moneyText(summary.won)});
        line += fillTemplate("with %1", {summary.handDescription});
        break;
    case kHideWinning: line += fillTemplate("collected (%1)", {moneyText(summary.won)}); break;
    case kMuck: line += fillTemplate("mucked%1", {cardsPart}); break;
    default:
        if (summary.won >= 1)
            line += fillTemplate("collected (%1)", {moneyText(summary.won)});
        break;
    }
    walk.lines.push_back(std::move(line));
}

} // namespace Poker::cc
