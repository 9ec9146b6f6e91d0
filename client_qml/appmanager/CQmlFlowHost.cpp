#include "appmanager/CQmlFlowHost.h"

#include "appmanager/CQmlAppManager.h"
#include "appmanager/QtText.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/PlayNowStrategy.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"
#include "cdm/stores/CPlayerTablesStore.h"
#include "clientcore/app/CStringsSource.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/converters/CValueTextConverter.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/money/MoneyTables.h"

#include <QPointer>
#include <QTimer>

namespace Poker::cc {

namespace {

constexpr int kLeaveWithoutNotice = 'N';
constexpr std::uint32_t kSystemItem = 0;     // the item type of system-wide permissions
constexpr int kGetLobbyTournamentInfo = 48;

FlowTable flowTableOf(const CTableInfo& info)
{
    FlowTable table;
    table.id = info.tableId;
    table.tournamentId = info.tournamentId;
    table.flags = info.flags;
    table.gameType = info.gameType;
    table.potType = info.potType;
    table.moneyType = info.moneyType;
    table.maxPlayers = static_cast<int>(info.maxPlayers);
    table.templateTableId = info.templateTableId;
    table.balancedMode = info.balancedMode;
    table.gpsRestrictionMode = info.gpsRestrictionMode;
    table.runItTwiceMode = info.runItTwiceMode;
    table.tag = qs(info.tag);
    table.requirePlayerTag = info.requirePlayerTag;
    table.name = qs(info.name);
    table.bigBlind = info.bigBlind;
    return table;
}

FlowTournament flowTournamentOf(const CTournamentInfo& info)
{
    FlowTournament tournament;
    tournament.id = info.tournamentId;
    tournament.type = info.tournamentType;
    tournament.state = info.state;
    tournament.prizeDistribution = info.prizeDistribution;
    tournament.isReEntry = info.isReEntryTournament();
    tournament.reEntryTimeLimit = info.reEntryTimeLimit;
    tournament.numPlayers = static_cast<int>(info.numPlayers);
    tournament.buyIn = info.buyIn;
    tournament.moneyType = info.moneyType;
    tournament.name = qs(info.name);
    return tournament;
}

std::vector<PlayerTable> playerTablesOf(const cdm::CPlayerTablesResult& result)
{
    std::vector<PlayerTable> tables;
    for (const cdm::CPlayerTableEntry& found : result.tables) {
        PlayerTable table{found.tableId, {}};
        for (const auto& [entry, club] : found.entries)
            table.entries.push_back(static_cast<unsigned>(entry));
        tables.push_back(std::move(table));
    }
    return tables;
}

} // namespace

std::vector<FlowTournamentEntry> flowTournamentEntriesOf(const std::vector<CPlayerInTournamentInfo>& players)
{
    std::vector<FlowTournamentEntry> entries;
    entries.reserve(players.size());
    for (const CPlayerInTournamentInfo& player : players)
        entries.push_back({player.playerId, static_cast<unsigned>(player.playerEntryIdx), player.outLevel, player.place,
                           player.placeTo, player.withTicket, qs(player.displayName)});
    return entries;
}

std::optional<FlowTable> CQmlFlowHost::table(std::uint64_t tableId)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model || tableId == 0)
        return std::nullopt;
    if (model->tables().isKnown(tableId))
        return flowTableOf(model->tables().getTableInfo(tableId));
    // A record held back until its table is wanted is adopted now.
    const CTableInfo pending = model->tables().takePendingTable(tableId);
    if (pending.tableId == tableId)
        return flowTableOf(pending);
    return std::nullopt;
}

std::optional<FlowTournament> CQmlFlowHost::tournament(std::uint64_t tournamentId)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model || tournamentId == 0 || !model->tournaments().isKnown(tournamentId))
        return std::nullopt;
    const CTournamentInfoEx info = model->tournaments().getTournamentInfo(tournamentId);
    FlowTournament tournament = flowTournamentOf(info);
    tournament.spinTotalPrizeAmount = info.spinTotalPrizeAmount;
    return tournament;
}

std::uint64_t CQmlFlowHost::ownPlayerId() const
{
    return m_manager.dataModel() ? m_manager.dataModel()->account().playerId() : 0;
}

std::vector<FlowTournament> CQmlFlowHost::playerTournaments() const
{
    std::vector<FlowTournament> tournaments;
    if (cdm::CClientDataModel* model = m_manager.dataModel()) {
        for (const CTournamentInfo& info : model->tournaments().getPlayerTournaments(ownPlayerId()))
            tournaments.push_back(flowTournamentOf(info));
    }
    return tournaments;
}

std::vector<FlowTournamentEntry> CQmlFlowHost::tournamentPlayers(std::uint64_t tournamentId) const
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    return model ? flowTournamentEntriesOf(model->tournaments().getTournamentPlayers(tournamentId))
                 : std::vector<FlowTournamentEntry>{};
}

std::vector<FlowTournamentEntry> CQmlFlowHost::ownTournamentEntries(std::uint64_t tournamentId) const
{
    std::vector<CPlayerInTournamentInfo> own;
    if (cdm::CClientDataModel* model = m_manager.dataModel())
        model->tournaments().getPlayerEntries(tournamentId, ownPlayerId(), own);
    return flowTournamentEntriesOf(own);
}

unsigned CQmlFlowHost::playerEntriesInTournament(std::uint64_t tournamentId) const
{
    return m_manager.dataModel() ? m_manager.dataModel()->playerEntriesInTournament(tournamentId) : 0;
}

FlowReEntryStatus CQmlFlowHost::reEntryStatus(std::uint64_t tournamentId, unsigned entryIdx) const
{
    if (!m_manager.dataModel())
        return {};
    const cdm::CPlayerInTournamentState state =
        m_manager.dataModel()->tournaments().getPlayerTournamentStatus(tournamentId, entryIdx);
    return {state.isReEntryPeriodActive, state.reEntryAllowedPersonal};
}

bool CQmlFlowHost::permissionsKnown(PermissionItem item, std::uint64_t id) const
{
    return m_manager.dataModel() && m_manager.dataModel()->account().hasItemPermissions(std::uint32_t(item), id);
}

bool CQmlFlowHost::hasPermission(PermissionItem item, std::uint64_t id, int permission) const
{
    return m_manager.dataModel() && m_manager.dataModel()->account().hasPermission(permission, std::uint32_t(item), id);
}

void CQmlFlowHost::runWithPermissions(PermissionItem item, std::uint64_t id, std::function<void()> function)
{
    if (permissionsKnown(item, id)) {
        function();
        return;
    }
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model)
        return;
    std::vector<std::function<void()>>& waiting = m_permissionWaits[{std::uint32_t(item), id}];
    waiting.push_back(std::move(function));
    // One question per item, however many reactions wait for its answer.
    if (waiting.size() == 1)
        model->requestPlayerPermissions(std::uint32_t(item), id, m_manager.requester());
}

void CQmlFlowHost::onPermissionsUpdated(std::uint32_t itemType, std::uint64_t itemId)
{
    const auto found = m_permissionWaits.find({itemType, itemId});
    if (found == m_permissionWaits.end())
        return;
    // Taken out first: a waiting function may wait again.
    const std::vector<std::function<void()>> due = std::move(found->second);
    m_permissionWaits.erase(found);
    for (const std::function<void()>& function : due)
        function();
}

QString CQmlFlowHost::moneyText(std::int64_t amount, int moneyType) const
{
    return qs(formatMoney(amount, moneyType));
}

QString CQmlFlowHost::moneyTypeName(int moneyType) const
{
    return qs(moneyTypeConverter().findByValue(moneyType).text);
}

QString CQmlFlowHost::tablePassword(std::uint64_t tableId)
{
    return m_manager.dataModel() ? qs(m_manager.dataModel()->tables().getTablePassword(tableId)) : QString();
}

void CQmlFlowHost::setTablePassword(std::uint64_t tableId, const QString& password)
{
    if (m_manager.dataModel())
        m_manager.dataModel()->tables().setTablePassword(tableId, utf8(password));
}

const FlowSettings& CQmlFlowHost::settings() const
{
    return m_manager.flowSettings();
}

FlowGameOptions CQmlFlowHost::gameOptions() const
{
    return {m_manager.autoPostBlinds(), m_manager.autoPostAnte(), m_manager.autoMuck(),
            m_manager.runItTwice(),     m_manager.autoStraddle(), m_manager.noStraddle(),
            m_manager.quickSeatingEnabled(), m_manager.quickSeatingAmountInBb()};
}

int CQmlFlowHost::maxTableDialogs() const
{
    return m_manager.maxTableDialogs();
}

QString CQmlFlowHost::playerTag() const
{
    return m_manager.dataModel() ? qs(m_manager.dataModel()->account().registerInfo().tag) : QString();
}

bool CQmlFlowHost::hasCashierPermissions() const
{
    // The cashier and its deposit page, both system-wide permissions.
    constexpr int kCashierShow = 100;
    constexpr int kCashierDepositShow = 115;
    const cdm::CClientDataModel* model = m_manager.dataModel();
    return model && model->account().hasPermission(kCashierShow, kSystemItem, 0)
           && model->account().hasPermission(kCashierDepositShow, kSystemItem, 0);
}

QuickSeatingFacts CQmlFlowHost::quickSeatingFacts(const FlowTable& table) const
{
    QuickSeatingFacts facts;
    if (cdm::CClientDataModel* model = m_manager.dataModel()) {
        facts.balance = model->account().getBalance(table.moneyType);
        std::tie(facts.minBuyIn, facts.maxBuyIn) = model->tables().getBuyInRange(table.id);
    }
    return facts;
}

std::vector<std::int64_t> CQmlFlowHost::spinPrizePools(std::uint64_t tournamentId) const
{
    return m_manager.spinPrizePools(tournamentId);
}

QString CQmlFlowHost::customOptionString(const char* name) const
{
    return m_manager.dataModel() ? qs(m_manager.dataModel()->miniConfig().getCustomOptionString(name)) : QString();
}

bool CQmlFlowHost::serverSwitch(const char* name) const
{
    return customOptionString(name) == QLatin1String("1");
}

std::vector<PlayerTable> CQmlFlowHost::playerTables(std::uint64_t requestId)
{
    return m_manager.dataModel() ? playerTablesOf(m_manager.dataModel()->playerTables().findByRequest(requestId))
                                 : std::vector<PlayerTable>{};
}

std::vector<PlayerTable> CQmlFlowHost::ownPlayerTables()
{
    return m_manager.dataModel() ? playerTablesOf(m_manager.dataModel()->playerTables().collectTablesOfPlayer(ownPlayerId()))
                                 : std::vector<PlayerTable>{};
}

bool CQmlFlowHost::isSelectTablePending(std::uint64_t tableId) const
{
    constexpr int kSelectTable = 9;
    return m_manager.dataModel() && m_manager.dataModel()->isRequestPendingForId(kSelectTable, tableId, "tableId");
}

bool CQmlFlowHost::dontOpenTournamentLobbyOnStart() const
{
    return m_manager.dontOpenTournLobbyOnStart();
}

void CQmlFlowHost::requestSelectTable(std::uint64_t tableId, unsigned entryIdx, const QString& password)
{
    if (m_manager.dataModel())
        m_manager.dataModel()->requestSelectTable(tableId, entryIdx, utf8(password), m_manager.requester());
}

void CQmlFlowHost::requestSubscribeTable(std::uint64_t tableId, unsigned entryIdx, const QString& password)
{
    if (m_manager.dataModel())
        m_manager.dataModel()->requestSubscribeTable(tableId, entryIdx, utf8(password), m_manager.requester());
}

void CQmlFlowHost::requestUnsubscribeTable(std::uint64_t tableId, unsigned entryIdx)
{
    if (m_manager.dataModel())
        m_manager.dataModel()->requestUnsubscribeTable(tableId, entryIdx, kLeaveWithoutNotice, m_manager.requester());
}

void CQmlFlowHost::requestPlayNow(const FlowTable& table, const QString& password, std::int64_t cashAmount,
                                  bool withSitdown)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model)
        return;
    const vex::base::CStringUtf8 strategy = cdm::playnow::buildJoinSimilarTableParams(
        *model, table.id, table.moneyType, "seated4-bankroll", utf8(password), cashAmount, {}, -1);
    model->requestPlayNow(strategy, withSitdown, m_manager.requester());
}

void CQmlFlowHost::refreshTournamentInfo(std::uint64_t tournamentId)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model || !model->isLobbyConnected())
        return;
    // A refresh still on its way is asked again only once it is older than the update interval.
    double age = 0;
    const int interval = model->miniConfig().getCustomOptionInt("TournamentTablesUpdateInterval", 30);
    if (model->dispatcher().getPendingRequestAge(kGetLobbyTournamentInfo, "tournamentId", tournamentId, age)
        && age < interval)
        return;
    // The record's arrival posts the tournament-changed notification the restore waits for; the
    // player list is the short one, best ranked first.
    const void* requester = m_manager.requester();
    model->requestLobbyTournamentInfo(tournamentId, requester);
    const std::int32_t players = m_manager.configuration().shortTournamentPlayersRequestSize;
    model->requestTournamentPlayers(tournamentId, 0, players, players > 0 ? "rank" : "", requester, false, true);
    model->requestTournamentTables(tournamentId, requester);
}

void CQmlFlowHost::requestTournamentConfirm(std::uint64_t tournamentId, unsigned entryIdx, QObject* requester)
{
    if (m_manager.dataModel())
        m_manager.dataModel()->requestTournamentConfirm(tournamentId, entryIdx, m_manager.notificationSinkOf(requester));
}

void CQmlFlowHost::requestTournamentPlayers(std::uint64_t tournamentId)
{
    if (m_manager.dataModel())
        m_manager.dataModel()->requestTournamentPlayers(tournamentId, 0, -1, {}, m_manager.requester(), false, true);
}

void CQmlFlowHost::requestTablesListForGameType(int gameType)
{
    if (m_manager.dataModel())
        m_manager.dataModel()->requestTablesListForGameType(gameType, true, m_manager.requester());
}

int CQmlFlowHost::gameTypeByKey(const QString& key) const
{
    return gameTypeConverter().findByKey(utf8(key)).value;
}

void CQmlFlowHost::requestTableCommand(std::uint64_t tableId, unsigned entryIdx, int command)
{
    if (m_manager.dataModel())
        m_manager.dataModel()->requestPlayerGameCommand(tableId, entryIdx, command, m_manager.requester());
}

void CQmlFlowHost::postPreOpenGoToTable(std::uint64_t tableId, unsigned entryIdx, int seatIdx)
{
    if (!m_manager.dataModel())
        return;
    auto notification = std::make_unique<cdm::CNotification>(cdm::ntGoToTable, tableId);
    notification->setUIntParam(entryIdx);
    notification->setIntParam(seatIdx);
    notification->setParamInt("isPreOpen", 1);
    m_manager.dataModel()->notifications().push(std::move(notification));
}

bool CQmlFlowHost::hasCredentials() const
{
    return m_manager.dataModel() && m_manager.dataModel()->session().hasCredentials();
}

bool CQmlFlowHost::hasSavedLoginToken() const
{
    return m_manager.dataModel() && !m_manager.dataModel()->session().savedToken().empty();
}

void CQmlFlowHost::clearCredentials()
{
    if (m_manager.dataModel())
        m_manager.dataModel()->session().clearCredentials();
}

bool CQmlFlowHost::isAuthorized() const
{
    return m_manager.dataModel() && m_manager.dataModel()->session().isLoggedIn();
}

bool CQmlFlowHost::loginActionsDone() const
{
    return m_manager.loginActionsDone();
}

QString CQmlFlowHost::text(const char* key) const
{
    return qs(CStringsSource::global().translate(key));
}

bool CQmlFlowHost::hasText(const char* key) const
{
    return CStringsSource::global().hasKey(key);
}

void CQmlFlowHost::showErrorAlert(const QString& text, const QString& caption, bool fromMainForm)
{
    m_manager.showErrorAlert(utf8(text), utf8(caption), fromMainForm);
}

void CQmlFlowHost::showInfoAlert(const QString& text, const QString& caption, bool fromMainForm)
{
    m_manager.showInfoAlert(utf8(text), utf8(caption), fromMainForm);
}

void CQmlFlowHost::showWarningAlert(const QString& text, const QString& caption, bool fromMainForm)
{
    m_manager.showWarningAlert(utf8(text), utf8(caption), fromMainForm);
}

void CQmlFlowHost::askYesNo(const QString& text, const QString& caption, const QString& yes, const QString& no,
                            std::function<void(bool)> answer)
{
    // The question may be answered after the flows that asked it are gone.
    auto guarded = [alive = std::weak_ptr<int>(m_lifetime), answer = std::move(answer)](bool accepted) {
        if (!alive.expired())
            answer(accepted);
    };
    m_manager.showYesNoQuestionDialog(utf8(text), utf8(caption), std::move(guarded), utf8(yes), utf8(no), true);
}

void CQmlFlowHost::emitNeedTablePassword(std::uint64_t tableId, unsigned entryIdx)
{
    emit m_manager.needTablePasswod(tableId, entryIdx);
}

void CQmlFlowHost::emitNeedPlayNowConfirmation(std::uint64_t tableId, unsigned entryIdx, int seconds)
{
    emit m_manager.needPlayNowConfirmation(tableId, entryIdx, seconds);
}

void CQmlFlowHost::emitPlayerDidSitDown(std::uint64_t tableId, int seatIdx, unsigned entryIdx)
{
    emit m_manager.playerDidSitDown(static_cast<uint>(tableId), static_cast<uint>(seatIdx), entryIdx);
}

void CQmlFlowHost::emitTournamentRematchAllowed(std::uint64_t tournamentId, unsigned seconds)
{
    emit m_manager.tournamentRematchAllowed(tournamentId, seconds);
}

void CQmlFlowHost::emitTermsOfUseResult(bool success, const QString& text)
{
    emit m_manager.playerTermsOfUseAcceptanceResultReceived(success, text);
}

void CQmlFlowHost::reloginWithStoredCredentials()
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model || model->session().isLoggedIn())
        return;
    m_manager.login(model->session().login(), model->session().password(), m_manager.requester());
}

QObject* CQmlFlowHost::mainForm() const
{
    return m_manager.mainForm();
}

void CQmlFlowHost::defer(int ms, std::function<void()> function)
{
    // Ends with the manager (a timer of a destroyed manager does nothing) and with the flows.
    QTimer::singleShot(ms, &m_manager, [alive = std::weak_ptr<int>(m_lifetime), function = std::move(function)] {
        if (!alive.expired())
            function();
    });
}

} // namespace Poker::cc
