#include "CPracticeSession.h"

#include "CAccountBook.h"
#include "CPracticeService.h"
#include "FieldValues.h"
#include "PracticeHistoryAnswers.h"

#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CCashInfo.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::testserver {

using Poker::CMessage;
using namespace practice;

namespace {

std::uint64_t idOf(const CMessage& message, const char* field)
{
    return message.fieldHolder<Poker::CIdHolder>(field)->value();
}

template <class T>
T valueOf(const CMessage& message, const char* field)
{
    return message.fieldHolder<Poker::CVHolder<T>>(field)->value();
}

} // namespace

const CPracticeSession::Route CPracticeSession::kRoutes[] = {
    {"GetTablesList", &CPracticeSession::answerTablesList},
    {"SelectTable", &CPracticeSession::answerSelect},
    {"SubscribeTable", &CPracticeSession::answerSubscribe},
    {"GetTableState", &CPracticeSession::answerTableState},
    {"TableSitDownBuyInRangeRequest", &CPracticeSession::answerBuyInRange},
    {"SitDown", &CPracticeSession::answerSitDown},
    {"PlayEx", &CPracticeSession::answerPlay},
    {"LeaveTableWithoutUnsubsribe", &CPracticeSession::answerStandUp},
    {"LeaveTable", &CPracticeSession::answerLeave},
    {"GoToAway", &CPracticeSession::answerAway},
    {"ReturnFromAway", &CPracticeSession::answerAway},
};

CPracticeSession::CPracticeSession(std::shared_ptr<CPracticeService> service, const Poker::CMessageFactory& factory,
                                   Send send, Account account)
    : m_service(std::move(service)), m_factory(factory), m_send(std::move(send)), m_account(std::move(account))
{
}

CPracticeSession::~CPracticeSession()
{
    m_service->forget(*this);
    if (m_online != 0)
        m_service->online(m_online, -1);
}

PlayerId CPracticeSession::playerId() const
{
    const CTestAccount* account = m_account();
    return account ? account->playerId : 0;
}

bool CPracticeSession::onMessage(const CMessage& message)
{
    const std::string type = message.typeName().c_str();
    for (const Route& route : kRoutes)
        if (type == route.type) {
            // The player counts as online (for the seat kept over a dropped connection) from
            // the first table request after the login.
            if (m_online == 0 && playerId() != 0) {
                m_online = playerId();
                m_service->online(m_online, +1);
            }
            (this->*route.handler)(message);
            return true;
        }
    return answerHandHistoryRequest(m_service->hands(), m_factory, playerId(), message, m_send);
}

std::shared_ptr<CMessage> CPracticeSession::make(const char* typeName) const
{
    const Poker::CMessageTypeInfo* type = m_factory.messageType(vex::base::CStringUtf8(typeName));
    if (!type)
        throw std::runtime_error(std::string("the factory has no ") + typeName);
    return m_factory.createInstance(type->id());
}

void CPracticeSession::answerResult(const CMessage& request, int code, const QString& text)
{
    std::shared_ptr<CMessage> result = make("Result");
    result->fieldHolder<Poker::CIdHolder>("srcMsgId")->set(request.id());
    setField(*result, "resultCode", code);
    setField(*result, "text", text);
    m_send(*result);
}

CPracticeTable* CPracticeSession::tableOf(const CMessage& request)
{
    CPracticeTable* table = m_service->lobby().find(idOf(request, "tableId"));
    if (!table)
        answerResult(request, kRefused, "No such table");
    return table;
}

const CTestAccount* CPracticeSession::accountFor(const CMessage& request)
{
    const CTestAccount* account = m_account();
    if (!account)
        answerResult(request, kNotLoggedIn, "not logged in");
    return account;
}

void CPracticeSession::sendBalance(const CTestAccount& account)
{
    std::shared_ptr<CMessage> update = make("BalancesUpdate");
    Poker::CCashInfo cash;
    cash.mt = kPracticeMoneyType;
    cash.ma = m_service->chipsOf(account);
    update->fieldHolder<Poker::CVecHolder<Poker::CCashInfo>>("cashInfoList")->add(cash);
    m_send(*update);
}

void CPracticeSession::watch(CPracticeTable& table)
{
    if (m_service->watches(*this, table.config().id))
        return;
    m_service->watch(*this, table.config().id);
    m_service->showTo(*this, table);
}

void CPracticeSession::sendGameState(const Poker::CClientGameState& state,
                                     const std::vector<Poker::CAnimationEvent>& events)
{
    std::shared_ptr<CMessage> message = make("GameState");
    message->fieldHolder<Poker::CSelfHolder<Poker::CClientGameState>>("gameState")->set(state);
    auto* list = message->fieldHolder<Poker::CVecHolder<Poker::CAnimationEvent>>("events");
    for (const Poker::CAnimationEvent& event : events)
        list->add(event);
    m_send(*message);
}

// --- the lobby -----------------------------------------------------------------------------------

// Below protocol 621 one "gameType", from it the list "gameTypes"; 0 anywhere, or nothing at
// all, asks for every table.
void CPracticeSession::answerTablesList(const CMessage& request)
{
    std::vector<int> wanted = request.fieldHolder<Poker::CVecHolder<int>>("gameTypes")->elements();
    if (wanted.empty())
        wanted.push_back(valueOf<int>(request, "gameType"));
    const bool all = std::find(wanted.begin(), wanted.end(), 0) != wanted.end();
    std::shared_ptr<CMessage> list = make("TablesList");
    list->fieldHolder<Poker::CIdHolder>("srcMsgId")->set(request.id());
    auto* tables = list->fieldHolder<Poker::CVecHolder<Poker::CTableInfo>>("tables");
    for (std::size_t i = 0; i < m_service->lobby().size(); ++i) {
        const CPracticeTable& table = m_service->lobby().at(i);
        if (table.config().tournamentId != 0)
            continue; // a tournament's table is listed with its tournament
        if (all || std::find(wanted.begin(), wanted.end(), table.config().gameType) != wanted.end())
            tables->add(practiceTableInfo(table));
    }
    m_send(*list);
}

void CPracticeSession::answerSelect(const CMessage& request)
{
    CPracticeTable* table = tableOf(request);
    if (!table)
        return;
    std::shared_ptr<CMessage> go = make("GoToTable");
    go->fieldHolder<Poker::CSelfHolder<Poker::CTableInfo>>("info")->set(practiceTableInfo(*table));
    // A player who kept a seat (a dropped connection) finds it again.
    setField(*go, "seatIdx", table->seatOf(playerId()));
    go->fieldHolder<Poker::CIdHolder>("srcMsgId")->set(request.id());
    setField(*go, "playerEntryIdx", 0);
    m_send(*go);
    watch(*table);
}

void CPracticeSession::answerSubscribe(const CMessage& request)
{
    CPracticeTable* table = tableOf(request);
    if (!table)
        return;
    answerResult(request, kAccepted);
    watch(*table);
}

void CPracticeSession::answerTableState(const CMessage& request)
{
    CPracticeTable* table = tableOf(request);
    if (!table)
        return;
    std::shared_ptr<CMessage> state = make("TableState");
    state->fieldHolder<Poker::CIdHolder>("srcMsgId")->set(request.id());
    state->fieldHolder<Poker::CIdHolder>("tableId")->set(table->config().id);
    auto* seats = state->fieldHolder<Poker::CVecHolder<Poker::CTablePlayerInfo>>("seats");
    for (const Poker::CTablePlayerInfo& player : practiceSeatedPlayers(*table))
        seats->add(player);
    setField(*state, "playerEntryIdx", 0);
    setField(*state, "isRealTable", true);
    m_send(*state);
}

// --- seats ---------------------------------------------------------------------------------------

void CPracticeSession::answerBuyInRange(const CMessage& request)
{
    CPracticeTable* table = tableOf(request);
    const CTestAccount* account = table ? accountFor(request) : nullptr;
    if (!account)
        return;
    const TableConfig& config = table->config();
    const Chips most = std::min(config.maxBuyIn, m_service->chipsOf(*account));
    std::shared_ptr<CMessage> range = make("SitDownBuyInRangeResponse");
    range->fieldHolder<Poker::CIdHolder>("srcMsgId")->set(request.id());
    setField(*range, "minAmount", static_cast<qint64>(config.minBuyIn));
    setField(*range, "maxAmount", static_cast<qint64>(most));
    setField(*range, "secondsRangeValid", 60);
    setField(*range, "defaultBuyIn", static_cast<qint64>(std::clamp(50 * config.bigBlind, config.minBuyIn, std::max(most, config.minBuyIn))));
    m_send(*range);
}

// The buy-in comes from the player's chips: refused above them, and by the table outside its
// range or on a taken seat. "seatIdx" -1 takes the first free seat.
void CPracticeSession::answerSitDown(const CMessage& request)
{
    CPracticeTable* table = tableOf(request);
    const CTestAccount* account = table ? accountFor(request) : nullptr;
    if (!account)
        return;
    if (table->config().tournamentId != 0)
        return answerResult(request, kRefused, "Seats at a tournament's table come with the tournament");
    const Chips buyIn = valueOf<std::int64_t>(request, "cash");
    Chips& chips = m_service->chipsOf(*account);
    if (buyIn > chips) {
        answerResult(request, kRefused, "Not enough chips for this buy-in");
        return;
    }
    int seat = valueOf<int>(request, "seatIdx");
    if (seat < 0)
        for (seat = 0; seat < static_cast<int>(table->seats().size()) && !table->seats()[static_cast<std::size_t>(seat)].empty();)
            ++seat;
    const TableError error = table->sit(seat, account->playerId, account->nick.toStdString(), buyIn, false);
    if (error != TableError::kNone) {
        answerResult(request, kRefused, errorText(error));
        return;
    }
    chips -= buyIn;
    answerResult(request, kAccepted);
    sendBalance(*account);
    watch(*table);
    m_service->changed(*table);
}

void CPracticeSession::answerPlay(const CMessage& request)
{
    CPracticeTable* table = tableOf(request);
    if (!table)
        return;
    const Chips funds = valueOf<std::int64_t>(request, "funds");
    PlayerAction action;
    switch (valueOf<int>(request, "action")) {
    case kActionFold: action = {ActionKind::kFold, 0}; break;
    case kActionCheck: action = {ActionKind::kCheck, 0}; break;
    case kActionCall: action = {ActionKind::kCall, 0}; break;
    case kActionBet:
    case kActionRaise: action = {ActionKind::kRaise, funds}; break;
    case kActionAllIn: {
        const CPracticeTable::Choices c = table->choices();
        action = c.canRaise ? PlayerAction{ActionKind::kRaise, c.maxRaiseTo}
                            : PlayerAction{c.canCheck ? ActionKind::kCheck : ActionKind::kCall, 0};
        break;
    }
    default: answerResult(request, kRefused, "Unknown action"); return;
    }
    const TableError error = table->act(playerId(), action, m_service->nowMillis());
    if (error != TableError::kNone) {
        answerResult(request, kRefused, errorText(error));
        return;
    }
    answerResult(request, kAccepted);
    m_service->changed(*table);
}

void CPracticeSession::leaveSeat(CPracticeTable& table, const CTestAccount& account)
{
    if (table.config().tournamentId != 0)
        return; // the tournament keeps the seat; the player may watch again
    Chips cashOut = 0;
    if (table.leave(account.playerId, m_service->nowMillis(), &cashOut) != TableError::kNone)
        return;
    m_service->chipsOf(account) += cashOut;
    sendBalance(account);
    m_service->changed(table);
}

// Stands up (the stack goes back to the player's chips; during a hand the player folds) and
// keeps watching the table.
void CPracticeSession::answerStandUp(const CMessage& request)
{
    CPracticeTable* table = tableOf(request);
    const CTestAccount* account = table ? accountFor(request) : nullptr;
    if (!account)
        return;
    answerResult(request, kAccepted);
    leaveSeat(*table, *account);
}

// Stands up when seated, and stops watching.
void CPracticeSession::answerLeave(const CMessage& request)
{
    CPracticeTable* table = tableOf(request);
    if (!table)
        return;
    answerResult(request, kAccepted);
    m_service->unwatch(*this, table->config().id);
    if (const CTestAccount* account = m_account())
        leaveSeat(*table, *account);
}

// The practice tables keep nobody away: answered, changes nothing.
void CPracticeSession::answerAway(const CMessage& request)
{
    if (tableOf(request))
        answerResult(request, kAccepted);
}

} // namespace velmora::testserver
