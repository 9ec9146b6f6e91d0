#include "CPracticeDesk.h"

#include "CAccountBook.h"
#include "FieldValues.h"

#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CClubInfo.h"
#include "protocol/records/CClubTablePlayerInfoEx.h"
#include "protocol/records/CGameInfo.h"
#include "protocol/records/CParticipationInfoDataBase.h"
#include "protocol/records/CPlayerOnTableInfoDataBase.h"
#include "protocol/records/CPlayerOptionInfo.h"
#include "protocol/records/CPlayerStatisticInfo.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CIdListHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QString>

#include <algorithm>
#include <stdexcept>

namespace velmora::testserver {

using Poker::CMessage;
using vex::base::CStringUtf8;

namespace {

enum ResultCode : int { kAccepted = 0, kRefused = 1, kNotLoggedIn = 3 };

constexpr std::uint64_t kClubOwner = 1002; // bob
constexpr int kPracticeMoney = 'P';
constexpr std::uint64_t kFirstGameId = 700001;
constexpr std::uint64_t kHistoryTableId = 1;

struct Member {
    std::uint64_t playerId;
    const char* nick;
    std::uint8_t role; // 'O' owner, 'M' member
};
constexpr Member kMembers[] = {
    {1002, "bob", 'O'}, {1001, "alice", 'M'}, {5001, "Regular Rita", 'M'}, {5002, "Regular Ray", 'M'}};

std::uint64_t idOf(const CMessage& message, const char* field)
{
    return message.fieldHolder<Poker::CIdHolder>(field)->value();
}

int intOf(const CMessage& message, const char* field)
{
    return message.fieldHolder<Poker::CVHolder<int>>(field)->value();
}

template <class T>
void addAll(CMessage& message, const char* field, const std::vector<T>& records)
{
    auto* list = message.fieldHolder<Poker::CVecHolder<T>>(field);
    for (const T& record : records)
        list->add(record);
}

// The records [offset, offset + limit) of a list of `total`, clipped to it; none for a negative
// offset or a limit below 1.
std::pair<int, int> pageOf(int total, int limit, int offset)
{
    if (offset < 0 || limit < 1 || offset >= total)
        return {0, 0};
    return {offset, std::min(total, offset + std::min(limit, total - offset))};
}

CStringUtf8 stamp(int day, int minute)
{
    return CStringUtf8(QString("2026-12-%1 %2:%3:00")
                           .arg(day, 2, 10, QChar('0'))
                           .arg(12 + minute / 60, 2, 10, QChar('0'))
                           .arg(minute % 60, 2, 10, QChar('0'))
                           .toStdString()
                           .c_str());
}

// Hand `index` of the player's history, newest first: bets of one to five big blinds of 2, every
// third hand won with the pot of three bets.
Poker::CParticipationInfoDataBase cashHand(std::uint64_t playerId, int index)
{
    Poker::CParticipationInfoDataBase hand;
    hand.participationId = playerId * 1000 + static_cast<std::uint64_t>(index) + 1;
    hand.gameId = kFirstGameId + static_cast<std::uint64_t>(index);
    hand.tableId = kHistoryTableId;
    hand.playerId = playerId;
    hand.cards = "AsKd";
    hand.bet = 2 * (index % 5 + 1);
    hand.pot = 3 * hand.bet;
    hand.isWin = index % 3 == 0;
    return hand;
}

Poker::CGameInfo cashGame(int index)
{
    Poker::CGameInfo game;
    game.gameId = kFirstGameId + static_cast<std::uint64_t>(index);
    game.tableId = kHistoryTableId;
    game.start = stamp(16, 600 - 2 * index);
    game.end = stamp(16, 601 - 2 * index);
    game.gameType = 'H';
    game.potType = 'U';
    game.moneyType = kPracticeMoney;
    game.smallBlind = 1;
    game.bigBlind = 2;
    return game;
}

// Stay `index` at a table, newest first: bought in for 100 plus 20 per stay, left with 40 more or
// less than that by turns.
Poker::CPlayerOnTableInfoDataBase tableStay(std::uint64_t playerId, int index)
{
    Poker::CPlayerOnTableInfoDataBase stay;
    stay.playerOnTableId = playerId * 100 + static_cast<std::uint64_t>(index) + 1;
    stay.playerId = playerId;
    stay.tableId = kHistoryTableId;
    stay.sitdownStamp = stamp(15 - index, 0);
    stay.standupStamp = stamp(15 - index, 45);
    stay.sumToTable = 100 + 20 * index;
    stay.sumFromTable = stay.sumToTable + (index % 2 == 0 ? 40 : -40);
    stay.sumHands = 30 + static_cast<std::uint64_t>(index);
    return stay;
}

} // namespace

const CPracticeDesk::Route CPracticeDesk::kRoutes[] = {
    {"getOwerClubsList", &CPracticeDesk::answerOwnedClubs},
    {"getPlayerClubsList", &CPracticeDesk::answerMemberClubs},
    {"getPlayerClubInfo", &CPracticeDesk::answerClubInfo},
    {"getClubMembersList", &CPracticeDesk::answerClubMembers},
    {"getClubTablesList", &CPracticeDesk::answerClubTables},
    {"GetMyGamesCashHands", &CPracticeDesk::answerCashHands},
    {"GetMyGamesMyResults", &CPracticeDesk::answerResults},
    {"GetMyGamesMyStatistics", &CPracticeDesk::answerMyStatistics},
    {"CustomOptionsQuery", &CPracticeDesk::answerOptions},
    {"GetPlayerLimits", &CPracticeDesk::answerLimits},
    {"ClientChangePlayerLimits", &CPracticeDesk::answerChangeLimits},
    {"PlayerStatisticRequest", &CPracticeDesk::answerPlayerStatistic},
    {"PlayersSessionStatisticRequest", &CPracticeDesk::answerSessionStatistics},
};

CPracticeDesk::CPracticeDesk(std::shared_ptr<CPracticeDeskBook> book, const Poker::CMessageFactory& factory, Send send,
                             Account account)
    : m_book(std::move(book)), m_factory(factory), m_send(std::move(send)), m_account(std::move(account))
{
}

bool CPracticeDesk::onMessage(const CMessage& message)
{
    const std::string type = message.typeName().c_str();
    for (const Route& route : kRoutes) {
        if (type != route.type)
            continue;
        const CTestAccount* account = m_account();
        if (!account)
            answerResult(message, kNotLoggedIn, "not logged in");
        else
            (this->*route.handler)(message, *account);
        return true;
    }
    return false;
}

std::shared_ptr<CMessage> CPracticeDesk::answerTo(const CMessage& request, const char* typeName) const
{
    const Poker::CMessageTypeInfo* type = m_factory.messageType(CStringUtf8(typeName));
    if (!type)
        throw std::runtime_error(std::string("the factory has no ") + typeName);
    std::shared_ptr<CMessage> answer = m_factory.createInstance(type->id());
    answer->fieldHolder<Poker::CIdHolder>("srcMsgId")->set(request.id());
    return answer;
}

bool CPracticeDesk::isOwn(const CMessage& request, const CTestAccount& account, const char* refusal)
{
    const std::uint64_t asked = idOf(request, "playerId");
    if (asked == 0 || asked == account.playerId)
        return true;
    answerResult(request, kRefused, refusal);
    return false;
}

void CPracticeDesk::answerResult(const CMessage& request, int code, const char* text)
{
    std::shared_ptr<CMessage> result = answerTo(request, "Result");
    setField(*result, "resultCode", code);
    setField(*result, "text", QString(text));
    m_send(*result);
}

// --- the club ------------------------------------------------------------------------------------

void CPracticeDesk::sendClubs(const CMessage& request, bool include)
{
    std::shared_ptr<CMessage> list = answerTo(request, "clubsList");
    if (include) {
        Poker::CClubInfo club;
        club.id = kClubId;
        club.name = "Velmora Practice Club";
        club.ownerPlayerId = kClubOwner;
        club.numberOfClubMembers = std::size(kMembers);
        club.numberOfClubTables = 1;
        addAll(*list, "clubs", std::vector<Poker::CClubInfo>{club});
    }
    m_send(*list);
}

void CPracticeDesk::answerOwnedClubs(const CMessage& request, const CTestAccount& account)
{
    sendClubs(request, account.playerId == kClubOwner);
}

void CPracticeDesk::answerMemberClubs(const CMessage& request, const CTestAccount& account)
{
    const bool member = std::any_of(std::begin(kMembers), std::end(kMembers),
                                    [&](const Member& m) { return m.playerId == account.playerId; });
    sendClubs(request, member && account.playerId != kClubOwner);
}

void CPracticeDesk::answerClubInfo(const CMessage& request, const CTestAccount&)
{
    sendClubs(request, idOf(request, "clubId") == kClubId);
}

void CPracticeDesk::answerClubMembers(const CMessage& request, const CTestAccount&)
{
    if (idOf(request, "clubId") != kClubId)
        return answerResult(request, kRefused, "No such club");
    std::shared_ptr<CMessage> list = answerTo(request, "clubMembersList");
    setField(*list, "clubId", QJsonValue(static_cast<qint64>(kClubId)));
    std::vector<Poker::CClubTablePlayerInfoEx> members;
    for (const Member& m : kMembers) {
        Poker::CClubTablePlayerInfoEx member;
        member.playerId = m.playerId;
        member.playerNick = m.nick;
        member.clubPlayerRole = m.role;
        members.push_back(member);
    }
    addAll(*list, "members", members);
    m_send(*list);
}

void CPracticeDesk::answerClubTables(const CMessage& request, const CTestAccount&)
{
    if (idOf(request, "clubId") != kClubId)
        return answerResult(request, kRefused, "No such club");
    Poker::CTableInfo table;
    table.tableId = kClubTableId;
    table.name = "Club Hold'em";
    table.gameType = 'H';
    table.potType = 'U';
    table.moneyType = kPracticeMoney;
    table.smallBlind = 1;
    table.bigBlind = 2;
    table.maxPlayers = 6;
    table.minBuyinAmount = 40;
    table.maxBuyinAmount = 200;
    table.isClubTable = true;
    table.club = kClubId;
    std::shared_ptr<CMessage> list = answerTo(request, "clubTablesList");
    setField(*list, "clubId", QJsonValue(static_cast<qint64>(kClubId)));
    addAll(*list, "tables", std::vector<Poker::CTableInfo>{table});
    m_send(*list);
}

// --- history -------------------------------------------------------------------------------------

void CPracticeDesk::answerCashHands(const CMessage& request, const CTestAccount& account)
{
    if (!isOwn(request, account, "Not your history"))
        return;
    const auto [first, end] = pageOf(kCashHands, intOf(request, "recordsLimit"), intOf(request, "recordsOffset"));
    std::vector<Poker::CParticipationInfoDataBase> hands;
    std::vector<Poker::CGameInfo> games;
    std::vector<CStringUtf8> tableNames;
    for (int i = first; i < end; ++i) {
        hands.push_back(cashHand(account.playerId, i));
        games.push_back(cashGame(i));
        tableNames.emplace_back("Practice Hold'em");
    }
    std::shared_ptr<CMessage> page = answerTo(request, "MyGamesCashHands");
    addAll(*page, "participations", hands);
    addAll(*page, "games", games);
    addAll(*page, "tableNames", tableNames);
    m_send(*page);
}

void CPracticeDesk::answerResults(const CMessage& request, const CTestAccount& account)
{
    if (!isOwn(request, account, "Not your history"))
        return;
    const auto [first, end] = pageOf(kTableStays, intOf(request, "recordsLimit"), intOf(request, "recordsOffset"));
    std::vector<Poker::CPlayerOnTableInfoDataBase> stays;
    for (int i = first; i < end; ++i)
        stays.push_back(tableStay(account.playerId, i));
    std::shared_ptr<CMessage> page = answerTo(request, "MyGamesMyResults");
    addAll(*page, "playersOnTables", stays);
    m_send(*page);
}

void CPracticeDesk::answerMyStatistics(const CMessage& request, const CTestAccount& account)
{
    if (!isOwn(request, account, "Not your history"))
        return;
    std::shared_ptr<CMessage> statistics = answerTo(request, "MyGamesMyStatistics");
    setField(*statistics, "gameCnt", kCashHands);
    m_send(*statistics);
}

// --- options, limits, statistics -----------------------------------------------------------------

// Read ('G'), set ('I') or remove ('R') the listed keys; the answer lists the listed keys that
// have a value afterwards.
void CPracticeDesk::answerOptions(const CMessage& request, const CTestAccount& account)
{
    if (!isOwn(request, account, "Not your options"))
        return;
    const unsigned operation = request.fieldHolder<Poker::CVHolder<unsigned>>("operation")->value();
    if (operation != 'G' && operation != 'I' && operation != 'R')
        return answerResult(request, kRefused, "Unknown operation");
    std::map<std::string, std::string>& options = m_book->options[account.playerId];
    const auto& listed = request.fieldHolder<Poker::CVecHolder<Poker::CPlayerOptionInfo>>("optionsList")->elements();
    std::vector<Poker::CPlayerOptionInfo> answer;
    for (const Poker::CPlayerOptionInfo& option : listed) {
        const std::string key = option.key.c_str();
        if (operation == 'I')
            options[key] = option.value.c_str();
        else if (operation == 'R')
            options.erase(key);
        if (const auto it = options.find(key); it != options.end())
            answer.emplace_back(option.key, CStringUtf8(it->second.c_str()));
    }
    std::shared_ptr<CMessage> list = answerTo(request, "CustomOptionsList");
    addAll(*list, "optionsList", answer);
    m_send(*list);
}

void CPracticeDesk::answerLimits(const CMessage& request, const CTestAccount& account)
{
    if (!isOwn(request, account, "Not your limits"))
        return;
    const int moneyType = intOf(request, "moneyType");
    Poker::CPlayerLimitsInfo limits = m_book->limits[{account.playerId, moneyType}];
    limits.m_playerId = account.playerId;
    limits.m_moneyType = static_cast<char>(moneyType);
    std::shared_ptr<CMessage> answer = answerTo(request, "PlayerLimits");
    answer->fieldHolder<Poker::CSelfHolder<Poker::CPlayerLimitsInfo>>("playerLimits")->set(limits);
    m_send(*answer);
}

// The operation names the limit type; an inactive limit is taken away. Negative amounts are
// refused.
void CPracticeDesk::answerChangeLimits(const CMessage& request, const CTestAccount& account)
{
    const std::int64_t value = request.fieldHolder<Poker::CVHolder<Poker::int64>>("value")->value();
    if (value < 0)
        return answerResult(request, kRefused, "A limit cannot be negative");
    const int limitType = intOf(request, "operation");
    Poker::CPlayerLimitsInfo& limits = m_book->limits[{account.playerId, intOf(request, "moneyType")}];
    if (request.fieldHolder<Poker::CVHolder<bool>>("active")->value()) {
        Poker::CPlayerLimitsInfo::CLimit& limit = limits.m_limits[limitType];
        limit.m_amount = value;
        limit.m_start = request.fieldHolder<Poker::CVHolder<CStringUtf8>>("startDate")->value();
        limit.m_end = request.fieldHolder<Poker::CVHolder<CStringUtf8>>("endDate")->value();
    } else {
        limits.m_limits.erase(limitType);
    }
    answerResult(request, kAccepted, "");
}

void CPracticeDesk::answerPlayerStatistic(const CMessage& request, const CTestAccount&)
{
    Poker::CPlayerStatisticInfo statistic;
    statistic.GT = 'H';
    statistic.statisticType = static_cast<char>(intOf(request, "playerStatiticType"));
    statistic.vpip = 24;
    statistic.pfr = 18;
    std::shared_ptr<CMessage> answer = answerTo(request, "PlayerStatisticResponse");
    addAll(*answer, "playerStatisticsByGameTypes", std::vector<Poker::CPlayerStatisticInfo>{statistic});
    m_send(*answer);
}

void CPracticeDesk::answerSessionStatistics(const CMessage& request, const CTestAccount&)
{
    std::vector<Poker::CPlayerStatisticInfo> statistics;
    for (std::size_t i = 0; i < request.fieldHolder<Poker::CIdListHolder>("playerIds")->elements().size(); ++i) {
        Poker::CPlayerStatisticInfo statistic;
        statistic.GT = 'H';
        statistic.vpip = static_cast<std::uint32_t>(20 + i);
        statistics.push_back(statistic);
    }
    std::shared_ptr<CMessage> answer = answerTo(request, "PlayersSessionStatisticResponse");
    addAll(*answer, "playersStatistics", statistics);
    m_send(*answer);
}

} // namespace velmora::testserver
