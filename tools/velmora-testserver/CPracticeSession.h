#pragma once

#include "PracticeTypes.h"

#include "protocol/gamestates/CClientGameState.h"
#include "protocol/records/CAnimationEvent.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Poker {
class CMessage;
class CMessageFactory;
} // namespace Poker

namespace velmora::practice {
class CPracticeTable;
}

namespace velmora::testserver {

class CPracticeService;
struct CTestAccount;

// The practice tables as one connection sees them, after the session road has logged a player
// in: the tables list, selecting and subscribing to a table (GoToTable / Result, then the table's
// game state), the table's seated players, the buy-in range, sitting down with chips from the
// account, the player's actions, standing up and leaving. Every request is answered; a refused
// one with a Result whose code is not 0 and whose text says why.
//
// PlayEx actions: 1 fold, 2 check, 3 call, 8 bet and 9 raise ("funds": the total the player's
// bet in this round becomes), 28 all-in (the largest raise allowed, else a call).
class CPracticeSession {
public:
    using Send = std::function<void(Poker::CMessage&)>;
    using Account = std::function<const CTestAccount*()>;

    // Answer codes of refused table requests.
    enum ResultCode : int { kAccepted = 0, kRefused = 1, kNotLoggedIn = 3 };

    CPracticeSession(std::shared_ptr<CPracticeService> service, const Poker::CMessageFactory& factory, Send send,
                     Account account);
    ~CPracticeSession();
    CPracticeSession(const CPracticeSession&) = delete;
    CPracticeSession& operator=(const CPracticeSession&) = delete;

    // Answers the table requests; false for any other message.
    bool onMessage(const Poker::CMessage& message);

    // The logged-in player, 0 before a login (a spectator).
    practice::PlayerId playerId() const;
    void sendGameState(const Poker::CClientGameState& state, const std::vector<Poker::CAnimationEvent>& events);

private:
    using Handler = void (CPracticeSession::*)(const Poker::CMessage&);
    struct Route {
        const char* type;
        Handler handler;
    };
    static const Route kRoutes[];

    std::shared_ptr<Poker::CMessage> make(const char* typeName) const;
    void answerResult(const Poker::CMessage& request, int code, const QString& text = {});
    // The table the request names; null (and the request refused) when there is none.
    practice::CPracticeTable* tableOf(const Poker::CMessage& request);
    // The logged-in account; null (and the request refused) before a login.
    const CTestAccount* accountFor(const Poker::CMessage& request);
    void sendBalance(const CTestAccount& account);
    void watch(practice::CPracticeTable& table);

    void answerTablesList(const Poker::CMessage& request);
    void answerSelect(const Poker::CMessage& request);
    void answerSubscribe(const Poker::CMessage& request);
    void answerTableState(const Poker::CMessage& request);
    void answerBuyInRange(const Poker::CMessage& request);
    void answerSitDown(const Poker::CMessage& request);
    void answerPlay(const Poker::CMessage& request);
    void answerStandUp(const Poker::CMessage& request);
    void answerLeave(const Poker::CMessage& request);
    void answerAway(const Poker::CMessage& request);
    void leaveSeat(practice::CPracticeTable& table, const CTestAccount& account);

    std::shared_ptr<CPracticeService> m_service;
    const Poker::CMessageFactory& m_factory;
    Send m_send;
    Account m_account;
    practice::PlayerId m_online = 0; // the player this connection counts as online
};

} // namespace velmora::testserver
