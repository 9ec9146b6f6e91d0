#include "clientcore/handhistory/CHandHistoryTextWriter.h"

#include "base/EException.h"
#include "base/logging/CLogger.h"
#include "base/system/CCrashReportMessage.h"
#include "cdm/games/CGameForwardPlayback.h"
#include "cdm/games/CGamePlaybackStep.h"
#include "clientcore/handhistory/CHandHistoryTextWriterWalk.h"
#include "clientcore/handhistory/HandHistoryFiles.h"
#include "clientcore/handhistory/HandHistoryText.h"
#include "clientcore/handhistory/IHandHistoryContext.h"

#include <algorithm>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

VEX_LOG_CATEGORY(logger, "HHW")

constexpr std::string_view kWrittenGameTypes = "6GHJOPXYZ[]";
constexpr std::uint32_t kSelectDealerFlag = 0x40;
constexpr std::uint32_t kReEntryTournamentBit = 21;
constexpr std::int32_t kDealState = 1;
constexpr std::int32_t kShowDownState = 2;
constexpr std::int32_t kShowResultsState = 3;
constexpr const char* kCastFailed = "Casting to CClientGameState failed";

// Game types whose no-funds threshold is always 1 (the Chinese family).
constexpr std::int32_t kUnitThresholdGameTypes[] = {70, 73, 76, 77, 78, 85, 102, 103, 104};

bool inDealNotFrozen(const CClientSeat& seat)
{
    return seat.isInDeal() && (seat.m_flags & CBaseSeat::fChineseInDealFrozen) == 0;
}

Funds noFundsThreshold(const IHandHistoryContext& context, const CTableInfoPermanent& table)
{
    const bool unitGame = std::find(std::begin(kUnitThresholdGameTypes), std::end(kUnitThresholdGameTypes),
                                    table.gameType) != std::end(kUnitThresholdGameTypes);
    if (table.tournamentId != 0 || table.hasTableFlag(CTableFlagsMixin::kFastFold) || unitGame)
        return 1;
    return context.currencyNoFundsThreshold(table.moneyType);
}

std::string dateOf(const CStringUtf8& utcNow)
{
    std::string date(utcNow.view().substr(0, utcNow.view().find(' ')));
    date.erase(std::remove(date.begin(), date.end(), '-'), date.end());
    return date;
}

std::string decimal(std::uint64_t n) { return std::to_string(n); }

} // namespace

namespace hh {

std::size_t leastHandCards(const CClientGameStateBase& state)
{
    std::size_t least = 0;
    bool any = false;
    for (const CClientSeat& seat : state.m_seats)
        if (inDealNotFrozen(seat)) {
            least = any ? std::min(least, seat.m_cards.size()) : seat.m_cards.size();
            any = true;
        }
    return least;
}

std::vector<int> boardRow(const CClientGameStateBase& state, std::size_t row)
{
    return (row == 0 ? state.m_desk.m_boardCards : state.m_desk.m_rows[row - 1]).toVector();
}

} // namespace hh

CHandHistoryTextWriter::CHandHistoryTextWriter(IHandHistoryContext& context, const CTableInfoPermanent& table,
                                               const CTournamentInfoEx& tournament, std::uint64_t gameId)
    : m_context(context), m_table(table), m_tournament(tournament), m_gameId(gameId),
      m_rules(table.gameType, table.potType, table.smallBlind, table.bigBlind, table.ante, -1.0),
      m_stepState(std::make_shared<CClientGameState>(table.maxPlayers)),
      m_rakeHidden(context.hideRake()), m_anonymize(context.anonymizeOpponents()),
      m_authorized(context.isAuthorized()), m_playerId(context.loggedInPlayerId()),
      m_useDisplayNames(context.useDisplayNames()), m_allInThreshold(noFundsThreshold(context, table))
{
}

bool CHandHistoryTextWriter::isWrittenGameType() const
{
    return m_rules.gameType > 0 && m_rules.gameType < 128 &&
           kWrittenGameTypes.find(static_cast<char>(m_rules.gameType)) != std::string_view::npos;
}

void CHandHistoryTextWriter::reportCastFailure() const
{
    VEX_LOG_ERROR(logger(), kCastFailed);
    vex::base::system::CCrashReportMessage report(2);
    report << kCastFailed;
}

void CHandHistoryTextWriter::loadSteps()
{
    m_steps.clear();
    m_playback = std::make_unique<cdm::CGameForwardPlayback>(m_context.games(), m_gameId);
    while (m_playback->next() && m_playback->after())
        m_steps.push_back({&m_playback->event(), m_playback->after(), m_playback->target()});
    m_stepsLoaded = true;
}

bool CHandHistoryTextWriter::isCleanDealtStart(const CClientGameStateBase& deal) const
{
    if ((deal.m_flags & kSelectDealerFlag) != 0 || deal.m_clientIdx >= deal.m_seats.size() ||
        !inDealNotFrozen(deal.m_seats[deal.m_clientIdx]))
        return false;
    if (!dynamic_cast<const CClientGameState*>(&deal)) {
        reportCastFailure();
        return false;
    }
    Funds largestBet = 0;
    for (const CClientSeat& seat : deal.m_seats)
        if (seat.isPlayerOn())
            largestBet = std::max(largestBet, seat.m_betAmount);
    return deal.m_roundN == 0 && hh::leastHandCards(deal) == 0 && deal.m_desk.m_boardCards.empty() && largestBet <= 0;
}

bool CHandHistoryTextWriter::writeHand(const CStringUtf8& folder)
{
    try {
        if (!isWrittenGameType())
            return false;
        if (!dynamic_cast<const CClientGameState*>(m_stepState.get())) {
            reportCastFailure();
            return false;
        }
        const cdm::CGameInfo info = m_context.gameInfo(m_gameId);
        if (info.m_handHistoryWritten)
            return false;

        StatePtr deal, last, beforeLast;
        bool dealt = info.m_handHistoryFileKnown;
        loadSteps();
        for (const Step& step : m_steps) {
            const StatePtr& state = step.state;
            m_stepState = state;
            if (state->m_tableState == kDealState) {
                if (!deal)
                    deal = state;
                const std::size_t least = hh::leastHandCards(*state);
                dealt = dealt || least == m_rules.cardsOnHand || least == m_rules.cardsOnHandFirst;
            }
            beforeLast = std::exchange(last, state);
            if (state->m_tableState == kShowResultsState)
                break;
        }
        if (!dealt || !deal || !last || !beforeLast || !isCleanDealtStart(*deal))
            return false;
        CStringUtf8 handFolder = folder;
        if (info.m_handHistoryFileKnown)
            handFolder = info.m_handHistoryFile;
        else
            m_context.recordHandHistoryStart(m_gameId, folder);
        if (last->m_tableState != kShowResultsState || beforeLast->m_tableState != kShowDownState)
            return false;
        formatHand(handFolder);
        m_context.markHandHistoryWritten(m_gameId);
        return true;
    } catch (const vex::base::EException& e) {
        VEX_LOG_ERROR(logger(), " Exception " << typeid(e).name() << " caught. Message: " << e.message());
    } catch (const std::exception& e) {
        VEX_LOG_ERROR(logger(), " Exception " << typeid(e).name() << " caught. Message: " << e.what());
    } catch (...) {
        VEX_LOG_ERROR(logger(), " Unknown exception caught.");
    }
    return false;
}

void CHandHistoryTextWriter::formatHand(const CStringUtf8& folder)
{
    Lines lines;
    if (formatLines(lines))
        hh::appendLinesToFile(folder, fileName(), lines, true);
}

void CHandHistoryTextWriter::findExtraBoards(Walk& walk)
{
    std::size_t row = 1;
    for (std::size_t i = 0; row < 4 && i < m_steps.size(); ++i) {
        const StatePtr& state = m_steps[i].state;
        const std::vector<int>& cards = hh::boardRow(*state, row);
        if (cards.empty())
            continue;
        if (walk.divergingCards == 0) {
            const std::vector<int> main = state->m_desk.m_boardCards.toVector();
            const bool diverges =
                cards.size() > main.size() || !std::equal(cards.begin(), cards.end(), main.begin());
            if (!diverges)
                continue;
            walk.divergingCards = cards.size();
            walk.divergingRound = state->m_roundN;
        }
        ++walk.extraBoards;
        ++row;
    }
}

bool CHandHistoryTextWriter::formatLines(Lines& lines)
{
    if (!m_stepsLoaded)
        loadSteps();
    Walk walk;
    findExtraBoards(walk);
    for (m_position = 0; m_position < m_steps.size(); ++m_position) {
        const Step& step = m_steps[m_position];
        m_stepState = step.state;
        const auto* state = dynamic_cast<const CClientGameState*>(step.state.get());
        if (!state) {
            reportCastFailure();
            continue;
        }
        if (state->m_tableState == 0 && walk.previous->m_gameId == 0)
            continue;
        walk.target = step.target.get();
        if (!walkStep(walk, *state, *step.event))
            return false;
        if (state->m_tableState == kShowResultsState && walk.previous->m_tableState != kShowResultsState)
            break;
        walk.previous = std::static_pointer_cast<const CClientGameState>(step.state);
    }
    lines = std::move(walk.lines);
    return true;
}

bool CHandHistoryTextWriter::walkStep(Walk& walk, const CClientGameState& state, const CAnimationEvent& event)
{
    const CClientGameState& previous = *walk.previous;
    const bool sameGame = previous.m_gameId == state.m_gameId;
    if (walk.summaries.empty()) {
        writeHeader(walk.header, state);
        walk.seatLines.assign(state.m_seats.size(), {});
        walk.summaries.assign(state.m_seats.size(), {});
        for (std::size_t i = 0; i < state.m_seats.size(); ++i)
            walk.stackOf(i, state.m_seats[i]);
    }
    if (sameGame) {
        const std::size_t least = hh::leastHandCards(state);
        if (least > hh::leastHandCards(previous) && least == m_rules.cardsOnHand)
            walk.holeCardsComplete = true;
        writeSeatChanges(walk, state);
    }
    if (state.m_tableState == kShowDownState && previous.m_tableState != kShowDownState)
        takeShowDownPots(walk, state);
    if (event.m_type == CAnimationEvent::atPlayerAction && !writePlayerActions(walk, state, event))
        return false;
    if (event.m_type == CAnimationEvent::atPotToPlayer)
        writePotAwards(walk, state, event);
    writeHoleCards(walk, state);
    if (sameGame) {
        if (walk.holeCardsComplete && !walk.headerEmitted)
            emitHeader(walk, state);
        writeStreets(walk, state);
    }
    if (state.m_tableState == kShowResultsState && previous.m_tableState != kShowResultsState) {
        if (m_table.tournamentId != 0)
            writeTournamentFinish(walk, state);
        writeSummary(walk, state);
    }
    return true;
}

void CHandHistoryTextWriter::takeShowDownPots(Walk& walk, const CClientGameState& state)
{
    walk.pots = state.m_sidePots.toVector();
    walk.totalPot = state.m_desk.m_pot;
    if (!m_rakeHidden) {
        walk.totalPot += state.m_desk.m_rake;
        for (std::size_t i = 0; i < walk.pots.size() && i < state.m_rakes.size(); ++i)
            walk.pots[i] += state.m_rakes[i];
    }
    walk.lines.emplace_back("*** SHOW DOWN ***");
}

void CHandHistoryTextWriter::writeHoleCards(Walk& walk, const CClientGameState& state)
{
    if (state.m_clientIdx >= state.m_seats.size())
        return;
    const std::vector<int>& cards = state.m_seats[state.m_clientIdx].m_cards.cards();
    if (cards.size() != m_rules.cardsOnHand || cards.empty() || cards.back() < 0)
        return;
    const CClientGameState& previous = *walk.previous;
    if (previous.m_clientIdx < previous.m_seats.size()) {
        const std::vector<int>& before = previous.m_seats[previous.m_clientIdx].m_cards.cards();
        if (before.size() >= cards.size() && !before.empty() && before.back() >= 0)
            return;
    }
    walk.lines.emplace_back("*** HOLE CARDS ***");
    walk.lines.push_back(hh::fillTemplate(
        "Dealt to %1 %2",
        {playerName(state.m_seats[state.m_clientIdx], state.m_clientIdx), hh::cardsText(cards)}));
}

void CHandHistoryTextWriter::emitHeader(Walk& walk, const CClientGameState& state)
{
    for (std::size_t i = 0; i < walk.seatLines.size() && i < state.m_seats.size(); ++i) {
        const CClientSeat& seat = state.m_seats[i];
        if (walk.seatLines[i].empty() && inDealNotFrozen(seat))
            walk.seatLines[i] = hh::fillTemplate("Seat %1: %2 (%3 in chips)",
                                                 {decimal(i + 1), playerName(seat, i), moneyText(seat.m_cashAmount)});
    }
    for (const std::string& line : walk.seatLines)
        if (!line.empty())
            walk.header.push_back(line);
    walk.lines.insert(walk.lines.begin(), walk.header.begin(), walk.header.end());
    walk.headerEmitted = true;
}

void CHandHistoryTextWriter::writeStreets(Walk& walk, const CClientGameState& state)
{
    writeStreet(walk, state, 0, walk.divergingCards != 0 && state.m_roundN >= walk.divergingRound);
    for (std::size_t row = 1; row <= 3; ++row) {
        const std::size_t cards = hh::boardRow(state, row).size();
        if (walk.divergingCards == 0 || cards == 0 || (row == 1 && cards < walk.divergingCards))
            break;
        writeStreet(walk, state, row, true);
    }
}

std::string CHandHistoryTextWriter::fileName() const
{
    const CClientGameStateBase& state = *m_stepState;
    const std::string date = dateOf(m_context.utcNow());
    const std::string game = vocabularyText(m_vocabularies.gameType, m_table.gameType);
    const std::string limit = vocabularyText(m_vocabularies.potType, m_table.potType);
    const std::string entry = decimal(state.m_playerEntryIdx + 1);
    const std::string rapid =
        m_table.hasTableFlag(CTableFlagsMixin::kFastFold) ? hh::fillTemplate(" Rapid (Entry %1)", {entry}) : "";
    std::string name;
    if (m_table.tournamentId != 0) {
        const bool reEntry = ((m_tournament.flags >> kReEntryTournamentBit) & 1u) != 0;
        std::string entryPart;
        if (reEntry)
            entryPart = hh::fillTemplate(" (#%1)", {entry});
        else if (m_tournament.maxEntries > 1)
            entryPart = hh::fillTemplate(" (%1/%2)", {entry, decimal(m_tournament.maxEntries)});
        name = hh::fillTemplate("HH%1 T%2%3 %4 %5 %6 + %7%8.txt",
                                {date, decimal(m_table.tournamentId), entryPart, limit, game,
                                 moneyText(m_tournament.buyIn, m_tournament.moneyType),
                                 moneyText(m_tournament.entryFee, m_tournament.entryFeeMoneyType), rapid});
    } else {
        const std::string stakes = hh::fillTemplate(
            "HH%1 %2 (#%3) - %4-%5", {date, m_table.name.view(), decimal(m_table.tableId),
                                      moneyText(m_table.smallBlind), moneyText(m_table.bigBlind)});
        name = hh::fillTemplate("%1 - %2 %3 %4%5.txt",
                                {stakes, vocabularyText(m_vocabularies.moneyType, m_table.moneyType), limit, game, rapid});
    }
    return hh::fitFileName(hh::safePathComponent(name));
}

std::string CHandHistoryTextWriter::vocabularyText(const CValueTextConverter& converter, std::int32_t value) const
{
    return std::string(converter.findByValue(value).text.view());
}

std::string CHandHistoryTextWriter::moneyText(Funds amount, std::int32_t moneyType) const
{
    auto found = m_currencies.find(moneyType);
    if (found == m_currencies.end()) {
        CCurrencyInfo currency = m_context.currencyInfo(moneyType);
        currency.digitGroupSeparator = CStringUtf8();
        currency.digitGroupingType = '_';
        found = m_currencies.emplace(moneyType, std::move(currency)).first;
    }
    MoneyFormatOptions options;
    options.applyFormat = true;
    options.showZeroFraction = false;
    options.shortThreshold = 1000;
    options.fullPrecision = true;
    return std::string(found->second.formatAmount(amount, options).view());
}

std::string CHandHistoryTextWriter::playerName(const CClientSeat& seat, std::uint64_t seatIndex) const
{
    const bool own = m_authorized && seat.m_playerId == m_playerId;
    if (m_anonymize && !own)
        return hh::fillTemplate("Player%1", {decimal(seatIndex + 1)});
    const CStringUtf8& name =
        m_useDisplayNames && !seat.m_displayName.empty() ? seat.m_displayName : seat.m_playerNick;
    return hh::lineSafe(name.view());
}

bool CHandHistoryTextWriter::isAllIn(const CClientSeat& seat, Funds cash) const
{
    // The stack decides: a state's all-in flag may come from a later action of the same group.
    return (seat.isAllIn() || seat.isInDeal()) && cash < m_allInThreshold;
}

} // namespace Poker::cc
