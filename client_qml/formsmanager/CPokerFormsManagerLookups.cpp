// Table form ids and the look-ups of table windows built on them.
#include "formsmanager/CPokerFormsManager.h"

#include "appmanager/IFormsManager.h"
#include "protocol/records/CTableInfo.h"

#include <QQuickItem>
#include <QWindow>

namespace Poker::models {

namespace {

bool isFastFold(const Poker::CTableInfo& table)
{
    return table.hasTableFlag(Poker::CTableFlagsMixin::kFastFold);
}

bool boolProperty(QObject* form, const char* name)
{
    return form->property(name).toBool();
}

// The tournament filter of the table collection: with non-poker tables or the exclusion of
// tournament tables asked for, cash tables always pass; otherwise a filter drops them too.
bool passesTournamentRule(std::uint64_t formTournament, std::uint64_t filter, bool includeNonPoker,
                          bool excludeTournamentTables)
{
    if (includeNonPoker || excludeTournamentTables) {
        if (formTournament == 0)
            return true;
        if (excludeTournamentTables)
            return false;
    }
    return filter == 0 || filter == formTournament;
}

} // namespace

const Poker::CTableInfo* CPokerFormsManager::tableRecordOf(QObject* tableInfoModel) const
{
    return tableInfoModel ? host().tableRecordOf(tableInfoModel) : nullptr;
}

QString CPokerFormsManager::tableUniqueFormId(bool isFastFold, Poker::id_type tableId, bool isReplay,
                                              uint playerEntryIdx) const
{
    return Poker::cc::IFormsManager::tableUniqueFormId(isFastFold, tableId, isReplay, playerEntryIdx);
}

QString CPokerFormsManager::tableUniqueFormId(const Poker::CTableInfo& table, unsigned playerEntryIdx,
                                              bool isReplay) const
{
    return tableUniqueFormId(isFastFold(table), table.tableId, isReplay, playerEntryIdx);
}

QObject* CPokerFormsManager::findTableForm(const Poker::CTableInfo& table, unsigned playerEntryIdx,
                                           bool makeForeground, bool isReplay)
{
    QObject* form = findForm(tableUniqueFormId(table, playerEntryIdx, isReplay));
    if (form && makeForeground)
        makeFormForeground(form, true);
    return form;
}

bool CPokerFormsManager::findTableFormOfEntries(const Poker::CTableInfo& table, int playerEntryIdx,
                                                bool makeForeground, bool isReplay)
{
    const std::uint64_t first = playerEntryIdx < 0 ? 0 : static_cast<std::uint64_t>(playerEntryIdx);
    const std::uint64_t end = playerEntryIdx < 0 ? table.ffMaxEntries : first + 1;
    for (std::uint64_t entry = first; entry < end; ++entry) {
        if (findTableForm(table, static_cast<unsigned>(entry), makeForeground, isReplay))
            return true;
    }
    return false;
}

QObject* CPokerFormsManager::tableForm(QObject* tableInfoModel, uint playerEntryIdx, bool isReplay)
{
    const Poker::CTableInfo* table = tableRecordOf(tableInfoModel);
    return table ? findTableForm(*table, playerEntryIdx, false, isReplay) : nullptr;
}

bool CPokerFormsManager::isTableFormOpened(QObject* tableInfoModel, bool makeForeground)
{
    const Poker::CTableInfo* table = tableRecordOf(tableInfoModel);
    return table && findTableFormOfEntries(*table, -1, makeForeground, false);
}

bool CPokerFormsManager::isTableFormForeground(QObject* tableInfoModel, bool isReplay, uint playerEntryIdx)
{
    QObject* form = tableForm(tableInfoModel, playerEntryIdx, isReplay);
    return form && isFormForeground(form, false);
}

bool CPokerFormsManager::isTableFormVisible(QObject* tableInfoModel, bool isReplay, uint playerEntryIdx)
{
    QObject* form = tableForm(tableInfoModel, playerEntryIdx, isReplay);
    if (auto* item = qobject_cast<QQuickItem*>(form); item && !item->isVisible())
        return false;
    QWindow* window = windowOfForm(form);
    // Only the plain minimised state hides it; minimised together with another flag counts as shown.
    return window && window->isVisible() && window->windowStates() != Qt::WindowMinimized;
}

QList<QObject*> CPokerFormsManager::collectTableForms(bool includeNonPoker, Poker::id_type tournamentId,
                                                      bool includeNonReal, bool excludeTournamentTables) const
{
    QList<QObject*> tables;
    for (QObject* form : registeredFormsInOrder()) {
        if (!boolProperty(form, "isTable") || (!includeNonPoker && !boolProperty(form, "isPokerTable")) ||
            (!includeNonReal && !boolProperty(form, "isRealTable")))
            continue;
        if (passesTournamentRule(form->property("tournamentId").toULongLong(), tournamentId, includeNonPoker,
                                 excludeTournamentTables))
            tables.append(form);
    }
    return tables;
}

QList<QObject*> CPokerFormsManager::openedTablesList() const
{
    QList<QObject*> tables;
    for (QObject* form : registeredFormsInOrder()) {
        if (boolProperty(form, "isTable"))
            tables.append(form);
    }
    return tables;
}

} // namespace Poker::models
