#include "appmanager/CTournamentTablesFlow.h"

#include "appmanager/CTableOpeningFlow.h"
#include "appmanager/IAppFlowHost.h"
#include "appmanager/IFormsManager.h"
#include "cdm/notifications/CNotification.h"

#include <QDebug>

namespace Poker::cc {

namespace {

constexpr int kNoSeat = 255;

} // namespace

bool CTournamentTablesFlow::takePreviousRecord(const FlowTournament& tournament, std::uint64_t tableId,
                                               unsigned entryIdx, SeatedTable& previous,
                                               unsigned& previousEntry)
{
    const auto entries = m_openTournamentTables.find(tournament.id);
    if (entries == m_openTournamentTables.end())
        return false;
    auto record = entries->second.find(entryIdx);
    if (record != entries->second.end()) {
        qInfo().noquote() << "onNTTournamentSitDown: previous registered table exist " + QString::number(record->second.tableId);
    } else if (tournament.isReEntry && tournament.reEntryTimeLimit != 0 && entryIdx > 0) {
        // A re-entry takes over the window of the entry it replaces.
        record = entries->second.find(entryIdx - 1);
        if (record == entries->second.end())
            return false;
        if (record->second.tableId == tableId)
            qInfo().noquote() << "onNTTournamentSitDown: previous registered table exist " + QString::number(tableId)
                                     + " [reentry the same table]";
    } else {
        return false;
    }
    previous = record->second;
    previousEntry = record->first;
    entries->second.erase(record);
    if (entries->second.empty())
        m_openTournamentTables.erase(entries);
    return true;
}

void CTournamentTablesFlow::onTournamentSitDown(const cdm::CNotification& notification)
{
    const std::uint64_t tableId = notification.objectId();
    const unsigned entryIdx = notification.uintParam();
    const std::optional<FlowTable> table = m_host.table(tableId);
    if (!table) {
        qCritical().noquote() << "onNTTournamentSitDown: the table info of " + QString::number(tableId) + " not found!";
        return;
    }
    FlowTournament tournament;
    tournament.id = table->tournamentId;
    if (const std::optional<FlowTournament> known = m_host.tournament(table->tournamentId))
        tournament = *known;
    if (!tournamentKindEnabled(m_host.settings(), tournament.type))
        return;

    SeatedTable previous;
    unsigned previousEntry = 0;
    QString previousId;
    if (takePreviousRecord(tournament, tableId, entryIdx, previous, previousEntry)) {
        const QString id = IFormsManager::tableUniqueFormId(previous.isFastFold, previous.tableId, false, previousEntry);
        if (m_forms.hasForm(id)) {
            previousId = id;
            qInfo().noquote() << "onNTTournamentSitDown: previous table form exist " + QString::number(previous.tableId) + ", " + id;
        }
    }
    m_openTournamentTables[tournament.id][entryIdx] = {tableId, table->isFastFold()};
    const QString newId = IFormsManager::tableUniqueFormId(table->isFastFold(), tableId, false, entryIdx);
    m_host.requestSubscribeTable(tableId, entryIdx, m_host.tablePassword(tableId));
    const bool slotMachine = tournament.type == 'G' && tournament.prizeDistribution == 'P' && tournament.state == 'S'
                             && m_forms.tournamentLobbyFormsCount(tournament.id) == 0;
    if (previousId.isEmpty()) {
        if (m_forms.createTableForm(*table, entryIdx, false, kNoSeat, slotMachine))
            qInfo().noquote() << "onNTTournamentSitDown: new tableform opened with ID: " + newId;
        else
            qCritical().noquote() << "onNTTournamentSitDown: error opening tableform with ID: " + newId;
        return;
    }
    if (previousId == newId) {
        const std::vector<std::int64_t> pools = slotMachine ? m_host.spinPrizePools(tournament.id)
                                                            : std::vector<std::int64_t>{};
        if (slotMachine && tournament.spinTotalPrizeAmount >= 1 && !pools.empty())
            m_forms.showSpinAndGoSlotMachine(newId, tournament.spinTotalPrizeAmount, pools);
        return;
    }
    if (m_forms.reassignTableForm(previousId, *table, entryIdx))
        qInfo().noquote() << "onNTTournamentSitDown: existing tableform changed with new ID: " + newId;
    else
        qCritical().noquote() << "onNTTournamentSitDown: error changing tableform ID: " + newId;
}

void CTournamentTablesFlow::onGoToTable(std::uint64_t tableId)
{
    const std::optional<FlowTable> table = m_host.table(tableId);
    if (!table || table->tournamentId == 0 || m_host.ownPlayerId() == 0)
        return;
    for (const PlayerTable& seated : m_host.ownPlayerTables()) {
        if (seated.tableId != tableId || seated.entries.empty())
            continue;
        m_openTournamentTables[table->tournamentId][seated.entries.front()] = {tableId, table->isFastFold()};
        return;
    }
}

void CTournamentTablesFlow::onPlayerTables(std::uint64_t requestId, std::uint64_t answeredRequestId)
{
    if (requestId == 0 || requestId != answeredRequestId)
        return;
    int openCount = m_forms.openTableFormsCount();
    for (const PlayerTable& seated : m_host.playerTables(answeredRequestId)) {
        const std::optional<FlowTable> table = m_host.table(seated.tableId);
        if (!table)
            continue;
        if (table->tournamentId == 0) {
            restoreCashTable(*table, seated, openCount);
            continue;
        }
        if (m_tournamentTablesToRestore.count(table->tournamentId) == 0)
            m_host.refreshTournamentInfo(table->tournamentId);
        for (unsigned entry : seated.entries)
            m_tournamentTablesToRestore[table->tournamentId][entry] = {table->id, table->isFastFold()};
    }
}

void CTournamentTablesFlow::restoreCashTable(const FlowTable& table, const PlayerTable& seated, int& openCount)
{
    const QString tableTag = table.tag.trimmed();
    const bool tagFits = !table.requirePlayerTag || tableTag.isEmpty()
                         || tableTag.toLower() == m_host.playerTag().trimmed().toLower();
    for (unsigned entry : seated.entries) {
        if (m_forms.findTableFormOfEntries(table.id, entry, true))
            continue;
        if (openCount >= m_host.maxTableDialogs() || !tagFits || m_host.isSelectTablePending(table.id))
            continue;
        if (m_opening.requestTableDlgShow(table, entry, false, kNoSeat, {}))
            ++openCount;
    }
}

void CTournamentTablesFlow::onTournamentChanged(std::uint64_t tournamentId)
{
    const auto recorded = m_tournamentTablesToRestore.find(tournamentId);
    if (recorded == m_tournamentTablesToRestore.end())
        return;
    EntryTables entries = std::move(recorded->second);
    m_tournamentTablesToRestore.erase(recorded);
    m_host.runWithTournamentPermissions(tournamentId, [this, tournamentId, entries = std::move(entries)] {
        openRecordedTournamentTables(tournamentId, entries);
    });
}

void CTournamentTablesFlow::openRecordedTournamentTables(std::uint64_t tournamentId, const EntryTables& entries)
{
    // Without the right to see the tournament the recorded tables are dropped.
    if (!m_host.hasTournamentPermission(tournamentId, kPermissionTournamentViewLobby))
        return;
    const std::optional<FlowTournament> tournament = m_host.tournament(tournamentId);
    if (!tournament || !tournament->isUnderway())
        return;
    if (m_host.settings().isDesktop && !m_host.dontOpenTournamentLobbyOnStart() && tournament->prizeDistribution != 'P')
        m_forms.showTournamentLobby(tournamentId);
    for (const auto& [entry, seated] : entries) {
        if (const std::optional<FlowTable> table = m_host.table(seated.tableId))
            m_opening.requestTableDlgShow(*table, entry, true, kNoSeat, {});
    }
}

} // namespace Poker::cc
