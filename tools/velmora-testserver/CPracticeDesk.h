#pragma once

#include "protocol/records/CPlayerLimitsInfo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Poker {
class CMessage;
class CMessageFactory;
} // namespace Poker

namespace velmora::testserver {

struct CTestAccount;

// What the practice server remembers per player across connections: the server-side options and
// the responsible-gaming limits per money type.
struct CPracticeDeskBook {
    std::map<std::uint64_t, std::map<std::string, std::string>> options;
    std::map<std::pair<std::uint64_t, int>, Poker::CPlayerLimitsInfo> limits;
};

// The practice server's account desk for one connection: the player's club (one club, owned by
// bob, with alice, bob and two regulars as members and one club table), the history pages (cash
// hands and stays at tables as transactions, paged by recordsLimit and recordsOffset), the
// server-side options, the limits and the statistics. Every request needs a login and acts on
// the logged-in player only, whatever player id it names; one naming another player is refused.
class CPracticeDesk {
public:
    using Send = std::function<void(Poker::CMessage&)>;
    using Account = std::function<const CTestAccount*()>;

    // The practice club and its table.
    static constexpr std::uint64_t kClubId = 9001;
    static constexpr std::uint64_t kClubTableId = 9101;
    // Records in each player's history lists.
    static constexpr int kCashHands = 23;
    static constexpr int kTableStays = 7;

    CPracticeDesk(std::shared_ptr<CPracticeDeskBook> book, const Poker::CMessageFactory& factory, Send send,
                  Account account);

    // Answers the desk's requests; false for any other message.
    bool onMessage(const Poker::CMessage& message);

private:
    using Handler = void (CPracticeDesk::*)(const Poker::CMessage&, const CTestAccount&);
    struct Route {
        const char* type;
        Handler handler;
    };
    static const Route kRoutes[];

    std::shared_ptr<Poker::CMessage> answerTo(const Poker::CMessage& request, const char* typeName) const;
    void answerResult(const Poker::CMessage& request, int code, const char* text);
    // A request that names a player (other than 0) must name the logged-in one; refused otherwise.
    bool isOwn(const Poker::CMessage& request, const CTestAccount& account, const char* refusal);

    void answerOwnedClubs(const Poker::CMessage& request, const CTestAccount& account);
    void answerMemberClubs(const Poker::CMessage& request, const CTestAccount& account);
    void answerClubInfo(const Poker::CMessage& request, const CTestAccount& account);
    void answerClubMembers(const Poker::CMessage& request, const CTestAccount& account);
    void answerClubTables(const Poker::CMessage& request, const CTestAccount& account);
    void answerCashHands(const Poker::CMessage& request, const CTestAccount& account);
    void answerResults(const Poker::CMessage& request, const CTestAccount& account);
    void answerMyStatistics(const Poker::CMessage& request, const CTestAccount& account);
    void answerOptions(const Poker::CMessage& request, const CTestAccount& account);
    void answerLimits(const Poker::CMessage& request, const CTestAccount& account);
    void answerChangeLimits(const Poker::CMessage& request, const CTestAccount& account);
    void answerPlayerStatistic(const Poker::CMessage& request, const CTestAccount& account);
    void answerSessionStatistics(const Poker::CMessage& request, const CTestAccount& account);
    void sendClubs(const Poker::CMessage& request, bool include);

    std::shared_ptr<CPracticeDeskBook> m_book;
    const Poker::CMessageFactory& m_factory;
    Send m_send;
    Account m_account;
};

} // namespace velmora::testserver
