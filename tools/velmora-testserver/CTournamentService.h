#pragma once

#include "CPracticeTournament.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Poker {
class CMessage;
class CTournamentInfoEx;
class CPlayerInTournamentInfo;
} // namespace Poker

namespace velmora::testserver {

class CPracticeService;
struct CTestAccount;

// The practice server's tournaments: a sit-and-go that starts when full (a new one opens as
// soon as one starts) and a scheduled multi-table one with late entry. It answers the
// tournament requests of every connection and tells the people in a tournament what happens to
// them: seated at a table, the level, players out, their own end with place and prize. Used on
// the server's thread only.
class CTournamentService {
public:
    using Send = std::function<void(Poker::CMessage&)>;

    explicit CTournamentService(CPracticeService& practice);
    ~CTournamentService();
    CTournamentService(const CTournamentService&) = delete;
    CTournamentService& operator=(const CTournamentService&) = delete;

    // Answers a tournament request; false for any other message. `account` is null before a
    // login (lists are answered, entries refused).
    bool onMessage(const Poker::CMessage& message, const CTestAccount* account, const Send& send);
    // The player's connection, told what happens in the player's tournaments (one per player;
    // a later one replaces it); forget() with the same token when it ends.
    void attach(std::uint64_t player, const void* token, Send send);
    void forget(const void* token);
    void tick(std::int64_t nowMillis);

    const std::vector<std::unique_ptr<practice::CPracticeTournament>>& tournaments() const { return m_tournaments; }

private:
    using Handler = void (CTournamentService::*)(const Poker::CMessage&, const CTestAccount*, const Send&);
    struct Route {
        const char* type;
        Handler handler;
    };
    static const Route kRoutes[];

    practice::CPracticeTournament& open(practice::CPracticeTournament::Config config);
    practice::CPracticeTournament* find(const Poker::CMessage& request);
    Poker::CTournamentInfoEx record(const practice::CPracticeTournament& t, std::uint64_t viewer) const;
    std::vector<Poker::CPlayerInTournamentInfo> players(const practice::CPracticeTournament& t) const;
    void tell(const practice::CPracticeTournament& t, const std::function<void(std::uint64_t, const Send&)>& what);

    void answerList(const Poker::CMessage& request, const CTestAccount* account, const Send& send);
    void answerInfo(const Poker::CMessage& request, const CTestAccount* account, const Send& send);
    void answerRegister(const Poker::CMessage& request, const CTestAccount* account, const Send& send);
    void answerUnregister(const Poker::CMessage& request, const CTestAccount* account, const Send& send);
    void answerPlayers(const Poker::CMessage& request, const CTestAccount* account, const Send& send);
    void answerPlayerTournaments(const Poker::CMessage& request, const CTestAccount* account, const Send& send);
    void answerSubscription(const Poker::CMessage& request, const CTestAccount* account, const Send& send);
    void answerPrizes(const Poker::CMessage& request, const CTestAccount* account, const Send& send);
    void answerTables(const Poker::CMessage& request, const CTestAccount* account, const Send& send);

    void onSeated(const practice::CPracticeTournament& t, const practice::CPracticeTournament::Entrant& e);
    void onFinished(const practice::CPracticeTournament& t, const practice::CPracticeTournament::Entrant& e);
    void onLevel(const practice::CPracticeTournament& t);

    CPracticeService& m_practice;
    std::vector<std::unique_ptr<practice::CPracticeTournament>> m_tournaments;
    struct Listener {
        const void* token = nullptr;
        Send send;
    };
    std::map<std::uint64_t, Listener> m_listeners;
    std::uint64_t m_nextSitAndGoId = 9101;
    std::uint64_t m_nextBotId = 0x7f80000000000000ull;
};

// One connection's side of the tournaments: its requests answered, and while it is logged in,
// the player's tournament news sent to it.
class CTournamentSession {
public:
    using Account = std::function<const CTestAccount*()>;

    CTournamentSession(std::shared_ptr<CPracticeService> practice, CTournamentService::Send send, Account account);
    ~CTournamentSession();
    CTournamentSession(const CTournamentSession&) = delete;
    CTournamentSession& operator=(const CTournamentSession&) = delete;

    bool onMessage(const Poker::CMessage& message);

private:
    std::shared_ptr<CPracticeService> m_practice;
    CTournamentService::Send m_send;
    Account m_account;
};

} // namespace velmora::testserver
