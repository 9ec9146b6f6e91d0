// The dialogs of one player entry at one table: buy-in and return money.
#include "formsmanager/CPokerFormsManager.h"

#include "formsmanager/FormsManagerLog.h"
#include "protocol/records/CTableInfo.h"

#include <QQmlEngine>

namespace Poker::models {

namespace {

const QString kBuyInIdPrefix = QStringLiteral("tableBuyIn_");
const QString kReturnMoneyIdPrefix = QStringLiteral("tableReturnMoney_");

} // namespace

std::pair<QObject*, QString> CPokerFormsManager::findTableBuyInForm(const Poker::CTableInfo& table,
                                                                    unsigned playerEntryIdx, QObject* buyInFormModel)
{
    const QString id = kBuyInIdPrefix + tableUniqueFormId(table, playerEntryIdx, false);
    QObject* form = findForm(id);
    if (form) {
        if (buyInFormModel)
            form->setProperty("formModel", QVariant::fromValue(buyInFormModel));
        makeFormForeground(form, true);
    }
    return {form, id};
}

QObject* CPokerFormsManager::showTableBuyInForm(Poker::id_type tableId, uint playerEntryIdx, QString password,
                                                QObject* parentForm)
{
    IFormsManagerHost& app = host();
    std::unique_ptr<QObject> tableModel(app.createTableInfoModel(tableId));
    if (!tableModel || !tableRecordOf(tableModel.get()))
        return nullptr;
    std::unique_ptr<QObject> buyInModel(app.createBuyInFormModel(tableModel.get(), playerEntryIdx));
    if (!buyInModel)
        return nullptr;
    // The buy-in model carries its table model; the QML engine must not collect the latter alone.
    QObject* table = tableModel.release();
    table->setParent(buyInModel.get());
    QQmlEngine::setObjectOwnership(table, QQmlEngine::CppOwnership);

    QObject* dialog = showTableBuyInFormByModel(table, playerEntryIdx, buyInModel.get(), password, parentForm);
    if (!dialog)
        return nullptr; // the buy-in model goes, and its table model with it
    QQmlEngine::setObjectOwnership(buyInModel.release(), QQmlEngine::JavaScriptOwnership);
    return dialog;
}

QObject* CPokerFormsManager::showTableBuyInFormByModel(QObject* tableModel, uint playerEntryIdx,
                                                       QObject* buyInFormModel, QString password, QObject* parentForm)
{
    IFormsManagerHost& app = host();
    // An active cooling-off period refuses the table before anything else, an open dialog included.
    if (app.isCoolingOffActive()) {
        app.showErrorAlert(app.translate(QStringLiteral("common-string.error.player-limits.cooling-off")),
                           app.translate(QStringLiteral("common-string.server")), false);
        return nullptr;
    }
    const Poker::CTableInfo* table = tableRecordOf(tableModel);
    if (!table)
        return nullptr;
    const auto [open, id] = findTableBuyInForm(*table, playerEntryIdx, buyInFormModel);
    if (open)
        return open;
    formslog::info(QStringLiteral("Show \"Table Buy In\" form"));
    if (!app.mainForm())
        return nullptr;
    const FormsConfiguration config = app.configuration();
    if (config.useGeoLocationReporting && config.useGeoLocationStartAtTableOpen && table->gpsRestrictionMode == 'E' &&
        !app.hasLocationSource())
        app.requestLocationDetection();

    FormRequest request;
    request.uniqueId = id;
    request.createFunction = "createTableBuyInForm";
    request.formName = QStringLiteral("TableBuyIn");
    request.parentForm = parentForm;
    return openTableDialog(request, buyInFormModel, tableModel, *table, playerEntryIdx, {password});
}

QObject* CPokerFormsManager::showTableReturnMoneyForm(QObject* tableModel, uint playerEntryIdx,
                                                      QObject* returnMoneyFormModel, QObject* parentForm)
{
    const Poker::CTableInfo* table = tableRecordOf(tableModel);
    if (!table)
        return nullptr;
    const QString id = kReturnMoneyIdPrefix + tableUniqueFormId(*table, playerEntryIdx, false);
    if (QObject* open = findForm(id)) {
        open->setProperty("formModel", QVariant::fromValue(returnMoneyFormModel));
        makeFormForeground(open, true);
        return open;
    }
    formslog::info(QStringLiteral("Show \"Table Return Money\" form"));
    if (!host().mainForm())
        return nullptr;
    FormRequest request;
    request.uniqueId = id;
    request.createFunction = "createTableReturnMoneyForm";
    request.formName = QStringLiteral("TableReturnMoney");
    request.parentForm = parentForm;
    return openTableDialog(request, returnMoneyFormModel, tableModel, *table, playerEntryIdx, {});
}

QObject* CPokerFormsManager::openTableDialog(FormRequest request, QObject* dialogModel, QObject* tableModel,
                                             const Poker::CTableInfo& table, unsigned playerEntryIdx,
                                             const QVariantList& extra)
{
    QObject* tableWindow = findTableForm(table, playerEntryIdx, false, false);
    if (!request.parentForm)
        request.parentForm = tableWindow;
    request.args = {QVariant::fromValue(dialogModel), QVariant::fromValue(tableModel),
                    QVariant::fromValue(tableWindow)};
    request.args.append(extra);
    return openForm(request);
}

} // namespace Poker::models
