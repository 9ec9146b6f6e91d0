#include "formsmanager/CFormsManagerFlowsLink.h"

#include "formsmanager/CPokerFormsManager.h"
#include "formsmanager/ITableFormsHost.h"
#include "protocol/records/CTableInfo.h"

namespace Poker::models {

namespace {

constexpr int kNoSeat = 255;

// The stored record of the table when the data model holds it, else the record made of the flows' facts.
Poker::CTableInfo recordOf(const CPokerFormsManager& manager, const Poker::cc::FlowTable& table)
{
    if (auto stored = manager.tableFormsHost().storedTable(table.id); stored && stored->tableId == table.id)
        return *stored;
    Poker::CTableInfo record;
    record.tableId = table.id;
    record.tournamentId = table.tournamentId;
    record.flags = table.flags;
    record.gameType = table.gameType;
    record.potType = table.potType;
    record.moneyType = table.moneyType;
    record.maxPlayers = static_cast<std::uint64_t>(std::max(table.maxPlayers, 0));
    record.templateTableId = table.templateTableId;
    record.balancedMode = table.balancedMode;
    return record;
}

std::optional<Poker::CTableInfo> storedRecord(const CPokerFormsManager& manager, std::uint64_t tableId)
{
    auto stored = manager.tableFormsHost().storedTable(tableId);
    return stored && stored->tableId == tableId ? stored : std::nullopt;
}

// "tableForm-<table>-<entry>-<fast-fold>-<replay>": the fast-fold flag of a table window's id.
bool isFastFoldFormId(const QString& formId)
{
    const QStringList parts = formId.split(QLatin1Char('-'));
    return parts.size() == 5 && parts[3] == QLatin1String("1");
}

} // namespace

bool CFormsManagerFlowsLink::findTableFormOfEntries(std::uint64_t tableId, unsigned entryIdx, bool makeForeground)
{
    const auto table = storedRecord(m_manager, tableId);
    return table && m_manager.findTableFormOfEntries(*table, static_cast<int>(entryIdx), makeForeground, false);
}

bool CFormsManagerFlowsLink::createTableForm(const Poker::cc::FlowTable& table, unsigned entryIdx, bool, int seatIdx,
                                             bool showSlotMachine)
{
    // A window opened ahead of the server's answer comes to the front like any other.
    return m_manager.createTableForm(recordOf(m_manager, table), entryIdx, true, seatIdx, showSlotMachine);
}

bool CFormsManagerFlowsLink::requestSitDownOnTableForm(std::uint64_t tableId, unsigned entryIdx, int seatIdx,
                                                       bool isSeatReserved)
{
    const auto table = storedRecord(m_manager, tableId);
    return table && m_manager.requestSitDownAtTableForm(*table, entryIdx, seatIdx, isSeatReserved);
}

void CFormsManagerFlowsLink::showTableBuyInForm(std::uint64_t tableId, unsigned entryIdx, QObject* parentForm)
{
    m_manager.showTableBuyInForm(tableId, entryIdx, QString(), parentForm);
}

void CFormsManagerFlowsLink::requestShowPlayNowTableForm(std::uint64_t tableId, unsigned entryIdx,
                                                         std::int64_t amount)
{
    if (const auto table = storedRecord(m_manager, tableId))
        m_manager.requestPlayNow(*table, entryIdx, amount, QString());
}

int CFormsManagerFlowsLink::openTableFormsCount()
{
    return static_cast<int>(m_manager.collectTableForms(false, 0, false, true).size());
}

Poker::cc::SeatCounts CFormsManagerFlowsLink::seatedCashTables()
{
    Poker::cc::SeatCounts counts;
    const ITableFormsHost& tables = m_manager.tableFormsHost();
    for (QObject* form : m_manager.collectTableForms(false, 0, false, true)) {
        const int seat = tables.clientSeatIndex(form->property("model").value<QObject*>());
        if (seat < 0 || seat == kNoSeat)
            continue;
        ++counts.total;
        ++(isFastFoldFormId(form->property("uniqueFormId").toString()) ? counts.rapid : counts.ordinary);
    }
    return counts;
}

bool CFormsManagerFlowsLink::hasSeatAtAnyTable()
{
    return m_manager.hasSeatAtAnyTable();
}

void CFormsManagerFlowsLink::closeAllTableForms(bool force)
{
    m_manager.closeAllTableForms(force);
}

std::vector<Poker::cc::IFormsManager::TableWindowRef> CFormsManagerFlowsLink::openTableWindows()
{
    // The id names the table and entry even before the window's QML has its model.
    std::vector<TableWindowRef> windows;
    for (QObject* form : m_manager.openedTablesList()) {
        const QString formId = form->property("uniqueFormId").toString();
        const QStringList parts = formId.split(QLatin1Char('-'));
        if (parts.size() == 5)
            windows.push_back({parts[1].toULongLong(), parts[2].toUInt(), formId});
    }
    return windows;
}

bool CFormsManagerFlowsLink::closeForm(const QString& formId, bool force)
{
    QObject* form = m_manager.findForm(formId);
    return form && m_manager.closeFormObject(form, force);
}

bool CFormsManagerFlowsLink::hasForm(const QString& formId)
{
    return m_manager.isFormRegistered(formId);
}

bool CFormsManagerFlowsLink::reassignTableForm(const QString& formId, const Poker::cc::FlowTable& table,
                                               unsigned entryIdx)
{
    QObject* form = m_manager.findForm(formId);
    return form && m_manager.moveTournamentTableForm(form, recordOf(m_manager, table), entryIdx, false);
}

void CFormsManagerFlowsLink::showSpinAndGoSlotMachine(const QString& formId, std::int64_t amount,
                                                      const std::vector<std::int64_t>& pools)
{
    QObject* form = m_manager.findForm(formId);
    if (!form)
        return;
    QVariantList prizes;
    for (const std::int64_t pool : pools)
        prizes.append(QVariant::fromValue<qint64>(pool));
    QMetaObject::invokeMethod(form, "showSpinAndGoSlotMachine", Qt::DirectConnection,
                              Q_ARG(QVariant, QVariant::fromValue<qint64>(amount)), Q_ARG(QVariant, prizes));
}

void CFormsManagerFlowsLink::makeFormForeground(QObject* form, bool activateApplication)
{
    m_manager.makeFormForeground(form, activateApplication);
}

int CFormsManagerFlowsLink::tournamentLobbyFormsCount(std::uint64_t tournamentId)
{
    return static_cast<int>(m_manager.tournamentLobbyForms(tournamentId).size());
}

QObject* CFormsManagerFlowsLink::tournamentLobbyForm(std::uint64_t tournamentId)
{
    return m_manager.tournamentLobbyForms(tournamentId).value(0, nullptr);
}

QObject* CFormsManagerFlowsLink::tournamentTableForm(std::uint64_t tournamentId, unsigned entryIdx,
                                                     std::uint64_t tableId)
{
    // The window's id names its table and entry whether or not its QML shows them yet.
    for (QObject* form : m_manager.collectTableForms(false, tournamentId, false, false)) {
        const QStringList parts = form->property("uniqueFormId").toString().split(QLatin1Char('-'));
        if (parts.size() == 5 && parts[2].toUInt() == entryIdx && (tableId == 0 || parts[1].toULongLong() == tableId))
            return form;
    }
    return nullptr;
}

QObject* CFormsManagerFlowsLink::showTournamentLobby(std::uint64_t tournamentId)
{
    return m_manager.showTournamentLobby(tournamentId, nullptr);
}

void CFormsManagerFlowsLink::showTournamentPlayingResultForm(std::uint64_t tournamentId, unsigned entryIdx,
                                                             bool withPrize, const QString& text, bool proposeRematch,
                                                             QObject* ownerForm)
{
    m_manager.showTournamentPlayingResultForm(tournamentId, entryIdx, withPrize, text, proposeRematch, ownerForm);
}

void CFormsManagerFlowsLink::showTournamentReEntryInvitation(std::uint64_t tournamentId, unsigned entryIdx,
                                                             const QString& message, QObject* ownerForm)
{
    m_manager.showTournamentReEntryInvitation(tournamentId, entryIdx, message, ownerForm);
}

void CFormsManagerFlowsLink::showPlayersShareTournamentPrizeNotification(
    std::uint64_t tournamentId, const std::vector<Poker::cc::FlowTournamentEntry>& players, QObject* ownerForm)
{
    TournamentEntries entries;
    entries.entries.reserve(players.size());
    for (const Poker::cc::FlowTournamentEntry& player : players) {
        Poker::CPlayerInTournamentInfo record;
        record.tournamentId = tournamentId;
        record.playerId = player.playerId;
        record.playerEntryIdx = player.entryIdx;
        entries.entries.push_back(record);
    }
    m_manager.showPlayersShareTournamentPrizeNotification(tournamentId, entries, ownerForm);
}

void CFormsManagerFlowsLink::showLoginForm(QObject* parentForm)
{
    m_manager.showLoginForm(parentForm);
}

void CFormsManagerFlowsLink::showTfaLoginVerificationForm(QObject* parentForm)
{
    m_manager.showTfaLoginVerificationForm(parentForm);
}

void CFormsManagerFlowsLink::showTermsOfUseAcceptanceForm(QObject* parentForm, const QString& contentRef,
                                                          const QString& version, bool majorChanges,
                                                          std::uint64_t termsId)
{
    m_manager.showTermsOfUseAcceptanceForm(parentForm, contentRef, version,
                                           majorChanges ? QStringLiteral("true") : QStringLiteral("false"), termsId);
}

void CFormsManagerFlowsLink::showCashierForm(QObject* parentForm, const QString& page)
{
    m_manager.showCashierForm(parentForm, page);
}

void CFormsManagerFlowsLink::showAccountRegistrationCompletionForm(QObject* parentForm)
{
    m_manager.showAccountRegistrationCompletionForm(parentForm);
}

void CFormsManagerFlowsLink::showChangeDisplayNameForm(QObject* parentForm, bool logoutOnCancel)
{
    m_manager.showChangeDisplayNameForm(parentForm, logoutOnCancel);
}

} // namespace Poker::models
