// velmora-cli tournaments HOST:PORT USER [--play-sng] [--tls --ca FILE]
// Logs in through the data model and lists the lobby's tournaments (kind, state, start, buy-in,
// players). With --play-sng it registers for the first sit-and-go that takes registrations and
// plays it out by the simple rule: it tells the tables it is seated at, each blind level, every
// player who goes out with the place, and ends with the line "finished PLACE of PLAYERS". The
// password comes from VELMORA_PASSWORD, else from the first line of standard input.
//
// Exit codes: 0 listed, or the sit-and-go played to the player's end; 1 the login was refused;
// 2 usage; 3 no connection or no login within 20 s; 4 no sit-and-go to register for, or the
// registration was refused; 5 nothing happened in the tournament for 120 s.

#include "Password.h"
#include "SimpleRule.h"
#include "SteppedRun.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/tournaments/TournamentClock.h"
#include "base/CDateTime.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace {

using Poker::CClientGameState;
using Poker::CMessage;
using Poker::cdm::CClientDataModel;
using Poker::cdm::CNotification;
using Clock = std::chrono::steady_clock;

enum ExitCode : int { kDone = 0, kRefused = 1, kUsage = 2, kNoTournament = 4, kStalled = 5 };

constexpr auto kStallLimit = std::chrono::seconds(120);
constexpr int kLoginResultType = 829;
constexpr int kAllTournaments = 0;
constexpr int kSitAndGo = 'S';
constexpr int kRegistering = 'G';
constexpr int kCheck = 2;
constexpr int kFold = 1;

struct Options {
    Options() { login.command = "tournaments"; }
    velmora::cli::SteppedLogin login;
    bool playSitAndGo = false;
};

int usage()
{
    std::fprintf(stderr, "usage: velmora-cli tournaments HOST:PORT USER [--play-sng] [--tls --ca FILE]\n"
                         "       the password is read from VELMORA_PASSWORD, else from standard input\n");
    return kUsage;
}

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tls")
            o.login.tls = true;
        else if (arg == "--play-sng")
            o.playSitAndGo = true;
        else if (arg == "--ca" && i + 1 < argc)
            o.login.caFile = argv[++i];
        else if (arg.starts_with("--") || !velmora::cli::takeTargetOrUser(arg, o.login))
            return false;
    }
    return velmora::cli::isComplete(o.login);
}

void say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string text(const vex::base::CStringUtf8& s)
{
    return s.toStdString();
}

const char* stateName(int state)
{
    switch (state) {
    case 'G': return "registering";
    case 'S': return "seating";
    case 'R': return "running";
    case 'D': return "finished";
    case 'C': return "cancelled";
    default: return "announced";
    }
}

// The tournament run: the list, the registration, the tables and the end.
class CTournamentPlayer : public velmora::cli::ISteppedClient {
public:
    CTournamentPlayer(CClientDataModel& model, const Options& options) : m_model(model), m_options(options) {}

    // The exit code once finished; -1 while going on.
    int onNotification(const CNotification& n) override;
    int onPass() override;

private:
    int onList();
    int onAnswer(const CMessage& request, const CMessage& answer);
    void onGameState(const CMessage& message);
    void onLevel();
    void onPlayers();
    int onEnd();
    std::string describe(const Poker::CTournamentInfo& t) const;
    void act(int action, std::int64_t funds);

    CClientDataModel& m_model;
    const Options& m_options;
    bool m_asked = false;
    bool m_listed = false;
    std::uint64_t m_tournamentId = 0;
    std::uint64_t m_tableId = 0;
    int m_level = 0;
    std::set<std::uint64_t> m_reportedOut;
    bool m_acting = false;
    CClientGameState m_lastState;
    Clock::time_point m_lastNews = Clock::now();
};

int CTournamentPlayer::onPass()
{
    if (!m_asked && m_model.session().isLoggedIn() && m_model.m_clientConfigured && m_model.m_userDetailsReceived) {
        m_asked = true;
        say("logged in as " + m_options.login.user + "; asking for the tournaments");
        m_model.requestTournamentsList(kAllTournaments, this);
    }
    if (m_tournamentId != 0 && Clock::now() - m_lastNews > kStallLimit) {
        std::fprintf(stderr, "velmora-cli tournaments: nothing happened for %lld s\n",
                     static_cast<long long>(kStallLimit.count()));
        return kStalled;
    }
    return -1;
}

int CTournamentPlayer::onNotification(const CNotification& n)
{
    using namespace Poker::cdm;
    if (n.type() == ntMessageReceived && n.m_message) {
        const CMessage& message = *n.m_message;
        if (message.typeId() == kLoginResultType &&
            message.fieldHolder<Poker::CVHolder<int>>("resultCode")->value() != 2) {
            std::fprintf(stderr, "velmora-cli tournaments: login refused: %s\n",
                         message.fieldHolder<Poker::CVHolder<vex::base::CStringUtf8>>("text")->value().c_str());
            return kRefused;
        }
        if (message.typeName() == "GameState")
            onGameState(message);
        return -1;
    }
    const bool ours = m_tournamentId != 0 && n.objectId() == m_tournamentId;
    switch (n.type()) {
    case ntTournamentsListChanged:
        return m_listed ? -1 : onList();
    case ntResponse:
        return n.m_requester == this && n.m_message && n.m_requestMessage ? onAnswer(*n.m_requestMessage, *n.m_message)
                                                                           : -1;
    case ntTournamentSitDown:
        if (m_tournamentId != 0 && n.objectId() != m_tableId) {
            m_lastNews = Clock::now();
            m_tableId = n.objectId();
            say("seated at table " + std::to_string(m_tableId));
            m_model.requestSelectTable(m_tableId, 0, {}, this);
        }
        return -1;
    case ntTournamentState:
        if (ours)
            onLevel();
        return -1;
    case ntTournamentPlayersChanged:
        if (ours)
            onPlayers();
        return -1;
    case ntPlayerEndTournament:
        return ours ? onEnd() : -1;
    default:
        return -1;
    }
}

std::string CTournamentPlayer::describe(const Poker::CTournamentInfo& t) const
{
    double offset = 0;
    {
        vex::base::CCriticalSectionLocker lock(m_model.miniConfig().m_lock);
        offset = m_model.miniConfig().m_serverTimeOffset;
    }
    std::string line = "  tournament " + std::to_string(t.tournamentId) + " " + text(t.name) + ": " +
                       (t.tournamentType == kSitAndGo ? "sit-and-go" : "scheduled") + ", " + stateName(t.state);
    const auto toStart = Poker::cdm::tournamentSecondsToStart(t.startDate, vex::base::CDateTime::nowSeconds(), offset);
    if (t.tournamentType == kSitAndGo)
        line += ", starts when " + std::to_string(t.maxPlayers) + " are in";
    else
        line += ", starts " + text(Poker::cdm::tournamentStartText(t.startDate)) +
                (toStart ? " (in " + std::to_string(std::max<std::int64_t>(*toStart, 0)) + " s)" : "");
    if (t.isLateRegistrationAllowed())
        line += ", late registration";
    return line + ", buy-in " + std::to_string(t.buyIn) + ", " + std::to_string(t.numPlayers) + "/" +
           std::to_string(t.maxPlayers) + " players";
}

int CTournamentPlayer::onList()
{
    m_listed = true;
    std::vector<Poker::CTournamentInfo> list = m_model.tournaments().getTournamentsList();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.tournamentId < b.tournamentId; });
    for (const Poker::CTournamentInfo& t : list)
        say(describe(t));
    if (!m_options.playSitAndGo)
        return kDone;
    for (const Poker::CTournamentInfo& t : list)
        if (t.tournamentType == kSitAndGo && t.state == kRegistering) {
            m_tournamentId = t.tournamentId;
            m_lastNews = Clock::now();
            say("registering in " + std::to_string(t.tournamentId) + " " + text(t.name));
            m_model.requestRegisterInTournament(t.tournamentId, {}, 1, {}, this, {}, 0);
            return -1;
        }
    std::fprintf(stderr, "velmora-cli tournaments: no sit-and-go takes registrations\n");
    return kNoTournament;
}

int CTournamentPlayer::onAnswer(const CMessage& request, const CMessage& answer)
{
    const std::string type = request.typeName().c_str();
    const auto [isResult, code, why] = velmora::cli::outcomeOf(answer);
    if (type == "RegisterInTournament") {
        if (code != 0) {
            std::fprintf(stderr, "velmora-cli tournaments: registration refused: %s\n", why.c_str());
            return kNoTournament;
        }
        say("registered; waiting for the seats to fill");
    } else if (type == "PlayEx" && code != 0) {
        // Refused (the turn moved on, or an amount out of range): check when free, else fold.
        m_acting = false;
        if (m_lastState.m_activeIdx == m_lastState.m_clientIdx)
            act(m_lastState.m_availableActions.count(kCheck) ? kCheck : kFold, 0);
    }
    return -1;
}

void CTournamentPlayer::onGameState(const CMessage& message)
{
    const CClientGameState& state = message.fieldHolder<Poker::CSelfHolder<CClientGameState>>("gameState")->value();
    if (state.m_tableId != m_tableId || m_tableId == 0)
        return;
    m_lastNews = Clock::now();
    m_lastState = state;
    const bool myTurn = state.m_tableState == 1 && state.m_clientIdx < state.m_seats.size() &&
                        state.m_activeIdx == state.m_clientIdx;
    if (!myTurn) {
        m_acting = false;
        return;
    }
    if (m_acting)
        return;
    const auto [action, funds] = velmora::cli::simpleRule(state);
    act(action, funds);
}

void CTournamentPlayer::act(int action, std::int64_t funds)
{
    m_acting = true;
    m_model.requestPlayAction(m_tableId, 0, action, funds, {}, this);
}

void CTournamentPlayer::onLevel()
{
    const Poker::cdm::CTournamentLevelState level = m_model.tournaments().getLevelState(m_tournamentId);
    m_lastNews = Clock::now();
    if (level.level == m_level)
        return;
    m_level = level.level;
    say("level " + std::to_string(level.level) + ": blinds " + std::to_string(level.currentSmallBlind) + "/" +
        std::to_string(level.currentBigBlind) + ", ante " + std::to_string(level.currentAnte));
}

void CTournamentPlayer::onPlayers()
{
    m_lastNews = Clock::now();
    std::vector<Poker::CPlayerInTournamentInfo> players = m_model.tournaments().getTournamentPlayers(m_tournamentId);
    // Worst place first, as they went out.
    std::sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a.place > b.place; });
    for (const Poker::CPlayerInTournamentInfo& p : players)
        if (p.place > 1 && m_reportedOut.insert(p.playerId).second)
            say(text(p.playerNick) + " out in place " + std::to_string(p.place));
}

int CTournamentPlayer::onEnd()
{
    const std::uint64_t me = m_model.account().playerId();
    const Poker::CPlayerInTournamentInfo own = m_model.tournaments().getPlayerInTournament(m_tournamentId, me, 0);
    const Poker::CTournamentInfoEx t = m_model.tournaments().getTournamentInfo(m_tournamentId);
    if (own.mainPrizeAmount > 0)
        say("prize " + std::to_string(own.mainPrizeAmount));
    say("finished " + std::to_string(own.place) + " of " + std::to_string(t.numPlayers));
    return kDone;
}

} // namespace

int cmdTournaments(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options))
        return usage();
    options.login.password = velmora::cli::readPassword();
    return velmora::cli::runStepped(options.login, argv, [&](CClientDataModel& model) {
        return std::make_unique<CTournamentPlayer>(model, options);
    });
}
