#include "CPracticeService.h"

#include "CAccountBook.h"
#include "CPracticeSession.h"
#include "CTournamentService.h"
#include "LobbyFile.h"

#include <QTimer>

#include <algorithm>

namespace velmora::testserver {

using namespace practice;

namespace {

std::unique_ptr<CPracticeLobby> makeLobby(const CPracticeOptions& options)
{
    LobbyFile file = readLobbyFile(options.lobbyJson.isEmpty() ? defaultLobbyJson() : options.lobbyJson);
    if (options.turnMillis > 0)
        for (TableConfig& table : file.tables)
            table.turnMillis = options.turnMillis;
    CPracticeLobby::Timing timing;
    timing.botMillis = options.botMillis;
    timing.betweenHandsMillis = options.betweenHandsMillis;
    timing.varyBots = options.varyBots;
    return std::make_unique<CPracticeLobby>(file.tables, file.botNames, options.seed, timing);
}

} // namespace

CPracticeService::CPracticeService(const CPracticeOptions& options) : m_options(options), m_lobby(makeLobby(options))
{
    m_lobby->setOnChange([this](CPracticeTable& table) { changed(table); });
    m_tournaments = std::make_unique<CTournamentService>(*this);
}

CPracticeService::~CPracticeService() = default;

void CPracticeService::start()
{
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(m_options.tickMillis);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { tick(); });
    m_timer->start();
}

std::int64_t CPracticeService::nowMillis() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_started).count();
}

void CPracticeService::watch(CPracticeSession& session, std::uint64_t tableId)
{
    std::vector<CPracticeSession*>& sessions = m_watch[tableId].sessions;
    if (std::find(sessions.begin(), sessions.end(), &session) == sessions.end())
        sessions.push_back(&session);
}

void CPracticeService::unwatch(CPracticeSession& session, std::uint64_t tableId)
{
    std::vector<CPracticeSession*>& sessions = m_watch[tableId].sessions;
    sessions.erase(std::remove(sessions.begin(), sessions.end(), &session), sessions.end());
}

bool CPracticeService::watches(const CPracticeSession& session, std::uint64_t tableId) const
{
    const auto it = m_watch.find(tableId);
    return it != m_watch.end() &&
           std::find(it->second.sessions.begin(), it->second.sessions.end(), &session) != it->second.sessions.end();
}

void CPracticeService::forget(CPracticeSession& session)
{
    for (auto& [tableId, watch] : m_watch)
        unwatch(session, tableId);
}

void CPracticeService::online(PlayerId player, int delta)
{
    const int now = (m_online[player] += delta);
    if (now > 0)
        m_absentSince.erase(player);
    else
        m_absentSince.emplace(player, nowMillis());
}

void CPracticeService::showTo(CPracticeSession& session, const CPracticeTable& table)
{
    const std::int32_t state = table.handInProgress() ? kDealing : kWaitStart;
    session.sendGameState(practiceClientState(table, state, session.playerId(), nowMillis()), {});
}

void CPracticeService::changed(CPracticeTable& table)
{
    Watch& watch = m_watch[table.config().id];
    // The narrator follows every step, watched or not, so a later watcher starts in step.
    const std::vector<Poker::CAnimationEvent> events = watch.narrator.narrate(table);
    const std::int32_t state = table.handInProgress() ? kDealing : watch.narrator.handEnded() ? kShowResults : kWaitStart;
    m_hands.record(table, state, events, nowMillis());
    // A session may end its watch while it is told (its connection failing on the send).
    const std::vector<CPracticeSession*> sessions = watch.sessions;
    const ClosingEvents closing = state == kShowResults ? splitClosingEvents(events) : ClosingEvents{};
    for (CPracticeSession* session : sessions) {
        if (state == kShowResults)
            session->sendGameState(practiceShowDownState(table, session->playerId(), nowMillis()), closing.showDown);
        session->sendGameState(practiceClientState(table, state, session->playerId(), nowMillis()),
                               state == kWaitStart ? std::vector<Poker::CAnimationEvent>{}
                               : state == kShowResults ? closing.results
                                                       : events);
    }
}

Chips& CPracticeService::chipsOf(const CTestAccount& account)
{
    const auto found = m_chips.find(account.playerId);
    if (found != m_chips.end())
        return found->second;
    Chips start = 0;
    for (const CTestBalance& balance : account.balances)
        if (balance.moneyType == kPracticeMoneyType)
            start = balance.amount;
    return m_chips.emplace(account.playerId, start).first->second;
}

void CPracticeService::tick()
{
    const std::int64_t now = nowMillis();
    standUpAbsent(now);
    m_tournaments->tick(now); // between hands, before the lobby deals the next ones
    m_lobby->tick(now);
}

void CPracticeService::standUpAbsent(std::int64_t now)
{
    for (auto it = m_absentSince.begin(); it != m_absentSince.end();) {
        if (now - it->second < m_options.absentMillis) {
            ++it;
            continue;
        }
        bool seated = false;
        for (std::size_t i = 0; i < m_lobby->size(); ++i) {
            CPracticeTable& table = m_lobby->at(i);
            if (table.seatOf(it->first) == kNoSeat)
                continue;
            seated = true;
            if (table.handInProgress())
                continue;
            Chips cashOut = 0;
            table.leave(it->first, now, &cashOut);
            m_chips[it->first] += cashOut;
            changed(table);
        }
        it = seated ? std::next(it) : m_absentSince.erase(it);
    }
}

} // namespace velmora::testserver
