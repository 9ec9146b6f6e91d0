// The club and club-union messages: lists replace what the clubs store keeps for a club or union,
// balances change amounts the store already holds, and three table notices pass through as
// notifications. An id of 0 means absent: a list for no club changes nothing and posts nothing.

#include "cdm/engine/ClubHandlers.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/records/CClubOwnerHistoryInfoForTournament.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/records/CTournamentInfoEx.h"

#include <array>

namespace Poker::cdm {

// What the clubs store announces when it is cleared, in the order of its enumeration.
void CClientDataModel::postClubNotification(CClubsStore::Notification what, std::uint64_t clubId)
{
    static constexpr std::array<int, 8> kTypes{ntClubTablesChanged,
                                               ntClubMembersChanged,
                                               ntClubMembershipRequestsChanged,
                                               ntClubTablesListChanged,
                                               ntClubTableParticipationRequestsChanged,
                                               ntClubTournamentsChanged,
                                               ntClubTournamentRegistrationRequestsChanged,
                                               ntClubsListChanged};
    const auto index = static_cast<std::size_t>(what);
    if (index < kTypes.size())
        pushNotification(std::make_unique<CNotification>(kTypes[index], clubId));
}

namespace handlers {

namespace {

using Id = CClubsStore::Id;

constexpr std::int32_t kNoMoneyType = '_';
constexpr int kResult = 1;
// A club table or tournament with this flag belongs to the club's union; the store keeps the two
// kinds in separate lists.
constexpr std::uint32_t kUnionTableFlag = 0x10000;
constexpr std::uint32_t kUnionTournamentFlag = 0x4000000;

void post(CClientDataModel& model, int type, Id objectId)
{
    model.pushNotification(std::make_unique<CNotification>(type, objectId));
}

void postPlain(CClientDataModel& model, int type)
{
    model.pushNotification(std::make_unique<CNotification>(type));
}

// The common shape of a list keyed by one id: nothing without the id; else the list replaces the
// store's and the notification names the key.
template <class Record>
void applyKeyedList(CClientDataModel& model, const CMessage& message, const char* idField, const char* listField,
                    void (CClubsStore::*replace)(Id, const std::vector<Record>&), int notification)
{
    const Id key = field::id(message, idField);
    const std::vector<Record>& records = field::list<Record>(message, listField);
    if (key == 0)
        return;
    (model.clubs().*replace)(key, records);
    post(model, notification, key);
}

// The same for a club's table or tournament: both ids must be there; the club is announced.
template <class Record>
void applyClubObjectList(CClientDataModel& model, const CMessage& message, const char* objectField,
                         const char* listField, void (CClubsStore::*replace)(Id, Id, const std::vector<Record>&),
                         int notification)
{
    const Id clubId = field::id(message, "clubId");
    const Id objectId = field::id(message, objectField);
    const std::vector<Record>& records = field::list<Record>(message, listField);
    if (clubId == 0 || objectId == 0)
        return;
    (model.clubs().*replace)(clubId, objectId, records);
    post(model, notification, clubId);
}

// The club's own ids and its union's, each in list order.
template <class Record, class FlagsOf>
std::pair<std::vector<Id>, std::vector<Id>> splitByFlag(const std::vector<Record>& records, std::uint32_t flag,
                                                        FlagsOf flagsOf, Id (*idOf)(const Record&))
{
    std::pair<std::vector<Id>, std::vector<Id>> ids;
    for (const Record& record : records)
        ((flagsOf(record) & flag) ? ids.second : ids.first).push_back(idOf(record));
    return ids;
}

struct ClubSwitches {
    bool balancePartitioning = false;
    bool tournamentsEx = false;
};

// Copied under the configuration's lock and released before any store is touched.
ClubSwitches clubSwitches(const CClientDataModel& model)
{
    const CMiniConfig& config = model.miniConfig();
    vex::base::CCriticalSectionLocker lock(config.m_lock);
    return {config.m_useBalancePartitioningBetweenClubs, config.m_useTournamentsInfoExForClubTournamentsList};
}

template <class Tournament>
void applyClubTournaments(CClientDataModel& model, Id clubId, const std::vector<Tournament>& tournaments)
{
    const auto [own, ofUnion] = splitByFlag(
        tournaments, kUnionTournamentFlag, [](const Tournament& t) { return t.flags; },
        +[](const Tournament& t) -> Id { return t.tournamentId; });
    model.clubs().setClubTournaments(clubId, own, ofUnion);
}

// The club's tournaments the tournaments store holds now: those a new list leaves out go.
std::vector<Id> storedClubTournaments(const CClientDataModel& model, Id clubId)
{
    std::vector<Id> ids;
    for (const CTournamentInfo& t : model.tournaments().getTournamentsList())
        if (t.clubId == clubId)
            ids.push_back(t.tournamentId);
    return ids;
}

} // namespace

void onClubMembersList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    applyKeyedList(model, *message, "clubId", "members", &CClubsStore::setClubMembers, ntClubMembersChanged);
}

void onClubMembershipRequestList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    applyKeyedList(model, *message, "clubId", "membershipRequests", &CClubsStore::setMembershipRequests,
                   ntClubMembershipRequestsChanged);
}

void onClubUnionMembershipRequestList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    applyKeyedList(model, *message, "unionId", "membershipRequests", &CClubsStore::setUnionMembershipRequests,
                   ntClubUnionMembershipRequestsChanged);
}

void onClubTableParticipationRequestList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    applyClubObjectList(model, *message, "tableId", "participationRequests", &CClubsStore::setTableParticipationRequests,
                        ntClubTableParticipationRequestsChanged);
}

void onClubTournamentRegistrationRequestList(CClientDataModel& model, CServerCB*,
                                             const std::shared_ptr<CMessage>& message)
{
    applyClubObjectList(model, *message, "tournamentId", "requests", &CClubsStore::setTournamentRegistrationRequests,
                        ntClubTournamentRegistrationRequestsChanged);
}

void onClubTableParticipationRequestNotify(CClientDataModel& model, CServerCB*,
                                           const std::shared_ptr<CMessage>& message)
{
    const Id clubId = field::id(*message, "clubId");
    const Id tableId = field::id(*message, "tableId");
    const auto& requests = field::list<CClubTableParticipationRequestInfo>(*message, "participationRequests");
    if (clubId == 0 || tableId == 0)
        return;
    for (CClubTableParticipationRequestInfo request : requests) {
        // The message names the table once; its requests may not.
        request.tableId = tableId;
        model.clubs().addTableParticipationRequest(request);
    }
    post(model, ntClubTableParticipationRequestsChanged, clubId);
}

void onClubTablesList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const Id clubId = field::id(*message, "clubId");
    const std::vector<CTableInfo>& tables = field::list<CTableInfo>(*message, "tables");
    if (clubId == 0)
        return;
    // The tables store first, released before the clubs store takes its lock.
    model.tables().applyClubTablesList(tables, 0, clubId, false);
    const auto [own, ofUnion] = splitByFlag(
        tables, kUnionTableFlag, [](const CTableInfo& t) { return t.flags; },
        +[](const CTableInfo& t) -> Id { return t.tableId; });
    model.clubs().setClubTables(clubId, own, ofUnion);
    postPlain(model, ntTablesListChanged);
    post(model, ntClubTablesListChanged, clubId);
    post(model, ntClubTablesChanged, clubId);
}

void onUpdateTableForClubAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                                const std::shared_ptr<CMessage>& response, const void*)
{
    if (response->typeId() != kResult || field::int32(*response, "resultCode") != 0)
        return;
    const CTableInfo& info = field::record<CTableInfo>(*request, "info");
    model.tables().setTableDescription(static_cast<const CTableInfoPermanent&>(info));
    post(model, ntTableChanged, info.tableId);
}

void onClubTournamentsList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const Id clubId = field::id(*message, "clubId");
    const auto& tournaments = field::list<CTournamentInfo>(*message, "tournaments");
    const auto& tournamentsEx = field::list<CTournamentInfoEx>(*message, "tournamentsEx");
    const std::vector<Id> stored = storedClubTournaments(model, clubId);
    if (clubSwitches(model).tournamentsEx) {
        model.applyTournamentsListEx(tournamentsEx, clubId, stored);
        applyClubTournaments(model, clubId, tournamentsEx);
    } else {
        model.applyTournamentsList(tournaments, clubId, stored);
        applyClubTournaments(model, clubId, tournaments);
    }
    postPlain(model, ntTournamentsListChanged);
    post(model, ntClubTournamentsChanged, clubId);
    post(model, ntClubTablesChanged, clubId);
}

void onClubOwnerHistory(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    for (const auto& history : field::list<CClubOwnerHistoryInfoForTournament>(*message, "tournaments")) {
        CTournamentInfo known;
        known.tournamentId = history.tournamentId;
        known.name = history.tournamentName;
        known.clubId = history.clubId;
        known.gameType = history.gameType;
        known.potType = history.potType;
        known.moneyType = history.moneyType;
        known.tournamentType = history.tourType;
        if (!model.tournaments().isKnown(known.tournamentId))
            model.tournaments().mergeListItem(known);
    }
}

void onClubBalance(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const Id clubId = field::id(*message, "clubId");
    const std::int32_t moneyType = field::int32(*message, "mt");
    const std::int64_t amount = field::int64(*message, "mtAmount");
    const std::int64_t unionAmount = field::int64(*message, "mtUnionAmount");
    model.clubs().setClubBalance(clubId, moneyType, amount);
    model.clubs().setClubUnionBalance(clubId, moneyType, unionAmount);
    postPlain(model, ntClubBalanceChanged);
}

// The player's own balance follows the account; with balances partitioned between clubs the
// club's share of the player (and of any member) follows too, keyed by "mt" with "cmtAmount".
void onClubPlayerBalance(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const Id clubId = field::id(*message, "clubId");
    const Id playerId = field::id(*message, "playerId");
    const std::int32_t moneyType = field::int32(*message, "mt");
    const std::int64_t amount = field::int64(*message, "mtAmount");
    const std::int32_t clubMoneyType = field::int32(*message, "cmt");
    const std::int64_t clubAmount = field::int64(*message, "cmtAmount");
    const bool partitioned = clubSwitches(model).balancePartitioning && clubMoneyType != kNoMoneyType;
    // Copied under the account store's lock, which is released before the clubs store is called.
    const Id self = model.account().playerId();
    if (playerId == self) {
        model.account().setBalance(moneyType, amount, CAccountStore::kKeepBonus);
        if (partitioned)
            model.clubs().setPlayerBalance(clubId, moneyType, clubAmount);
    }
    if (partitioned)
        model.clubs().setMemberBalance(clubId, playerId, moneyType, clubAmount);
    postPlain(model, ntClubPlayerBalanceChanged);
}

void onClubUnionBalance(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const Id unionId = field::id(*message, "unionId");
    const std::int32_t moneyType = field::int32(*message, "mt");
    const std::int64_t amount = field::int64(*message, "mtAmount");
    model.clubs().setUnionBalance(unionId, moneyType, amount);
    postPlain(model, ntClubUnionBalanceChanged);
}

void onClubUnionJackpotBalance(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const Id unionId = field::id(*message, "unionId");
    field::int32(*message, "mt"); // read for its holder check; a union has one jackpot amount
    const std::int64_t amount = field::int64(*message, "mtAmount");
    model.clubs().setUnionJackpotBalance(unionId, amount);
    postPlain(model, ntClubUnionJackpotBalanceChanged);
}

// A union without an id ends the list: the unions before it stay, nothing is announced.
void onClubUnionList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    for (const CClubUnionInfo& clubUnion : field::list<CClubUnionInfo>(*message, "unions")) {
        if (clubUnion.id == 0)
            return;
        model.clubs().upsertUnion(clubUnion);
    }
    postPlain(model, ntClubUnionsChanged);
}

void onClubUnionMembersList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const Id unionId = field::id(*message, "unionId");
    const vex::base::CStringUtf8& localNow = field::text(*message, "localNow");
    const std::vector<CClubInfo>& members = field::list<CClubInfo>(*message, "members");
    if (unionId == 0)
        return;
    model.clubs().setUnionMembers(unionId, localNow, members);
    post(model, ntClubUnionMembersChanged, unionId);
}

// The sinks read the decided requests from the message itself.
void onClubUnionMembershipDecision(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const Id unionId = field::id(*message, "unionId");
    const Id clubId = field::id(*message, "clubId");
    if (unionId == 0)
        return;
    auto decision = std::make_unique<CNotification>(ntClubUnionMembershipDecision, clubId);
    decision->m_message = message;
    model.pushNotification(std::move(decision));
}

template <int Type>
void onClubTableNotice(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const Id clubId = field::id(*message, "clubId");
    const Id unionId = field::id(*message, "unionId");
    const Id tableId = field::id(*message, "tableId");
    if (tableId == 0 || clubId == 0)
        return;
    auto notice = std::make_unique<CNotification>(Type);
    notice->setParamUInt("clubId", clubId);
    notice->setParamUInt("unionId", unionId);
    notice->setParamUInt("tableId", tableId);
    model.pushNotification(std::move(notice));
}

template void onClubTableNotice<ntClubGameDone>(CClientDataModel&, CServerCB*, const std::shared_ptr<CMessage>&);
template void onClubTableNotice<ntClubCashToTable>(CClientDataModel&, CServerCB*, const std::shared_ptr<CMessage>&);
template void onClubTableNotice<ntClubCashFromTable>(CClientDataModel&, CServerCB*, const std::shared_ptr<CMessage>&);

} // namespace handlers
} // namespace Poker::cdm
