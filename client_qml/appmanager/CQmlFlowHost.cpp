#include "appmanager/CQmlFlowHost.h"

#include "appmanager/CQmlAppManager.h"
#include "appmanager/QtText.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/PlayNowStrategy.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"
#include "cdm/stores/CPlayerTablesStore.h"
#include "clientcore/app/CStringsSource.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/converters/CValueTextConverter.h"
#include "protocol/converters/GameTypeTables.h"

#include <QPointer>
#include <QTimer>

namespace Poker::cc {

namespace {

constexpr int kLeaveWithoutNotice = 'N';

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

} // namespace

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

std::optional<FlowTournament> CQmlFlowHost::tournament(std::uint64_t)
{
    return std::nullopt; // the data model keeps no tournament records yet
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
            m_manager.runItTwice(),     m_manager.autoStraddle(), m_manager.noStraddle()};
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
    return false; // no permission store yet: a refused play-now explains itself with a warning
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
    std::vector<PlayerTable> tables;
    if (!m_manager.dataModel())
        return tables;
    for (const cdm::CPlayerTableEntry& found : m_manager.dataModel()->playerTables().findByRequest(requestId).tables) {
        PlayerTable table{found.tableId, {}};
        for (const auto& [entry, club] : found.entries)
            table.entries.push_back(static_cast<unsigned>(entry));
        tables.push_back(std::move(table));
    }
    return tables;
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

bool CQmlFlowHost::loginActionsDone() const
{
    return m_manager.dataModel() && m_manager.dataModel()->session().isLoggedIn();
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
    m_manager.showYesNoQuestionDialog(utf8(text), utf8(caption), std::move(answer), utf8(yes), utf8(no), true);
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

void CQmlFlowHost::defer(int ms, std::function<void()> function)
{
    // Ends with the manager: a timer of a destroyed manager does nothing.
    QTimer::singleShot(ms, &m_manager, std::move(function));
}

} // namespace Poker::cc
