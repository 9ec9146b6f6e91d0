// velmora-cli play HOST:PORT USER [--hands N] [--history DIR] [--interactive] [--tls --ca FILE]
// Logs in through the data model, lists the lobby's tables, opens the first hold'em table, sits
// down with a buy-in and plays: each decision by a simple rule, or (--interactive) as typed on
// standard input. Every hand is printed as readable lines (cards, actions, board, pots, winners);
// after N hands (5 unless given) the player leaves the table. With --history DIR every finished
// hand the player was dealt into is appended to the player's hand-history file under DIR (the
// files of DIR/USER older than 30 days are deleted at login). The password comes from
// VELMORA_PASSWORD, else from the first line of standard input, as for `login`.
//
// Exit codes: 0 the hands were played and the table left; 1 the login was refused; 2 usage;
// 3 no connection or no login within 20 s; 4 the table could not be joined; 5 a hand stalled (no
// game state for 60 s while seated).

#include "HandLog.h"
#include "SimpleRule.h"
#include "ServerTarget.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "clientcore/handhistory/CDataModelHandHistoryContext.h"
#include "clientcore/handhistory/CHandHistoryRecorder.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/messages/CMessage.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Poker::CAnimationEvent;
using Poker::CClientGameState;
using Poker::CMessage;
using Poker::cdm::CClientDataModel;
using Poker::cdm::CNotification;
using Clock = std::chrono::steady_clock;

enum ExitCode : int { kDone = 0, kRefused = 1, kUsage = 2, kNoConnection = 3, kNotJoined = 4, kStalled = 5 };

constexpr auto kLoginLimit = std::chrono::seconds(20);
constexpr auto kStallLimit = std::chrono::seconds(60);
constexpr int kLoginResultType = 829;
constexpr int kLeaveMethodNone = 95;
constexpr std::int32_t kHistoryDays = 30;

// Player action values.
enum Action : int { kFold = 1, kCheck = 2, kCall = 3, kBet = 8, kRaise = 9, kAllIn = 28 };

std::atomic<bool> g_stop{false};

int usage()
{
    std::fprintf(stderr, "usage: velmora-cli play HOST:PORT USER [--hands N] [--history DIR] [--interactive] "
                         "[--tls --ca FILE]\n       the password is read from VELMORA_PASSWORD, else from standard input\n");
    return kUsage;
}

void say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string readLine()
{
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

struct Options {
    velmora::cli::ServerTarget target;
    std::string user;
    std::string caFile;
    std::string historyDir;
    bool tls = false;
    bool interactive = false;
    int hands = 5;
};

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--tls")
            o.tls = true;
        else if (arg == "--interactive")
            o.interactive = true;
        else if (arg == "--ca" && hasValue)
            o.caFile = argv[++i];
        else if (arg == "--history" && hasValue)
            o.historyDir = argv[++i];
        else if (arg == "--hands" && hasValue) {
            o.hands = std::atoi(argv[++i]);
            if (o.hands <= 0)
                return false;
        } else if (arg.starts_with("--"))
            return false;
        else if (o.target.host.empty() && velmora::cli::parseServerTarget(arg, o.target))
            continue;
        else if (!o.target.host.empty() && o.user.empty())
            o.user = arg;
        else
            return false;
    }
    return !o.target.host.empty() && !o.user.empty() && (o.caFile.empty() || o.tls);
}

const char* gameName(int gameType)
{
    return gameType == 'H' ? "hold'em" : gameType == 'O' ? "Omaha" : "other game";
}

const char* limitName(int potType)
{
    return potType == 'U' ? "no-limit" : potType == 'P' ? "pot-limit" : "fixed-limit";
}

// Reads a decision from standard input: f, k, c, r AMOUNT (the bet to raise to), a.
std::pair<int, std::int64_t> ask(const CClientGameState& state)
{
    for (;;) {
        std::printf("  your move: f(old), %s, r AMOUNT (raise to, %lld..%lld), a(ll in) > ",
                    state.m_availableActions.count(kCheck) ? "k (check)" : ("c (call " + std::to_string(state.m_callFunds) + ")").c_str(),
                    static_cast<long long>(state.m_minRaiseFunds), static_cast<long long>(state.m_maxRaiseFunds));
        std::fflush(stdout);
        std::istringstream in(readLine());
        std::string word;
        std::int64_t amount = 0;
        in >> word >> amount;
        if (!std::cin)
            return {kFold, 0};
        if (word == "f")
            return {kFold, 0};
        if (word == "k" || word == "c")
            return {state.m_availableActions.count(kCheck) ? kCheck : kCall, 0};
        if (word == "r" && amount > 0)
            return {state.m_maxBet == 0 ? kBet : kRaise, amount};
        if (word == "a")
            return {kAllIn, 0};
    }
}

// The table run: from the lobby to the last hand and the leave.
class CPlayer {
public:
    CPlayer(CClientDataModel& model, const Options& options) : m_model(model), m_options(options)
    {
        if (!options.historyDir.empty()) {
            m_historyContext = std::make_unique<Poker::cc::CDataModelHandHistoryContext>(model);
            m_history = std::make_unique<Poker::cc::CHandHistoryRecorder>(*m_historyContext);
            m_history->setOptions(true, vex::base::CStringUtf8(options.historyDir.c_str()), kHistoryDays);
        }
    }

    // The exit code once finished; -1 while playing.
    int onNotification(const CNotification& n);
    int onPass();

private:
    void onLoggedIn();
    int onTablesList(const CMessage& list);
    int onAnswer(const CMessage& request, const CMessage& answer);
    void onGameState(const CMessage& message);
    void leave();
    void writeHistory(const CClientGameState& state);

    CClientDataModel& m_model;
    const Options& m_options;
    velmora::cli::CHandLog m_log{say};
    bool m_lobbyAsked = false;
    std::uint64_t m_tableId = 0;
    Poker::CTableInfo m_table;
    bool m_seated = false;
    bool m_leaving = false;
    bool m_acting = false; // an action went out; its outcome is not seen yet
    Clock::time_point m_lastState = Clock::now();
    std::unique_ptr<Poker::cc::CDataModelHandHistoryContext> m_historyContext;
    std::unique_ptr<Poker::cc::CHandHistoryRecorder> m_history;
};

int CPlayer::onPass()
{
    if (!m_lobbyAsked && m_model.session().isLoggedIn() && m_model.m_clientConfigured && m_model.m_userDetailsReceived)
        onLoggedIn();
    if (m_seated && Clock::now() - m_lastState > kStallLimit) {
        std::fprintf(stderr, "velmora-cli play: no game state for %lld s: the hand stalled\n",
                     static_cast<long long>(kStallLimit.count()));
        return kStalled;
    }
    return -1;
}

void CPlayer::onLoggedIn()
{
    m_lobbyAsked = true;
    say("logged in as " + m_options.user + "; asking for the lobby");
    if (m_history) {
        m_history->setPlayer(m_model.session().login(), m_model.account().registerInfo().nickName,
                             m_model.account().playerId());
        say("hand histories go to " + std::string(m_history->playerFolder().c_str()));
    }
    m_model.requestTablesList({0}, true, this);
}

int CPlayer::onNotification(const CNotification& n)
{
    if (n.type() == Poker::cdm::ntMessageReceived && n.m_message) {
        const CMessage& message = *n.m_message;
        if (message.typeId() == kLoginResultType &&
            message.fieldHolder<Poker::CVHolder<int>>("resultCode")->value() != 2) {
            std::fprintf(stderr, "velmora-cli play: login refused: %s\n",
                         message.fieldHolder<Poker::CVHolder<vex::base::CStringUtf8>>("text")->value().c_str());
            return kRefused;
        }
        if (message.typeName() == "GameState")
            onGameState(message);
    }
    if (n.type() == Poker::cdm::ntResponse && n.m_requester == this && n.m_message && n.m_requestMessage)
        return onAnswer(*n.m_requestMessage, *n.m_message);
    return -1;
}

int CPlayer::onTablesList(const CMessage& list)
{
    const auto& tables = list.fieldHolder<Poker::CVecHolder<Poker::CTableInfo>>("tables")->elements();
    for (const Poker::CTableInfo& t : tables)
        say("  table " + std::to_string(t.tableId) + " " + t.name.c_str() + ": " + gameName(t.gameType) + " " +
            limitName(t.potType) + " " + std::to_string(t.smallBlind) + "/" + std::to_string(t.bigBlind) + ", " +
            std::to_string(t.numPlayers) + "/" + std::to_string(t.maxPlayers) + " players, buy-in " +
            std::to_string(t.minBuyinAmount) + "-" + std::to_string(t.maxBuyinAmount));
    for (const Poker::CTableInfo& t : tables)
        if (t.gameType == 'H' && t.numPlayers < t.maxPlayers) {
            m_table = t;
            m_tableId = t.tableId;
            say("opening table " + std::to_string(m_tableId) + " " + t.name.c_str());
            m_model.requestSelectTable(m_tableId, 0, {}, this);
            return -1;
        }
    std::fprintf(stderr, "velmora-cli play: the lobby has no hold'em table with a free seat\n");
    return kNotJoined;
}

int CPlayer::onAnswer(const CMessage& request, const CMessage& answer)
{
    const std::string type = request.typeName().c_str();
    const bool result = answer.typeName() == "Result";
    const int code = result ? answer.fieldHolder<Poker::CVHolder<int>>("resultCode")->value() : 0;
    const std::string text = result ? answer.fieldHolder<Poker::CVHolder<vex::base::CStringUtf8>>("text")->value().c_str() : "";
    if (type == "GetTablesList")
        return answer.typeName() == "TablesList" ? onTablesList(answer) : kNotJoined;
    if (type == "SelectTable") {
        if (code != 0) {
            std::fprintf(stderr, "velmora-cli play: cannot open the table: %s\n", text.c_str());
            return kNotJoined;
        }
        const std::int64_t buyIn = std::clamp<std::int64_t>(50 * m_table.bigBlind, m_table.minBuyinAmount,
                                                            std::max(m_table.maxBuyinAmount, m_table.minBuyinAmount));
        say("sitting down with " + std::to_string(buyIn));
        m_model.requestSitDown(m_tableId, 1, -1, buyIn, {}, {}, false, 0, {}, this);
        return -1;
    }
    if (type == "SitDown") {
        if (code != 0) {
            std::fprintf(stderr, "velmora-cli play: cannot sit down: %s\n", text.c_str());
            return kNotJoined;
        }
        m_seated = true;
        m_lastState = Clock::now();
        return -1;
    }
    if (type == "PlayEx" && code != 0) {
        // Refused: said, and the next state asks again.
        say("  refused: " + text);
        m_acting = false;
        return -1;
    }
    if (type == "LeaveTable") {
        say("left the table after " + std::to_string(m_log.handsEnded()) + " hands");
        return kDone;
    }
    return -1;
}

void CPlayer::onGameState(const CMessage& message)
{
    const CClientGameState& state = message.fieldHolder<Poker::CSelfHolder<CClientGameState>>("gameState")->value();
    if (state.m_tableId != m_tableId || m_leaving)
        return;
    const auto& events = message.fieldHolder<Poker::CVecHolder<CAnimationEvent>>("events")->elements();
    m_lastState = Clock::now();
    m_log.add(state, events);
    writeHistory(state);
    for (const CAnimationEvent& e : events)
        if (e.m_type == CAnimationEvent::atPlayerAction && e.m_seatIndex == state.m_clientIdx)
            m_acting = false;
    if (m_log.handsEnded() >= m_options.hands) {
        leave();
        return;
    }
    const bool myTurn = state.m_tableState == 1 && state.m_clientIdx < state.m_seats.size() &&
                        state.m_activeIdx == state.m_clientIdx;
    if (!myTurn || m_acting)
        return;
    const auto [action, funds] = m_options.interactive ? ask(state) : velmora::cli::simpleRule(state);
    m_acting = true;
    m_model.requestPlayAction(m_tableId, 0, action, funds, {}, this);
}

// The data model stored the state before telling it: its hand is written once it is finished.
void CPlayer::writeHistory(const CClientGameState& state)
{
    if (!m_history || state.m_gameId == 0 || m_model.games().getGameInfo(state.m_gameId).m_handHistoryWritten)
        return;
    if (m_history->onGameStateApplied(m_table, {}, state.m_gameId) &&
        m_model.games().getGameInfo(state.m_gameId).m_handHistoryWritten)
        say("  hand " + std::to_string(state.m_gameId) + " written to the hand history");
}

void CPlayer::leave()
{
    m_leaving = true;
    m_model.requestUnsubscribeTable(m_tableId, 0, kLeaveMethodNone, this);
}

} // namespace

int cmdPlay(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options))
        return usage();
    const std::string password = std::getenv("VELMORA_PASSWORD") ? std::getenv("VELMORA_PASSWORD") : readLine();

    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, [](int) { g_stop = true; });
    std::signal(SIGTERM, [](int) { g_stop = true; });
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    const std::unique_ptr<CClientDataModel> stepped = velmora::cli::makeSteppedModel(options.tls, options.caFile);
    CClientDataModel& model = *stepped;
    model.login(vex::base::CStringUtf8(options.user.c_str()), vex::base::CStringUtf8(password.c_str()), {}, '_', false,
                nullptr);
    model.connectToLobby(Poker::CHttpEndpoint(options.target.host.c_str(), options.target.port, "", "", false, false,
                                              options.tls));
    CPlayer player(model, options);
    const auto started = Clock::now();
    while (!g_stop) {
        model.runPass();
        for (const auto& notification : model.notifications().takeAll())
            if (const int code = player.onNotification(*notification); code >= 0)
                return code;
        if (const int code = player.onPass(); code >= 0)
            return code;
        if (!model.session().isLoggedIn() && Clock::now() - started > kLoginLimit) {
            std::fprintf(stderr, "velmora-cli play: not logged in within %lld s\n",
                         static_cast<long long>(kLoginLimit.count()));
            return kNoConnection;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return kDone;
}
