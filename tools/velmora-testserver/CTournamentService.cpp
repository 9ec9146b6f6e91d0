#include "CTournamentService.h"

#include "CAccountBook.h"
#include "CPracticeService.h"
#include "FieldValues.h"
#include "PracticeStates.h"

#include "base/CDateTime.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CPlayerInTournamentInfo.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTournamentInfoEx.h"
#include "protocol/records/CTournamentPrizeDistribution.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <stdexcept>

namespace velmora::testserver {

using Poker::CMessage;
using practice::CPracticeTournament;

namespace {

enum ResultCode : int { kAccepted = 0, kRefused = 1, kNotLoggedIn = 3 };

constexpr std::int64_t kMinute = 60'000;
// The tournament tables deal faster than the cash tables: a sit-and-go is over in a minute or two.
constexpr practice::CPracticeLobby::Timing kTournamentPace{150, 700, false};

std::shared_ptr<CMessage> make(const char* typeName)
{
    const Poker::CMessageFactory& factory = Poker::CMessageFactory::instance();
    const Poker::CMessageTypeInfo* type = factory.messageType(vex::base::CStringUtf8(typeName));
    if (!type)
        throw std::runtime_error(std::string("the factory has no ") + typeName);
    return factory.createInstance(type->id());
}

std::shared_ptr<CMessage> answerTo(const CMessage& request, const char* typeName)
{
    std::shared_ptr<CMessage> answer = make(typeName);
    answer->fieldHolder<Poker::CIdHolder>("srcMsgId")->set(request.id());
    return answer;
}

void result(const CMessage& request, const CTournamentService::Send& send, int code, const char* text = "")
{
    std::shared_ptr<CMessage> answer = answerTo(request, "Result");
    setField(*answer, "resultCode", code);
    setField(*answer, "text", QString::fromUtf8(text));
    send(*answer);
}

template <class T>
void addAll(CMessage& message, const char* field, const std::vector<T>& items)
{
    auto* list = message.fieldHolder<Poker::CVecHolder<T>>(field);
    for (const T& item : items)
        list->add(item);
}

std::uint64_t idOf(const CMessage& message, const char* field)
{
    return message.fieldHolder<Poker::CIdHolder>(field)->value();
}

} // namespace

const CTournamentService::Route CTournamentService::kRoutes[] = {
    {"GetTournamentsList", &CTournamentService::answerList},
    {"GetLobbyTournamentInfo", &CTournamentService::answerInfo},
    {"RegisterInTournament", &CTournamentService::answerRegister},
    {"UnregisterInTournament", &CTournamentService::answerUnregister},
    {"GetTournamentPlayers", &CTournamentService::answerPlayers},
    {"GetPlayerTournaments", &CTournamentService::answerPlayerTournaments},
    {"SubscribeTournament", &CTournamentService::answerSubscription},
    {"UnsubscribeTournament", &CTournamentService::answerSubscription},
    {"TournamentPrizeDistributionRequest", &CTournamentService::answerPrizes},
    {"GetTournamentTables", &CTournamentService::answerTables},
};

CTournamentService::CTournamentService(CPracticeService& practice) : m_practice(practice)
{
    CPracticeTournament::Config sitAndGo;
    sitAndGo.id = m_nextSitAndGoId++;
    sitAndGo.name = "Practice Sit & Go";
    open(sitAndGo);

    CPracticeTournament::Config scheduled;
    scheduled.id = 9001;
    scheduled.name = "Practice Evening";
    scheduled.sitAndGo = false;
    scheduled.maxPlayers = 18;
    scheduled.minPlayers = 4;
    scheduled.startStack = 5000;
    scheduled.handsPerLevel = 4;
    scheduled.startAtMillis = practice.nowMillis() + 10 * kMinute;
    scheduled.lateEntryMillis = 20 * kMinute;
    scheduled.prizePercents = {50, 30, 20};
    open(scheduled);
}

CTournamentService::~CTournamentService() = default;

CPracticeTournament& CTournamentService::open(CPracticeTournament::Config config)
{
    const std::uint64_t id = config.id;
    CPracticeTournament::Hooks hooks;
    hooks.openTable = [this](const practice::TableConfig& table) -> practice::CPracticeTable& {
        return m_practice.lobby().addTable(table, kTournamentPace);
    };
    hooks.closeTable = [this](std::uint64_t tableId) { m_practice.lobby().removeTable(tableId); };
    hooks.findTable = [this](std::uint64_t tableId) { return m_practice.lobby().find(tableId); };
    hooks.changed = [this](practice::CPracticeTable& table) { m_practice.changed(table); };
    hooks.nextBotId = [this] { return m_nextBotId++; };
    const auto self = [this, id]() -> const CPracticeTournament& {
        for (const auto& t : m_tournaments)
            if (t->config().id == id)
                return *t;
        throw std::logic_error("tournament gone");
    };
    hooks.seated = [this, self](const CPracticeTournament::Entrant& e) { onSeated(self(), e); };
    hooks.finished = [this, self](const CPracticeTournament::Entrant& e) { onFinished(self(), e); };
    hooks.levelChanged = [this, self] { onLevel(self()); };
    static const std::vector<std::string> kBots{"Ash", "Birch", "Cedar", "Elm", "Fir", "Hazel", "Larch", "Oak"};
    m_tournaments.push_back(std::make_unique<CPracticeTournament>(std::move(config), kBots, std::move(hooks)));
    return *m_tournaments.back();
}

bool CTournamentService::onMessage(const CMessage& message, const CTestAccount* account, const Send& send)
{
    const std::string type = message.typeName().c_str();
    for (const Route& route : kRoutes)
        if (type == route.type) {
            (this->*route.handler)(message, account, send);
            return true;
        }
    return false;
}

void CTournamentService::attach(std::uint64_t player, const void* token, Send send)
{
    m_listeners[player] = Listener{token, std::move(send)};
}

void CTournamentService::forget(const void* token)
{
    std::erase_if(m_listeners, [&](const auto& item) { return item.second.token == token; });
}

void CTournamentService::tick(std::int64_t nowMillis)
{
    // Started sit-and-goes make room for a new one; tick() may add to the list.
    const std::size_t count = m_tournaments.size();
    for (std::size_t i = 0; i < count; ++i) {
        CPracticeTournament& t = *m_tournaments[i];
        const bool wasRegistering = t.state() == CPracticeTournament::kRegistering;
        t.tick(nowMillis);
        if (wasRegistering && t.config().sitAndGo && t.state() != CPracticeTournament::kRegistering) {
            CPracticeTournament::Config next = t.config();
            next.id = m_nextSitAndGoId++;
            open(next);
        }
    }
}

CPracticeTournament* CTournamentService::find(const CMessage& request)
{
    const std::uint64_t id = idOf(request, "tournamentId");
    for (const auto& t : m_tournaments)
        if (t->config().id == id)
            return t.get();
    return nullptr;
}

Poker::CTournamentInfoEx CTournamentService::record(const CPracticeTournament& t, std::uint64_t viewer) const
{
    const CPracticeTournament::Config& c = t.config();
    Poker::CTournamentInfoEx info;
    info.tournamentId = c.id;
    info.name = c.name.c_str();
    info.tournamentType = c.sitAndGo ? 'S' : 'T';
    info.state = t.state();
    if (!c.sitAndGo)
        info.startDate = vex::base::CDateTime::addSeconds64(vex::base::utcNowAsString(),
                                                            (c.startAtMillis - m_practice.nowMillis()) / 1000);
    info.buyIn = c.buyIn;
    info.entryFee = 0;
    info.moneyType = kPracticeMoneyType;
    info.gameType = 'H';
    info.potType = 'U';
    info.numPlayers = static_cast<std::uint32_t>(t.entrants().size());
    info.numPlayersActive = static_cast<std::uint32_t>(t.remaining());
    info.minPlayers = static_cast<std::uint32_t>(c.minPlayers);
    info.maxPlayers = static_cast<std::uint32_t>(c.maxPlayers);
    info.tablesSize = static_cast<std::uint32_t>(c.tableSize);
    info.levelTime = 0;
    info.guaranteedPrize = 0;
    if (!c.sitAndGo && (t.state() == CPracticeTournament::kRegistering || t.lateEntryOpen(m_practice.nowMillis())))
        info.flags |= 0x200; // late registration
    info.startFunds = c.startStack;
    info.level = static_cast<std::uint32_t>(t.level() + 1);
    info.numTables = static_cast<std::uint32_t>(t.tableIds().size());
    const CPracticeTournament::Entrant* own = viewer ? t.entrant(viewer) : nullptr;
    info.playerRegistered = own != nullptr;
    info.playerEntryCnt = own ? 1 : 0;
    info.playerPlace = own ? own->place : -1;
    return info;
}

std::vector<Poker::CPlayerInTournamentInfo> CTournamentService::players(const CPracticeTournament& t) const
{
    std::vector<Poker::CPlayerInTournamentInfo> out;
    for (const CPracticeTournament::Entrant& e : t.entrants()) {
        Poker::CPlayerInTournamentInfo p;
        p.playerId = e.player;
        p.tournamentId = t.config().id;
        p.playerNick = e.name.c_str();
        p.cash = e.place < 0 ? e.stack : 0;
        p.place = e.place;
        p.placeTo = e.place;
        p.outLevel = e.place < 0 ? -1 : t.level() + 1;
        p.tableId = e.place < 0 ? e.tableId : 0;
        p.mainPrizeAmount = e.prize;
        p.participated = true;
        out.push_back(std::move(p));
    }
    return out;
}

void CTournamentService::tell(const CPracticeTournament& t,
                              const std::function<void(std::uint64_t, const Send&)>& what)
{
    for (const CPracticeTournament::Entrant& e : t.entrants())
        if (const auto it = m_listeners.find(e.player); !e.bot && it != m_listeners.end())
            what(e.player, it->second.send);
}

// ---- requests --------------------------------------------------------------------------------

void CTournamentService::answerList(const CMessage& request, const CTestAccount* account, const Send& send)
{
    std::shared_ptr<CMessage> list = answerTo(request, "TournamentsList");
    std::vector<Poker::CTournamentInfo> records;
    for (const auto& t : m_tournaments)
        records.push_back(record(*t, account ? account->playerId : 0));
    addAll(*list, "tournaments", records);
    send(*list);
}

void CTournamentService::answerInfo(const CMessage& request, const CTestAccount* account, const Send& send)
{
    const CPracticeTournament* t = find(request);
    if (!t)
        return result(request, send, kRefused, "No such tournament");
    std::shared_ptr<CMessage> info = answerTo(request, "LobbyTournamentInfo");
    info->fieldHolder<Poker::CSelfHolder<Poker::CTournamentInfoEx>>("info")->set(
        record(*t, account ? account->playerId : 0));
    send(*info);
}

void CTournamentService::answerRegister(const CMessage& request, const CTestAccount* account, const Send& send)
{
    CPracticeTournament* t = find(request);
    if (!t)
        return result(request, send, kRefused, "No such tournament");
    if (!account)
        return result(request, send, kNotLoggedIn, "not logged in");
    practice::Chips& chips = m_practice.chipsOf(*account);
    if (chips < t->config().buyIn)
        return result(request, send, kRefused, "Not enough chips for the buy-in");
    const auto error = t->enter(account->playerId, account->nick.toStdString(), false, m_practice.nowMillis());
    if (error != CPracticeTournament::EntryError::kNone)
        return result(request, send, kRefused, CPracticeTournament::errorText(error));
    chips -= t->config().buyIn;
    result(request, send, kAccepted);
}

void CTournamentService::answerUnregister(const CMessage& request, const CTestAccount* account, const Send& send)
{
    CPracticeTournament* t = find(request);
    if (!t || !account)
        return result(request, send, kRefused, t ? "not logged in" : "No such tournament");
    const auto error = t->withdraw(account->playerId);
    if (error != CPracticeTournament::EntryError::kNone)
        return result(request, send, kRefused, CPracticeTournament::errorText(error));
    m_practice.chipsOf(*account) += t->config().buyIn;
    result(request, send, kAccepted);
}

void CTournamentService::answerPlayers(const CMessage& request, const CTestAccount*, const Send& send)
{
    const CPracticeTournament* t = find(request);
    if (!t)
        return result(request, send, kRefused, "No such tournament");
    std::shared_ptr<CMessage> list = answerTo(request, "TournamentPlayers");
    const std::vector<Poker::CPlayerInTournamentInfo> all = players(*t);
    setField(*list, "tournamentId", static_cast<qint64>(t->config().id));
    setField(*list, "totalAmount", static_cast<int>(all.size()));
    addAll(*list, "players", all);
    send(*list);
}

void CTournamentService::answerPlayerTournaments(const CMessage& request, const CTestAccount* account,
                                                 const Send& send)
{
    std::shared_ptr<CMessage> list = answerTo(request, "PlayerTournaments");
    std::vector<std::uint64_t> ids;
    std::vector<vex::base::CStringUtf8> stamps;
    for (const auto& t : m_tournaments)
        if (account && t->entrant(account->playerId)) {
            ids.push_back(t->config().id);
            stamps.emplace_back();
        }
    setField(*list, "playerId", static_cast<qint64>(account ? account->playerId : 0));
    addAll(*list, "tournaments", ids);
    addAll(*list, "registeredStamps", stamps);
    send(*list);
}

void CTournamentService::answerSubscription(const CMessage& request, const CTestAccount*, const Send& send)
{
    result(request, send, find(request) ? kAccepted : kRefused, find(request) ? "" : "No such tournament");
}

void CTournamentService::answerPrizes(const CMessage& request, const CTestAccount*, const Send& send)
{
    const CPracticeTournament* t = find(request);
    if (!t)
        return result(request, send, kRefused, "No such tournament");
    std::shared_ptr<CMessage> prizes = answerTo(request, "TournamentPrizeDistributionResponse");
    std::vector<Poker::CTournamentPrizeDistribution> rows;
    const std::vector<int>& percents = t->config().prizePercents;
    for (std::size_t i = 0; i < percents.size(); ++i) {
        Poker::CTournamentPrizeDistribution row;
        row.placeFrom = row.placeTo = static_cast<std::uint32_t>(i + 1);
        row.mainPrizePercent = percents[i] / 100.0;
        row.mainPrizeAmount = t->prizePool() * percents[i] / 100;
        rows.push_back(row);
    }
    addAll(*prizes, "distributionTable", rows);
    send(*prizes);
}

void CTournamentService::answerTables(const CMessage& request, const CTestAccount*, const Send& send)
{
    const CPracticeTournament* t = find(request);
    if (!t)
        return result(request, send, kRefused, "No such tournament");
    std::shared_ptr<CMessage> tables = answerTo(request, "TournamentTables");
    std::vector<Poker::CTableInfo> infos;
    for (const std::uint64_t id : t->tableIds())
        if (const practice::CPracticeTable* table = m_practice.lobby().find(id))
            infos.push_back(practiceTableInfo(*table));
    setField(*tables, "tournamentId", static_cast<qint64>(t->config().id));
    addAll(*tables, "tables", infos);
    send(*tables);
}

// ---- what happens in a tournament ------------------------------------------------------------

void CTournamentService::onSeated(const CPracticeTournament& t, const CPracticeTournament::Entrant& e)
{
    const auto it = m_listeners.find(e.player);
    const practice::CPracticeTable* table = m_practice.lobby().find(e.tableId);
    if (e.bot || it == m_listeners.end() || !table)
        return;
    std::shared_ptr<CMessage> seated = make("TournamentSeatedDown");
    setField(*seated, "tournamentId", static_cast<qint64>(t.config().id));
    setField(*seated, "playerEntryIdx", 0);
    seated->fieldHolder<Poker::CSelfHolder<Poker::CTableInfo>>("info")->set(practiceTableInfo(*table));
    it->second.send(*seated);
}

void CTournamentService::onLevel(const CPracticeTournament& t)
{
    tell(t, [&](std::uint64_t, const Send& send) {
        std::shared_ptr<CMessage> state = make("TournamentState");
        setField(*state, "tournamentId", static_cast<qint64>(t.config().id));
        setField(*state, "level", t.level() + 1);
        setField(*state, "currentBlind", static_cast<qint64>(t.smallBlind()));
        setField(*state, "currentAnte", static_cast<qint64>(t.ante()));
        setField(*state, "pauseType", '_');
        send(*state);
    });
}

void CTournamentService::onFinished(const CPracticeTournament& t, const CPracticeTournament::Entrant& e)
{
    const std::vector<Poker::CPlayerInTournamentInfo> all = players(t);
    tell(t, [&](std::uint64_t player, const Send& send) {
        std::shared_ptr<CMessage> list = make("TournamentPlayers");
        setField(*list, "tournamentId", static_cast<qint64>(t.config().id));
        setField(*list, "totalAmount", static_cast<int>(all.size()));
        addAll(*list, "players", all);
        send(*list);
        if (player != e.player)
            return;
        std::shared_ptr<CMessage> ended = make("PlayerEndTournamentNotification");
        setField(*ended, "tableId", static_cast<qint64>(e.tableId));
        setField(*ended, "withPrize", e.prize > 0);
        setField(*ended, "text", QString("You finished %1 of %2").arg(e.place).arg(t.entrants().size()));
        ended->fieldHolder<Poker::CSelfHolder<Poker::CTournamentInfoEx>>("tournament")->set(record(t, player));
        for (const Poker::CPlayerInTournamentInfo& p : all)
            if (p.playerId == player)
                ended->fieldHolder<Poker::CSelfHolder<Poker::CPlayerInTournamentInfo>>("playerInTournament")->set(p);
        send(*ended);
    });
}

CTournamentSession::CTournamentSession(std::shared_ptr<CPracticeService> practice, CTournamentService::Send send,
                                       Account account)
    : m_practice(std::move(practice)), m_send(std::move(send)), m_account(std::move(account))
{
}

CTournamentSession::~CTournamentSession()
{
    m_practice->tournaments().forget(this);
}

bool CTournamentSession::onMessage(const CMessage& message)
{
    const CTestAccount* account = m_account();
    if (account)
        m_practice->tournaments().attach(account->playerId, this, m_send);
    return m_practice->tournaments().onMessage(message, account, m_send);
}

} // namespace velmora::testserver
