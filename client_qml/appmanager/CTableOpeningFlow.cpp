#include "appmanager/CTableOpeningFlow.h"

#include "appmanager/IAppFlowHost.h"
#include "appmanager/IFormsManager.h"
#include "cdm/notifications/CNotification.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace Poker::cc {

namespace {

// Game types played for points (Chinese poker, rummy and okey, call break, Big 2).
constexpr const char* kPointsGames = "NFUILMfghAVW?@bcd";
constexpr int kMixedGame = '#';
const QString kVelmora = QStringLiteral("Velmora");

} // namespace

bool CTableOpeningFlow::isPointsGameTable(const FlowTable& table) const
{
    return table.gameType > 0 && table.gameType < 128 && std::strchr(kPointsGames, table.gameType) != nullptr;
}

bool CTableOpeningFlow::requestShowCasinoForm(bool loggedIn)
{
    if (!loggedIn)
        return false;
    const int limit = m_host.maxTableDialogs();
    if (m_forms.openTableFormsCount() < limit)
        m_host.showErrorAlert(QStringLiteral("Casino Table not implemented yet!"), kVelmora, false);
    else
        m_host.showInfoAlert(m_host.text("error-message.too-many-open-tables").replace(QStringLiteral("%1"),
                                                                                     QString::number(limit)),
                             kVelmora, false);
    return false;
}

bool CTableOpeningFlow::checkTableAllowed(const FlowTable& table)
{
    const FlowSettings& settings = m_host.settings();
    if (table.tournamentId != 0) {
        const std::optional<FlowTournament> tournament = m_host.tournament(table.tournamentId);
        const bool sitAndGo = tournament && tournament->type == 'G';
        if ((sitAndGo && !settings.enableSitAndGo) || (!sitAndGo && !settings.enableTournaments)) {
            qCritical().noquote() << "CQmlAppManager::requestTableDlgShow() for tournament " + QString::number(table.tournamentId)
                                         + " failed: tournaments disabled by the configuration!";
            return false;
        }
        return true;
    }
    if (table.isFastFold() && !settings.enableRapidPoker) {
        qWarning() << "CQmlAppManager::requestTableDlgShow() for table " << table.id
                   << " failed: fastfold tables disabled by the configuration!";
        return false;
    }
    if (table.has(FlowTable::kAllInOrFold) && !settings.enableAllInOrFold) {
        qWarning() << "CQmlAppManager::requestTableDlgShow() for table " << table.id
                   << " failed: all-in-or-fold tables disabled by the configuration!";
        return false;
    }
    const QString tableTag = table.tag.trimmed();
    if (table.requirePlayerTag && !tableTag.isEmpty() && tableTag.toLower() != m_host.playerTag().trimmed().toLower()) {
        m_host.showInfoAlert(m_host.text("error-message.player-and-table-tags-mismatch"),
                             m_host.text("common-string.server"), true);
        return false;
    }
    return true;
}

bool CTableOpeningFlow::requestTableDlgShow(const FlowTable& table, unsigned entryIdx, bool openForm, int seatIdx,
                                            const QString& password, QObject* parentForm)
{
    if (m_forms.findTableFormOfEntries(table.id, entryIdx, true))
        return false;
    if (!checkTableAllowed(table))
        return false;
    const int limit = m_host.maxTableDialogs();
    if (m_forms.openTableFormsCount() >= limit) {
        m_pendingSeatByTable.erase(table.id);
        m_host.showInfoAlert(m_host.text("error-message.too-many-open-tables").replace(QStringLiteral("%1"),
                                                                                     QString::number(limit)),
                             kVelmora, true);
        return false;
    }
    if (table.tournamentId == 0 && (table.isFastFold() || table.isPlayNow())) {
        if (!checkSitDownLimits(table.isFastFold(), 1))
            return false;
        if (table.isPlayNow())
            return routePlayNowTable(table, entryIdx, parentForm);
    }
    QString usedPassword = password;
    if (table.has(FlowTable::kPasswordProtected) && usedPassword.isEmpty()) {
        usedPassword = m_host.tablePassword(table.id);
        if (usedPassword.isEmpty()) {
            m_host.emitNeedTablePassword(table.id, entryIdx);
            return true;
        }
    }
    selectTable(table, entryIdx, usedPassword, openForm, seatIdx, 0);
    return true;
}

// A play-now table is confirmed by the player, or seated at once with the quick-seating amount,
// or goes through the buy-in form. No selection here in any case.
bool CTableOpeningFlow::routePlayNowTable(const FlowTable& table, unsigned entryIdx, QObject* parentForm)
{
    const FlowSettings& settings = m_host.settings();
    if (!settings.showBuyInBeforeOpenPlayNowTable || isPointsGameTable(table)) {
        const QString seconds = m_host.customOptionString("PlayNowConfirmTimer");
        bool ok = false;
        const int value = seconds.toInt(&ok);
        m_host.emitNeedPlayNowConfirmation(table.id, entryIdx, ok ? value : 10);
        return false;
    }
    const FlowGameOptions options = m_host.gameOptions();
    if (options.quickSeatingEnabled) {
        const std::int64_t amount = options.quickSeatingAmountInBb * table.bigBlind;
        const QuickSeatingFacts facts = m_host.quickSeatingFacts(table);
        const bool passwordKnown = !table.has(FlowTable::kPasswordProtected) || !m_host.tablePassword(table.id).isEmpty();
        if (amount >= facts.minBuyIn && facts.balance >= amount && passwordKnown) {
            m_forms.requestShowPlayNowTableForm(table.id, entryIdx, std::min(amount, facts.maxBuyIn));
            return false;
        }
    }
    m_forms.showTableBuyInForm(table.id, entryIdx, parentForm);
    return false;
}

bool CTableOpeningFlow::checkSitDownLimits(bool isRapid, int additional)
{
    const FlowSettings& settings = m_host.settings();
    const SeatCounts seated = m_forms.seatedCashTables();
    // Counting costs a walk over the windows: skipped for a limit that is not set.
    const auto counted = [](int limit, int count) { return limit == FlowSettings::kNoLimit ? 0 : count; };
    const SitDownLimit checks[] = {
        isRapid ? SitDownLimit{settings.maxSittingDownRapidCashTablesNumber,
                               counted(settings.maxSittingDownRapidCashTablesNumber, seated.rapid),
                               "error-message.too-many-sitting-down-rapid-tables"}
                : SitDownLimit{settings.maxSittingDownOrdinalCashTablesNumber,
                               counted(settings.maxSittingDownOrdinalCashTablesNumber, seated.ordinary), nullptr},
        {settings.maxSittingDownTotalCashTablesNumber, counted(settings.maxSittingDownTotalCashTablesNumber, seated.total),
         "error-message.too-many-sitting-down-total-cash-tables"},
    };
    for (const SitDownLimit& check : checks) {
        if (check.limit >= additional + check.count)
            continue;
        m_host.showErrorAlert(limitText(check), kVelmora, false);
        return false;
    }
    return true;
}

QString CTableOpeningFlow::limitText(const SitDownLimit& check) const
{
    const char* key = check.key && m_host.hasText(check.key) ? check.key : "error-message.too-many-sitting-down-cash-tables";
    return m_host.text(key)
        .replace(QStringLiteral("%1"), QString::number(check.count))
        .replace(QStringLiteral("%2"), QString::number(check.limit));
}

int CTableOpeningFlow::activeSpinAndGoRegistrationsCount() const
{
    if (!m_host.isAuthorized())
        return 0;
    int count = 0;
    for (const FlowTournament& tournament : m_host.playerTournaments()) {
        if (!tournament.isSpinAndGo() || tournament.state == 'C' || tournament.state == 'D' || tournament.state == 'U')
            continue;
        if (!tournament.isUnderway()) {
            ++count;
            continue;
        }
        // In play: every entry still playing (or not listed yet) holds a registration.
        const std::vector<FlowTournamentEntry> own = m_host.ownTournamentEntries(tournament.id);
        const unsigned entries = std::max(m_host.playerEntriesInTournament(tournament.id), 1u);
        for (unsigned entryIdx = 0; entryIdx < entries; ++entryIdx) {
            const auto record = std::find_if(own.begin(), own.end(),
                                             [&](const FlowTournamentEntry& e) { return e.entryIdx == entryIdx; });
            if (record == own.end() || record->outLevel == -1)
                ++count;
        }
    }
    return count;
}

bool CTableOpeningFlow::checkSpinAndGoRegistrationLimit(unsigned additional, bool showAlert, QString& text)
{
    const SitDownLimit check{m_host.settings().maxSpinAndGoRegistrationsNumber, activeSpinAndGoRegistrationsCount(),
                             "error-message.too-many-spin-and-go-registrations"};
    if (std::int64_t(check.limit) >= std::int64_t(additional) + check.count)
        return true;
    text = limitText(check);
    if (showAlert)
        m_host.showErrorAlert(text, kVelmora, false);
    return false;
}

void CTableOpeningFlow::selectTable(const FlowTable& table, unsigned entryIdx, const QString& password, bool openForm,
                                    int seatIdx, std::int64_t cashAmount)
{
    const FlowSettings& settings = m_host.settings();
    if (settings.useGeoLocationReporting && settings.useGeoLocationStartAtTableOpen && table.gpsRestrictionMode == 'E')
        m_host.restartLocationDetection();
    if (table.isPlayNow()) {
        m_host.requestPlayNow(table, password, cashAmount, cashAmount > 0 || isPointsGameTable(table));
        return;
    }
    m_host.requestSelectTable(table.id, entryIdx, password);
    if (openForm && !table.has(FlowTable::kPasswordProtected) && !table.isFastFold() && table.gameType != kMixedGame)
        m_host.postPreOpenGoToTable(table.id, entryIdx, seatIdx);
}

QString CTableOpeningFlow::tooManyTablesText(const FlowTable& table) const
{
    const int limit = m_host.maxTableDialogs();
    if (table.tournamentId != 0 && m_host.hasText("error-message.too-many-open-tables-tournament")) {
        if (const std::optional<FlowTournament> tournament = m_host.tournament(table.tournamentId)) {
            const QString text = m_host.text("error-message.too-many-open-tables-tournament")
                                     .replace(QStringLiteral("%1"), tournament->name)
                                     .replace(QStringLiteral("%2"), QString::number(limit));
            if (!text.isEmpty())
                return text;
        }
    }
    return m_host.text("error-message.too-many-open-tables").replace(QStringLiteral("%1"), QString::number(limit));
}

void CTableOpeningFlow::onGoToTable(const cdm::CNotification& notification)
{
    const bool preOpen = notification.getIntParam("isPreOpen") == 1;
    const std::uint64_t tableId = notification.objectId();
    const unsigned entryIdx = notification.uintParam();
    const std::optional<FlowTable> found = m_host.table(tableId);
    if (!found) {
        qCritical().noquote() << "onNTGoToTable: the table " + QString::number(tableId) + " not found!";
        if (!preOpen && tableId != 0)
            m_host.requestUnsubscribeTable(tableId, entryIdx);
        return;
    }
    const FlowTable& table = *found;
    if (preOpen && !mayPreOpen(table, notification))
        return;
    int seat = notification.intParam();
    if (seat != kNoSeat && (seat < 0 || seat >= table.maxPlayers)) {
        if (!preOpen)
            qCritical().noquote() << "seatIdx is wrong: " + QString::number(seat);
        seat = kNoSeat;
    }
    const bool windowOpen = m_forms.findTableFormOfEntries(tableId, entryIdx, false);
    if (m_forms.openTableFormsCount() >= m_host.maxTableDialogs() && !windowOpen) {
        if (!preOpen && tableId != 0)
            m_host.requestUnsubscribeTable(tableId, entryIdx);
        m_host.showErrorAlert(tooManyTablesText(table), kVelmora, true);
        if (!preOpen)
            takePendingSeat(tableId, entryIdx, seat);
        return;
    }
    if (seat != kNoSeat && m_forms.findTableFormOfEntries(tableId, entryIdx, true)) {
        const std::optional<FlowTable> templ = table.templateTableId ? m_host.table(table.templateTableId) : std::nullopt;
        const bool buyInFirst = m_host.settings().showBuyInBeforeOpenPlayNowTable && !isPointsGameTable(table)
                                && templ && templ->isPlayNow();
        if (!buyInFirst)
            m_forms.requestSitDownOnTableForm(tableId, entryIdx, seat, true);
    } else if (!m_forms.createTableForm(table, entryIdx, preOpen, seat, false)) {
        if (preOpen) {
            m_host.showErrorAlert(m_host.text("error-message.table.cannot-show").replace(QStringLiteral("%1"), table.name),
                                  kVelmora, true);
            return;
        }
        m_host.requestUnsubscribeTable(tableId, entryIdx);
    }
    if (!preOpen)
        takePendingSeat(tableId, entryIdx, seat);
}

// A window opened ahead of the server needs the player's right to select the table (or the
// tournament's tables). Unknown rights are asked for; the go-to-table then runs again unless a
// window of the table and entry has opened meanwhile.
bool CTableOpeningFlow::mayPreOpen(const FlowTable& table, const cdm::CNotification& notification)
{
    const bool tournament = table.tournamentId != 0;
    const PermissionItem item = tournament ? PermissionItem::Tournament : PermissionItem::Table;
    const std::uint64_t itemId = tournament ? table.tournamentId : table.id;
    if (!m_host.permissionsKnown(item, itemId)) {
        m_host.runWithPermissions(item, itemId, [this, retry = notification] {
            if (!m_forms.findTableFormOfEntries(retry.objectId(), retry.uintParam(), false))
                onGoToTable(retry);
        });
        return false;
    }
    return m_host.hasPermission(item, itemId, tournament ? kPermissionTournamentSelectTables : kPermissionTableSelect);
}

// A seat recorded for the table (a reservation or a play-now answer) is taken once the window
// exists, unless the go-to-table named a seat itself.
void CTableOpeningFlow::takePendingSeat(std::uint64_t tableId, unsigned entryIdx, int seatIdx)
{
    const auto pending = m_pendingSeatByTable.find(tableId);
    if (pending == m_pendingSeatByTable.end())
        return;
    const int taken = pending->second;
    m_pendingSeatByTable.erase(pending);
    if (seatIdx == kNoSeat && taken != kNoSeat)
        m_forms.requestSitDownOnTableForm(tableId, entryIdx, taken, true);
}

void CTableOpeningFlow::onSeatReserved(const cdm::CNotification& notification)
{
    const std::uint64_t tableId = notification.objectId();
    const int seat = notification.intParam();
    const unsigned entryIdx = notification.getUIntParam("playerEntryIdx");
    const std::optional<FlowTable> table = m_host.table(tableId);
    if (!table)
        return;
    if (table->isFastFold()) {
        if (m_forms.findTableFormOfEntries(tableId, entryIdx, false)
            || m_forms.createTableForm(*table, entryIdx, true, kNoSeat, false))
            m_forms.requestSitDownOnTableForm(tableId, entryIdx, seat, true);
        return;
    }
    m_pendingSeatByTable[tableId] = seat;
    requestTableDlgShow(*table, entryIdx, false, kNoSeat, {});
}

void CTableOpeningFlow::onTablesListChanged()
{
    // The next entry is taken before the current one is handled: a refusal for the window
    // limit erases the current entry.
    for (auto it = m_pendingSeatByTable.begin(); it != m_pendingSeatByTable.end();) {
        const auto next = std::next(it);
        const std::uint64_t tableId = it->first;
        const int seat = it->second;
        if (const std::optional<FlowTable> table = m_host.table(tableId)) {
            if (m_forms.findTableFormOfEntries(tableId, 0, true)) {
                m_pendingSeatByTable.erase(it);
                if (seat != kNoSeat)
                    m_forms.requestSitDownOnTableForm(tableId, 0, seat, false);
            } else {
                requestTableDlgShow(*table, 0, true, kNoSeat, {});
            }
        }
        it = next;
    }
}

void CTableOpeningFlow::onSitDownAnswer(int resultCode, const QString& text)
{
    if (resultCode == 1 || resultCode == 6)
        m_host.showErrorAlert(text, m_host.text("common-string.server"), true);
}

} // namespace Poker::cc
