// Table windows: live and replay table forms, the requests to show a table, seating, tournament
// moves, the low-graphics rule and the arrangement of table windows.
#include "formsmanager/CPokerFormsManager.h"
#include "formsmanager/CNoTableFormsHost.h"

#include "cdm/notifications/CNotification.h"

#include "formsmanager/FormsManagerLog.h"
#include "formsmanager/ITableFormsHost.h"
#include "formsmanager/arrangement/CTableWindowsArrangement.h"
#include "protocol/records/CTableInfo.h"
#include "windows/CTableFormsLayoutManager.h"

#include <QQmlEngine>
#include <QTimer>

#include <charconv>
#include <cstring>
#include <string>
#include <set>

namespace Poker::models {

namespace {

constexpr int kNoSeat = 255;
constexpr int kAutoAlignmentDelayMs = 100;
constexpr int kLowGraphicsAfterCloseMs = 1000;

// The form factory's creation functions per game family; game types of no listed family are classic.
struct GameFamily {
    const char* gameTypes;
    const char* liveFunction;
    const char* replayFunction;
};

constexpr GameFamily kGameFamilies[] = {
    {"VW?@A", "createRummyTableForm", "createRummyTableReplayForm"},
    {"FILMNUfgh", "createChineseTableForm", "createChineseTableReplayForm"},
};
constexpr GameFamily kClassicFamily{"", "createClassicTableForm", "createClassicTableReplayForm"};

const GameFamily& familyOf(int gameType)
{
    for (const GameFamily& family : kGameFamilies) {
        if (gameType > 0 && gameType < 128 && std::strchr(family.gameTypes, gameType))
            return family;
    }
    return kClassicFamily;
}

bool isFastFold(const Poker::CTableInfo& table)
{
    return table.hasTableFlag(Poker::CTableFlagsMixin::kFastFold);
}

std::uint64_t decimal(const std::string& text)
{
    std::uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool isPasswordProtected(const Poker::CTableInfo& table)
{
    return table.hasTableFlag(Poker::CTableFlagsMixin::kProtected);
}

// A new buy-in model for the entry carrying a new table info model of the table as its child; the
// buy-in model is null when either cannot be made.
struct BuyInModels {
    QObject* buyIn = nullptr;
    QObject* tableInfo = nullptr;
};

BuyInModels newBuyInModels(IFormsManagerHost& app, std::uint64_t tableId, unsigned playerEntryIdx)
{
    std::unique_ptr<QObject> tableInfo(app.createTableInfoModel(tableId));
    QObject* buyIn = tableInfo ? app.createBuyInFormModel(tableInfo.get(), playerEntryIdx) : nullptr;
    if (!buyIn)
        return {};
    tableInfo->setParent(buyIn);
    // The buy-in model carries it; the QML engine must not collect it on its own.
    QQmlEngine::setObjectOwnership(tableInfo.get(), QQmlEngine::CppOwnership);
    return {buyIn, tableInfo.release()};
}

QObject* modelOf(QObject* form)
{
    return form ? form->property("model").value<QObject*>() : nullptr;
}


} // namespace

void CPokerFormsManager::setTableFormsHost(ITableFormsHost* host)
{
    m_tableFormsHost = host;
    if (m_lowGraphicsFollowsClosing)
        return;
    // A second after any form went away the low-graphics mode follows the number of tables left.
    m_lowGraphicsFollowsClosing = true;
    connect(this, &CPokerFormsManager::formUnregistered, this, [this] {
        QTimer::singleShot(kLowGraphicsAfterCloseMs, this, [this] { updateLowGraphicsMode(false); });
    });
}

ITableFormsHost& CPokerFormsManager::tableFormsHost() const
{
    static CNoTableFormsHost noHost;
    return m_tableFormsHost ? *m_tableFormsHost : noHost;
}

// ---- opening table windows

// The low-graphics rule counts the window about to open; a failed creation takes that step back.
QObject* CPokerFormsManager::createTableWindow(const char* createFunction)
{
    updateLowGraphicsMode(true);
    bool invoked = false;
    const QVariant result = callMainForm(createFunction, {}, &invoked);
    QObject* form = invoked ? result.value<QObject*>() : nullptr;
    if (!form) {
        updateLowGraphicsMode(false);
        showFormCreationError(QString::fromLatin1(createFunction));
    }
    return form;
}

void CPokerFormsManager::attachTableFormModel(QObject* form, Poker::id_type tableId, unsigned playerEntryIdx,
                                              bool isReplay)
{
    QObject* model = tableFormsHost().createTableFormModel(tableId, playerEntryIdx, isReplay);
    if (!model)
        return;
    // The form's QML keeps it; the engine frees it once nothing refers to it.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    form->setProperty("model", QVariant::fromValue(model));
}

void CPokerFormsManager::showSpinAndGoPrize(QObject* form, Poker::id_type tournamentId)
{
    const auto prize = tableFormsHost().spinPrize(tournamentId);
    if (!prize || prize->first < 1 || prize->second.empty())
        return;
    QVariantList prizes;
    for (const std::int64_t amount : prize->second)
        prizes.append(QVariant::fromValue<qint64>(amount));
    QMetaObject::invokeMethod(form, "showSpinAndGoSlotMachine", Qt::DirectConnection,
                              Q_ARG(QVariant, QVariant::fromValue<qint64>(prize->first)), Q_ARG(QVariant, prizes));
}

bool CPokerFormsManager::createTableForm(const Poker::CTableInfo& table, unsigned playerEntryIdx, bool makeForeground,
                                         int seatIdx, bool showSpinAndGoPrizeValue)
{
    if (findTableFormOfEntries(table, static_cast<int>(playerEntryIdx), makeForeground, false))
        return true;
    formslog::info(QStringLiteral("Show \"Table\" form for: %1, entry: %2, seat: %3")
                       .arg(table.tableId)
                       .arg(playerEntryIdx)
                       .arg(seatIdx));
    QObject* form = host().mainForm() ? createTableWindow(familyOf(table.gameType).liveFunction) : nullptr;
    if (!form)
        return false;
    const QString id = tableUniqueFormId(table, playerEntryIdx, false);
    assignUniqueFormId(id, form);
    attachTableFormModel(form, table.tableId, playerEntryIdx, false);
    if (showSpinAndGoPrizeValue && table.tournamentId != 0)
        showSpinAndGoPrize(form, table.tournamentId);
    QMetaObject::invokeMethod(form, "showForm", Qt::DirectConnection);
    moveToLastFocusScreen(form);

    ITableFormsHost& tables = tableFormsHost();
    if (table.tournamentId == 0 && seatIdx != kNoSeat) {
        if (QObject* model = modelOf(findForm(id)))
            tables.requestSitDown(model, seatIdx, false);
    }
    if (tables.noteGameTypeOpened(table.gameType))
        tables.announceGameFirstTimeOpened(modelOf(form), tables.gameTypeTranslationKey(table.gameType));
    const TableFormsConfiguration configuration = tables.tableFormsConfiguration();
    if (configuration.useAutoAlignmentForNewTables) {
        // The window settles first; a window closed meanwhile cancels the alignment.
        QPointer<CPokerFormsManager> manager(this);
        QTimer::singleShot(kAutoAlignmentDelayMs, form, [manager, cascade = configuration.useCascadeAlignmentAsDefault] {
            if (manager)
                manager->arrangeTableForms(!cascade, true);
        });
    }
    return true;
}

bool CPokerFormsManager::openReplayFormTakes(const Poker::CTableInfo& table, unsigned playerEntryIdx,
                                             bool makeForeground, Poker::id_type replayGameId)
{
    QObject* model = modelOf(findTableForm(table, playerEntryIdx, makeForeground, true));
    ITableFormsHost& tables = tableFormsHost();
    if (!model || tables.clientSeatIndex(model) < 0)
        return false;
    const std::optional<std::uint64_t> playing = tables.replayingHandId(model);
    if (!playing || replayGameId == 0 || *playing == replayGameId)
        return true;
    if (!tables.storedGameEntryIndex(replayGameId))
        tables.requestGameReplay(replayGameId);
    else
        tables.replayHand(model, replayGameId, true);
    return true;
}

bool CPokerFormsManager::createTableReplayForm(const Poker::CTableInfo& table, unsigned playerEntryIdx,
                                               bool makeForeground, Poker::id_type replayGameId,
                                               bool reuseOpenReplayForm)
{
    if (reuseOpenReplayForm && openReplayFormTakes(table, playerEntryIdx, makeForeground, replayGameId))
        return true;
    QObject* form = host().mainForm() ? createTableWindow(familyOf(table.gameType).replayFunction) : nullptr;
    if (!form)
        return false;
    assignUniqueFormId(tableUniqueFormId(table, playerEntryIdx, true), form);
    attachTableFormModel(form, table.tableId, playerEntryIdx, true);
    if (QObject* model = modelOf(form))
        tableFormsHost().replayHand(model, replayGameId, false);
    QMetaObject::invokeMethod(form, "showForm", Qt::DirectConnection);
    moveToLastFocusScreen(form);
    return true;
}

bool CPokerFormsManager::requestReplay(const Poker::CTableInfo& table, unsigned playerEntryIdx,
                                       Poker::id_type replayGameId)
{
    if (openReplayFormTakes(table, playerEntryIdx, true, replayGameId))
        return true;
    if (replayGameId == 0)
        return false;
    ITableFormsHost& tables = tableFormsHost();
    if (!tables.storedGameEntryIndex(replayGameId)) {
        // The form opens when the hand arrives.
        tables.requestGameReplay(replayGameId);
        return true;
    }
    return tables.isGameTypeEnabled(table.gameType) &&
           createTableReplayForm(table, playerEntryIdx, true, replayGameId, false);
}

bool CPokerFormsManager::requestShowTableReplayForm(QObject* tableInfoModel, uint playerEntryIdx,
                                                    Poker::id_type replayGameId)
{
    const Poker::CTableInfo* table = tableRecordOf(tableInfoModel);
    return table && requestReplay(*table, playerEntryIdx, replayGameId);
}

bool CPokerFormsManager::requestShowTableReplayFormByTableId(Poker::id_type tableId, uint playerEntryIdx,
                                                             Poker::id_type replayGameId)
{
    const auto table = tableFormsHost().storedTable(tableId);
    return table && table->tableId == tableId && requestReplay(*table, playerEntryIdx, replayGameId);
}

// A replayed hand arrived: its table's replay window opens, or the open one plays it.
void CPokerFormsManager::onGameReplayReceived(const Poker::cdm::CNotification& notification)
{
    ITableFormsHost& tables = tableFormsHost();
    const std::uint64_t tableId = decimal(notification.tag().toStdString());
    const auto table = tables.storedTable(tableId);
    if (!table || table->tableId != tableId)
        return;
    const std::uint64_t gameId = notification.objectId();
    const std::optional<unsigned> entry = tables.storedGameEntryIndex(gameId);
    if (entry && tables.isGameTypeEnabled(table->gameType))
        createTableReplayForm(*table, *entry, true, gameId, true);
}

void CPokerFormsManager::onLoginStateChangedForLayouts(const Poker::cdm::CNotification&)
{
    if (auto* layouts = qobject_cast<ui::CTableFormsLayoutManager*>(m_tableFormsLayoutManager.data()))
        layouts->reloadLayouts();
}

// ---- seats

int CPokerFormsManager::findFreeSeatIndex(Poker::id_type tableId, unsigned playerEntryIdx) const
{
    const ITableFormsHost& tables = tableFormsHost();
    const auto table = tables.storedTable(tableId);
    if (!table || table->tableId != tableId)
        return kNoSeat;
    // The seat records need not come in seat order: the lowest seat no record of the entry holds.
    std::set<int> taken;
    for (const SeatedEntry& seated : tables.seatedEntries(tableId)) {
        if (seated.playerEntryIdx == playerEntryIdx)
            taken.insert(seated.seatIdx);
    }
    const auto seats = static_cast<int>(std::min<std::uint64_t>(table->maxPlayers, kNoSeat));
    for (int seat = 0; seat < seats; ++seat) {
        if (!taken.count(seat))
            return seat;
    }
    return kNoSeat;
}

bool CPokerFormsManager::sitDownAtOpenForm(QObject* form, int seatIdx)
{
    makeFormForeground(form, true);
    QObject* model = modelOf(form);
    ITableFormsHost& tables = tableFormsHost();
    return tables.clientSeatIndex(model) == kNoSeat && tables.requestSitDown(model, seatIdx, false);
}

bool CPokerFormsManager::requestSitDownAtTableForm(const Poker::CTableInfo& table, unsigned playerEntryIdx,
                                                   int seatIdx, bool isSeatReserved)
{
    QObject* model = modelOf(findTableForm(table, playerEntryIdx, false, false));
    return model && tableFormsHost().requestSitDown(model, seatIdx, isSeatReserved);
}

// ---- requests to show a table

void CPokerFormsManager::showFastFoldBuyIn(const Poker::CTableInfo& table, unsigned playerEntryIdx)
{
    const QString password = tableFormsHost().rememberedTablePassword(table.tableId);
    const BuyInModels models = newBuyInModels(host(), table.tableId, playerEntryIdx);
    if (!models.buyIn)
        return;
    if (showTableBuyInFormByModel(models.tableInfo, playerEntryIdx, models.buyIn, password, nullptr))
        QQmlEngine::setObjectOwnership(models.buyIn, QQmlEngine::JavaScriptOwnership);
    else
        delete models.buyIn;
}

// The buy-in model is made for the entry asked for; the model may still be loading its balances, then
// the seat is bought on the next turn of the event loop after it is ready.
void CPokerFormsManager::startQuickSeat(const Poker::CTableInfo& table, unsigned playerEntryIdx, qint64 amount)
{
    const BuyInModels models = newBuyInModels(host(), table.tableId, playerEntryIdx);
    QObject* buyInModel = models.buyIn;
    QObject* tableInfoModel = models.tableInfo;
    if (!buyInModel)
        return;
    if (buyInModel->property("initialized").toBool()) {
        applyQuickSeat(buyInModel, tableInfoModel, table, playerEntryIdx, amount);
        return;
    }
    // A zero timer owned by the buy-in model relays its change to the next turn of the event loop;
    // it goes with the model, and the manager's connection with the manager.
    auto* relay = new QTimer(buyInModel);
    relay->setSingleShot(true);
    relay->setInterval(0);
    connect(buyInModel, SIGNAL(initializedChanged()), relay, SLOT(start()));
    QPointer<QObject> info(tableInfoModel);
    connect(relay, &QTimer::timeout, this, [this, relay, buyInModel, info, table, playerEntryIdx, amount] {
        if (!info || !buyInModel->property("initialized").toBool())
            return;
        relay->deleteLater();
        applyQuickSeat(buyInModel, info, table, playerEntryIdx, amount);
    });
}

void CPokerFormsManager::applyQuickSeat(QObject* buyInModel, QObject* tableInfoModel, const Poker::CTableInfo& table,
                                        unsigned playerEntryIdx, qint64 amount)
{
    buyInModel->setProperty("buyIn", QVariant::fromValue(amount));
    const QString password = tableFormsHost().rememberedTablePassword(table.tableId);
    if (!isPasswordProtected(table) || !password.isEmpty()) {
        bool applied = false;
        QMetaObject::invokeMethod(buyInModel, "apply", Qt::DirectConnection, Q_RETURN_ARG(bool, applied),
                                  Q_ARG(QString, password));
        if (applied) {
            if (QQmlEngine::objectOwnership(buyInModel) == QQmlEngine::JavaScriptOwnership)
                QMetaObject::invokeMethod(buyInModel, "needCloseForm", Qt::DirectConnection);
            else
                buyInModel->deleteLater();
            return;
        }
    }
    // Not bought: the player decides in the buy-in form.
    if (findTableBuyInForm(table, playerEntryIdx, buyInModel).first ||
        showTableBuyInFormByModel(tableInfoModel, playerEntryIdx, buyInModel, QString(), nullptr))
        QQmlEngine::setObjectOwnership(buyInModel, QQmlEngine::JavaScriptOwnership);
    else
        buyInModel->deleteLater();
}

bool CPokerFormsManager::requestShowTableForm(QObject* tableInfoModel, uint playerEntryIdx, bool takeSeat)
{
    const Poker::CTableInfo* found = tableRecordOf(tableInfoModel);
    if (!found)
        return false;
    const Poker::CTableInfo table = *found;
    ITableFormsHost& tables = tableFormsHost();
    int seat = kNoSeat;
    if (takeSeat && table.tournamentId == 0) {
        seat = findFreeSeatIndex(table.tableId, playerEntryIdx);
        if (seat != kNoSeat) {
            if (QObject* form = findTableForm(table, playerEntryIdx, false, false))
                return sitDownAtOpenForm(form, seat);
        }
    }
    if (findTableFormOfEntries(table, static_cast<int>(playerEntryIdx), true, false))
        return true;
    if (table.tournamentId != 0 || !isFastFold(table))
        return tables.requestTableDlgShow(table, playerEntryIdx, seat, QString(), nullptr);
    if (!tables.checkSitDownLimits(table))
        return false;
    const TableFormsConfiguration configuration = tables.tableFormsConfiguration();
    const std::int64_t amount = configuration.quickSeatingAmountInBb * tables.bigBlind(table);
    if (configuration.quickSeatingEnabled && amount >= tables.minimumBuyIn(table.tableId))
        startQuickSeat(table, playerEntryIdx, amount);
    else
        showFastFoldBuyIn(table, playerEntryIdx);
    return false;
}

bool CPokerFormsManager::requestShowTableFormByTableId(Poker::id_type tableId, uint playerEntryIdx, bool takeSeat,
                                                       QObject* parentForm)
{
    ITableFormsHost& tables = tableFormsHost();
    const auto table = tables.storedTable(tableId);
    if (!table || table->tableId != tableId)
        return false;
    if (takeSeat && table->tournamentId == 0) {
        const int seat = findFreeSeatIndex(tableId, playerEntryIdx);
        QObject* form = seat == kNoSeat ? nullptr : findTableForm(*table, playerEntryIdx, false, false);
        if (!form)
            return tables.requestTableDlgShow(*table, playerEntryIdx, seat, QString(), parentForm);
        return sitDownAtOpenForm(form, seat);
    }
    return tables.requestTableDlgShow(*table, playerEntryIdx, kNoSeat, QString(), parentForm);
}

void CPokerFormsManager::requestShowPlayNowTableForm(QObject* tableInfoModel, uint playerEntryIdx, qint64 cashAmount,
                                                     QString password)
{
    if (const Poker::CTableInfo* table = tableRecordOf(tableInfoModel))
        requestPlayNow(*table, playerEntryIdx, cashAmount, password);
}

void CPokerFormsManager::requestPlayNow(const Poker::CTableInfo& table, unsigned playerEntryIdx, qint64 cashAmount,
                                        QString password)
{
    ITableFormsHost& tables = tableFormsHost();
    if (isPasswordProtected(table) && password.isEmpty()) {
        password = tables.rememberedTablePassword(table.tableId);
        if (password.isEmpty()) {
            tables.emitNeedTablePassword(table.tableId, playerEntryIdx);
            return;
        }
    }
    tables.requestJoinTable(table, playerEntryIdx, password, cashAmount);
}

void CPokerFormsManager::requestShowPrivateTableForm(QObject* tableInfoModel, uint playerEntryIdx, QString password)
{
    if (const Poker::CTableInfo* table = tableRecordOf(tableInfoModel))
        tableFormsHost().requestTableDlgShow(*table, playerEntryIdx, kNoSeat, password, nullptr);
}

// ---- tournament moves and closing

bool CPokerFormsManager::moveTournamentTableForm(QObject* form, const Poker::CTableInfo& newTable,
                                                 unsigned playerEntryIdx, bool makeForeground)
{
    if (!form)
        return false;
    const auto old = m_forms.constFind(form->property("uniqueFormId").toString());
    if (old == m_forms.cend())
        return false;
    // The window keeps its place in the registration order under its new id.
    const FormEntry entry = *old;
    m_forms.erase(old);
    const QString id = tableUniqueFormId(newTable, playerEntryIdx, false);
    m_forms.insert(id, entry);
    form->setProperty("uniqueFormId", id);
    attachTableFormModel(form, newTable.tableId, playerEntryIdx, false);
    if (makeForeground)
        makeFormForeground(form, true);
    return true;
}

void CPokerFormsManager::closeAllTableForms(bool force)
{
    const bool forceEach = force || !host().configuration().alwaysConfirmClosingApp;
    const QList<QObject*> forms = openedTablesList();
    for (auto it = forms.crbegin(); it != forms.crend(); ++it) {
        QObject* form = *it;
        if (closeFormObject(form, forceEach))
            forgetClosedForm(form);
    }
}

// ---- queries over all tables

bool CPokerFormsManager::anyTableModel(const std::function<bool(QObject*)>& test) const
{
    for (QObject* form : collectTableForms(false, 0, false, false)) {
        if (QObject* model = modelOf(form); model && test(model))
            return true;
    }
    return false;
}

bool CPokerFormsManager::hasSeatAtAnyTable() const
{
    const ITableFormsHost& tables = tableFormsHost();
    return anyTableModel([&](QObject* model) {
        const int seat = tables.clientSeatIndex(model);
        return seat >= 0 && seat != kNoSeat;
    });
}

bool CPokerFormsManager::isSitOutNextHandAtAnyTableAllowed() const
{
    const ITableFormsHost& tables = tableFormsHost();
    return anyTableModel([&](QObject* model) { return tables.isSitOutAllowed(model, false); });
}

bool CPokerFormsManager::isSitOutNextBBAtAnyTableAllowed() const
{
    const ITableFormsHost& tables = tableFormsHost();
    return anyTableModel([&](QObject* model) { return tables.isSitOutAllowed(model, true); });
}

void CPokerFormsManager::sitOutNextHandOnAllTables()
{
    ITableFormsHost& tables = tableFormsHost();
    anyTableModel([&](QObject* model) {
        tables.requestSitOut(model, false);
        return false;
    });
}

void CPokerFormsManager::sitOutNextBBOnAllTables()
{
    ITableFormsHost& tables = tableFormsHost();
    anyTableModel([&](QObject* model) {
        tables.requestSitOut(model, true);
        return false;
    });
}

// ---- low graphics, layouts and arrangement

void CPokerFormsManager::updateLowGraphicsMode(bool tableOpened)
{
    ITableFormsHost& tables = tableFormsHost();
    const TableFormsConfiguration configuration = tables.tableFormsConfiguration();
    const int threshold = configuration.maxTableDialogsNumberToEnableLowGraphicsMode;
    if (threshold >= configuration.maxTableDialogsNumber)
        return;
    const bool lowGraphics = tables.isLowGraphicsModeEnabled() || tables.lowGraphicsModeOption();
    // Opening: nothing to do once it is on; closing: nothing to do while it is off.
    if (tableOpened == lowGraphics)
        return;
    // Counted before a new window registers: poker tables, replays included.
    const auto open = collectTableForms(false, 0, true, false).size();
    if (tableOpened && open >= threshold)
        tables.setLowGraphicsModeEnabled(true);
    else if (!tableOpened && open <= threshold)
        tables.setLowGraphicsModeEnabled(false);
}

QObject* CPokerFormsManager::tableFormsLayoutManager()
{
    if (host().idiom() != UiIdiom::Desktop)
        return nullptr;
    // Held weakly: the QML engine may have collected it.
    if (!m_tableFormsLayoutManager) {
        ui::CTableFormsLayoutManager::Environment environment;
        environment.isAuthorized = [this] { return tableFormsHost().isAuthorized(); };
        environment.playerId = [this] { return static_cast<quint64>(tableFormsHost().playerId()); };
        environment.openedTables = [this] { return openedTablesList(); };
        auto* manager = new ui::CTableFormsLayoutManager(std::move(environment), QString(), this);
        QQmlEngine::setObjectOwnership(manager, QQmlEngine::JavaScriptOwnership);
        m_tableFormsLayoutManager = manager;
    }
    return m_tableFormsLayoutManager;
}

void CPokerFormsManager::arrangeTableForms(bool tile, bool skipMovedOrResizedByUser)
{
    if (host().idiom() != UiIdiom::Desktop)
        return;
    CTableWindowsArrangement::Options options;
    options.mainWindow = host().mainWindow();
    options.skipMovedOrResizedByUser = skipMovedOrResizedByUser;
    options.useCascadeAlignmentAsDefault = tableFormsHost().tableFormsConfiguration().useCascadeAlignmentAsDefault;
    const QList<QObject*> forms = collectTableForms(true, 0, true, false);
    if (tile)
        CTableWindowsArrangement::tile(forms, options);
    else
        CTableWindowsArrangement::cascade(forms, options);
}

void CPokerFormsManager::tileTableForms(bool skipMovedOrResizedByUser)
{
    arrangeTableForms(true, skipMovedOrResizedByUser);
}

void CPokerFormsManager::cascadeTableForms(bool skipMovedOrResizedByUser)
{
    arrangeTableForms(false, skipMovedOrResizedByUser);
}

} // namespace Poker::models
