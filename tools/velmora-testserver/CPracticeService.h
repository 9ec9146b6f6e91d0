#pragma once

#include "CPracticeHandBook.h"
#include "CPracticeDesk.h"
#include "CPracticeLobby.h"
#include "PracticeStates.h"

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QTimer;

namespace velmora::testserver {

class CPracticeSession;
class CTournamentService;
struct CTestAccount;

// What `--practice` serves: the lobby file, the shuffle seed and the pace of the tables.
struct CPracticeOptions {
    QByteArray lobbyJson; // empty: the lobby compiled into the server
    std::uint64_t seed = 20261217;
    std::int64_t botMillis = 800;
    std::int64_t betweenHandsMillis = 3000;
    bool varyBots = true;
    int tickMillis = 50;
    std::int64_t turnMillis = 0; // above 0: every table's turn time in place of the lobby file's
    // A seated person with no connection is stood up (stack back to the account) after this
    // long, between hands; until then a re-connected client finds the seat as it was.
    std::int64_t absentMillis = 60000;
};

// The practice server's live part, one per server and used on the server's thread only: the
// lobby of tables with their bots, the players' chips, and who watches which table. Every step
// of a table (a deal, an action, a time-out, a seat taken or freed) reaches every watcher as a
// GameState with the animation events since the previous step, each state filtered for its
// viewer.
class CPracticeService {
public:
    explicit CPracticeService(const CPracticeOptions& options);
    ~CPracticeService();
    CPracticeService(const CPracticeService&) = delete;
    CPracticeService& operator=(const CPracticeService&) = delete;

    // Starts the tables' clock (a timer of the calling thread, which must be the server's).
    void start();

    practice::CPracticeLobby& lobby() { return *m_lobby; }
    const CPracticeHandBook& hands() const { return m_hands; }
    CTournamentService& tournaments() { return *m_tournaments; }
    std::int64_t nowMillis() const;

    void watch(CPracticeSession& session, std::uint64_t tableId);
    void unwatch(CPracticeSession& session, std::uint64_t tableId);
    bool watches(const CPracticeSession& session, std::uint64_t tableId) const;
    // A session that ends: it watches nothing more; its player counts as gone.
    void forget(CPracticeSession& session);
    void online(practice::PlayerId player, int delta);

    // Sends the table as it is now to one session, without events (a new watcher).
    void showTo(CPracticeSession& session, const practice::CPracticeTable& table);
    // Tells every watcher what happened at the table since the last step.
    void changed(practice::CPracticeTable& table);

    // The player's practice chips outside the tables, first taken from the account's balance.
    practice::Chips& chipsOf(const CTestAccount& account);

    // Advances the tables to now (the timer calls it; tests may too).
    void tick();
    // The account desk's memory of every player (options, limits), shared by the connections.
    const std::shared_ptr<CPracticeDeskBook>& deskBook() const { return m_deskBook; }

private:
    struct Watch {
        CHandNarrator narrator;
        std::vector<CPracticeSession*> sessions;
    };

    void standUpAbsent(std::int64_t now);

    CPracticeOptions m_options;
    std::unique_ptr<practice::CPracticeLobby> m_lobby;
    CPracticeHandBook m_hands;
    std::unique_ptr<CTournamentService> m_tournaments;
    std::unique_ptr<QTimer> m_timer;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    std::map<std::uint64_t, Watch> m_watch;
    std::map<practice::PlayerId, practice::Chips> m_chips;
    std::map<practice::PlayerId, int> m_online;
    std::map<practice::PlayerId, std::int64_t> m_absentSince;
    std::shared_ptr<CPracticeDeskBook> m_deskBook = std::make_shared<CPracticeDeskBook>();
};

} // namespace velmora::testserver
