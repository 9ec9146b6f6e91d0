// The lobby dialogs and the dialogs of a table entry, opened through the QML test main form.
#include "FormsFixture.h"
#include "FormsTests.h"

#include <QQmlEngine>

#include <functional>

using namespace formstest;

namespace {

using Show = std::function<QObject*(FormsFixture&)>;

// The calls of the tables below, by index.
const Show kDialogCalls[] = {
    [](FormsFixture& f) { return f.manager->showAboutForm(nullptr); },
    [](FormsFixture& f) { return f.manager->showAccountRegistrationForm(nullptr, QVariantMap{{"nick", "ann"}}); },
    [](FormsFixture& f) { return f.manager->showBanneredForm(nullptr, QStringLiteral("https://x.test/a")); },
    [](FormsFixture& f) { return f.manager->showChangeDisplayNameForm(nullptr, true); },
    [](FormsFixture& f) { return f.manager->showLoginForm(nullptr); },
    [](FormsFixture& f) { return f.manager->showTfaLoginVerificationForm(nullptr); },
    [](FormsFixture& f) { return f.manager->showRestorePasswordForm(nullptr, QStringLiteral("a@b.test")); },
    [](FormsFixture& f) { return f.manager->showMyTournamentsForm(nullptr); },
    [](FormsFixture& f) {
        return f.manager->showTermsOfUseAcceptanceForm(nullptr, QStringLiteral("ref"), QStringLiteral("2"),
                                                       QStringLiteral("yes"), 42);
    },
    [](FormsFixture& f) { return f.manager->showEntryTablePasswordForm(nullptr, QVariantMap{{"playerEntryIdx", 1}}); },
    [](FormsFixture& f) { return f.manager->showEntryTournamentPasswordForm(nullptr, QStringLiteral("t")); },
    [](FormsFixture& f) { return f.manager->showAccountRegistrationCompletionForm(nullptr); },
    [](FormsFixture& f) {
        f.host.config.disableAccountCreation = true;
        return f.manager->showAccountRegistrationForm(nullptr);
    },
    [](FormsFixture& f) {
        f.host.permitted = false;
        return f.manager->showAccountRegistrationForm(nullptr);
    },
    [](FormsFixture& f) {
        std::unique_ptr<QObject> model(f.host.tableModel(tableRecord(3)));
        return f.manager->showTableBuyInFormByModel(model.get(), 0, nullptr, QString());
    },
};
enum Call { About, SignUp, Bannered, DisplayName, Login, Tfa, Restore, MyTournaments, Terms, TablePassword,
            TournamentPassword, SignUpCompletion, SignUpDisabled, SignUpNotPermitted, BuyIn };

QString creationError(const char* name)
{
    return QStringLiteral("alert:error-message.form-creation-error(%1)|Velmora").arg(QLatin1String(name));
}

// The table window argument as it comes back from QML: null is a null pointer, not a null object.
QVariant windowArg(QObject* window)
{
    return window ? QVariant::fromValue(window) : QVariant::fromValue(nullptr);
}

} // namespace

void DialogTest::dialogRows_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariantList>("args");
    QTest::newRow("about") << int(About) << "about" << "createAboutForm" << QVariantList{};
    QTest::newRow("sign-up") << int(SignUp) << "registration" << "createAccountRegistrationForm"
                             << QVariantList{QVariantMap{{"nick", "ann"}}};
    QTest::newRow("bannered") << int(Bannered) << "banneredForm" << "createBanneredForm"
                              << QVariantList{QVariantMap{{"linkUrl", "https://x.test/a"}}};
    QTest::newRow("display name") << int(DisplayName) << "ChangeDisplayName" << "createChangeDisplayNameForm"
                                  << QVariantList{};
    QTest::newRow("login") << int(Login) << "login" << "createLoginForm" << QVariantList{};
    QTest::newRow("two-factor") << int(Tfa) << "TfaLoginVerification" << "createTFALoginVerificationForm"
                                << QVariantList{QVariantMap{{"tfaInfoMessage", "code sent"}}};
    QTest::newRow("restore password") << int(Restore) << "restorePassword" << "createRestorePasswordForm"
                                      << QVariantList{"a@b.test"};
    QTest::newRow("my tournaments") << int(MyTournaments) << "MyTournaments" << "createMyTournamentsForm"
                                    << QVariantList{};
    QTest::newRow("terms of use")
        << int(Terms) << "termsOfUseAcceptance" << "createTermsOfUseAcceptanceForm"
        << QVariantList{QVariantMap{{"contentRef", "ref"}, {"version", "2"}, {"majorChanges", "yes"}, {"termsId", 42}}};
    QTest::newRow("table password") << int(TablePassword) << "EntryPassword" << "createEntryTablePasswordForm"
                                    << QVariantList{QVariantMap{{"playerEntryIdx", 1}}};
    QTest::newRow("tournament password") << int(TournamentPassword) << "EntryPassword"
                                         << "createEntryTournamentPasswordForm" << QVariantList{"t"};
}

void DialogTest::dialogRows()
{
    QFETCH(int, call);
    QFETCH(QString, id);
    QFETCH(QString, function);
    QFETCH(QVariantList, args);
    FormsFixture f;
    QObject* form = kDialogCalls[call](f);
    QVERIFY(form);
    QCOMPARE(f.calls(), QStringList{function});
    QVariantList expected{QVariant::fromValue<QObject*>(f.mainForm)};
    expected.append(args);
    QCOMPARE(f.lastArgs(), expected);
    QCOMPARE(f.manager->findForm(id), form);
    QCOMPARE(form->property("uniqueFormId").toString(), id);
    QCOMPARE(form->property("shownCount").toInt(), 1);
    QVERIFY(f.host.take().isEmpty());
    if (call == DisplayName)
        QCOMPARE(form->property("logoutIfCancel").toBool(), true);
}

void DialogTest::openDialogIsRaisedNotCreatedAgain()
{
    FormsFixture f;
    QObject* login = f.manager->showLoginForm(nullptr);
    QVERIFY(f.ops.calls.isEmpty());
    QCOMPARE(f.manager->showLoginForm(nullptr), login);
    QCOMPARE(f.ops.calls, QStringList{"activate:mainWindow"});
    QCOMPARE(login->property("shownCount").toInt(), 1);

    // The two password dialogs are one: the open one is raised for either kind.
    QObject* password = f.manager->showEntryTablePasswordForm(nullptr, QVariant());
    QCOMPARE(f.manager->showEntryTournamentPasswordForm(nullptr, QVariant()), password);
    QCOMPARE(f.calls(), (QStringList{"createLoginForm", "createEntryTablePasswordForm"}));
}

void DialogTest::creationErrors_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<bool>("withMainForm");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("login without main form") << int(Login) << false << QStringList{creationError("Login")};
    QTest::newRow("two-factor without main form") << int(Tfa) << false
                                                  << QStringList{creationError("TfaLoginVerification")};
    QTest::newRow("sign-up without main form") << int(SignUp) << false
                                               << QStringList{creationError("AccountRegistration")};
    QTest::newRow("about without main form: silent") << int(About) << false << QStringList{};
    QTest::newRow("password without main form: silent") << int(TablePassword) << false << QStringList{};
    QTest::newRow("buy-in without main form: silent") << int(BuyIn) << false << QStringList{};
    QTest::newRow("about answered null") << int(About) << true << QStringList{creationError("About")};
    QTest::newRow("tournament password answered null") << int(TournamentPassword) << true
                                                       << QStringList{creationError("EntryTournamentPassword")};
    QTest::newRow("buy-in answered null") << int(BuyIn) << true << QStringList{creationError("TableBuyIn")};
    QTest::newRow("display name answered null: logout first")
        << int(DisplayName) << true << QStringList{"logout", creationError("ChangeDisplayName")};
    QTest::newRow("sign-up completion opens nothing") << int(SignUpCompletion) << true << QStringList{};
}

void DialogTest::creationErrors()
{
    QFETCH(int, call);
    QFETCH(bool, withMainForm);
    QFETCH(QStringList, log);
    FormsFixture f;
    f.failCreation(true);
    if (!withMainForm)
        f.host.form = nullptr;
    QCOMPARE(kDialogCalls[call](f), nullptr);
    QCOMPARE(f.host.take(), log);
    QCOMPARE(f.manager->registryEntryCount(), std::size_t(0));
}

// Refused by the configuration or the permissions: the error, and the main form is not asked.
void DialogTest::signUpRefused()
{
    FormsFixture f;
    for (int call : {int(SignUpDisabled), int(SignUpNotPermitted)}) {
        QCOMPARE(kDialogCalls[call](f), nullptr);
        QCOMPARE(f.host.take(), QStringList{creationError("AccountRegistration")});
    }
    QVERIFY(f.calls().isEmpty());
}

void DialogTest::cashierHasNoRegistryEntry()
{
    FormsFixture f;
    f.manager->showCashierForm(nullptr, QStringLiteral("deposit"));
    f.manager->showCashierForm(nullptr, QStringLiteral("deposit"));
    QCOMPARE(f.calls(), (QStringList{"goToCashier", "goToCashier"}));
    QCOMPARE(f.lastArgs(), (QVariantList{"deposit", QVariant::fromValue<QObject*>(f.mainForm), "", QVariant()}));
    QCOMPARE(f.manager->registryEntryCount(), std::size_t(0));
    QCOMPARE(f.ops.calls, (QStringList{"activate:mainWindow", "activate:mainWindow"}));
    QVERIFY(f.host.take().isEmpty());

    f.host.form = nullptr;
    f.manager->showCashierForm(nullptr);
    QCOMPARE(f.host.take(), QStringList{creationError("Cashier")});
}

void DialogTest::buyInPerTableAndEntry()
{
    FormsFixture f;
    std::unique_ptr<QObject> ordinary(f.host.tableModel(tableRecord(812)));
    QObject* dialog = f.manager->showTableBuyInFormByModel(ordinary.get(), 1, nullptr, QString());
    QCOMPARE(dialog->property("uniqueFormId").toString(), QStringLiteral("tableBuyIn_tableForm-812-1-0-0"));

    std::unique_ptr<QObject> fastFold(f.host.tableModel(tableRecord(900, true)));
    QObject firstModel, secondModel;
    QObject* entry0 = f.manager->showTableBuyInFormByModel(fastFold.get(), 0, &firstModel, QString());
    QObject* entry1 = f.manager->showTableBuyInFormByModel(fastFold.get(), 1, nullptr, QString());
    QVERIFY(entry0 != entry1);
    QCOMPARE(entry0->property("uniqueFormId").toString(), QStringLiteral("tableBuyIn_tableForm-900-0-1-0"));
    QCOMPARE(entry1->property("uniqueFormId").toString(), QStringLiteral("tableBuyIn_tableForm-900-1-1-0"));

    // A second request for an open dialog hands it the newer model and raises it.
    f.ops.calls.clear();
    QCOMPARE(f.manager->showTableBuyInFormByModel(fastFold.get(), 0, &secondModel, QString()), entry0);
    QCOMPARE(entry0->property("formModel").value<QObject*>(), &secondModel);
    QCOMPARE(f.ops.calls, QStringList{"activate:mainWindow"});
    QCOMPARE(f.calls().size(), 3);
}

void DialogTest::buyInParentAndLocation_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("reporting");
    QTest::addColumn<bool>("startAtOpen");
    QTest::addColumn<char>("mode");
    QTest::addColumn<bool>("hasSource");
    QTest::addColumn<bool>("locate");
    QTest::newRow("main form, location asked") << "main" << true << true << 'E' << false << true;
    QTest::newRow("table window, source exists") << "window" << true << true << 'E' << true << false;
    QTest::newRow("given parent, table not restricted") << "given" << true << true << '_' << false << false;
    QTest::newRow("no start at table opening") << "window" << true << false << 'E' << false << false;
    QTest::newRow("no reporting") << "main" << false << true << 'E' << false << false;
}

void DialogTest::buyInParentAndLocation()
{
    QFETCH(QString, parent);
    QFETCH(bool, reporting);
    QFETCH(bool, startAtOpen);
    QFETCH(char, mode);
    QFETCH(bool, hasSource);
    QFETCH(bool, locate);
    FormsFixture f;
    f.host.config.useGeoLocationReporting = reporting;
    f.host.config.useGeoLocationStartAtTableOpen = startAtOpen;
    f.host.locationSource = hasSource;
    Poker::CTableInfo record = tableRecord(44);
    record.gpsRestrictionMode = mode;
    std::unique_ptr<QObject> table(f.host.tableModel(record));
    QObject tableWindow, given, buyInModel;
    if (parent == QLatin1String("window"))
        f.manager->registerForm(QStringLiteral("tableForm-44-2-0-0"), &tableWindow);
    QObject* expectedParent = parent == QLatin1String("window")  ? &tableWindow
                              : parent == QLatin1String("given") ? &given
                                                                  : f.mainForm;

    QVERIFY(f.manager->showTableBuyInFormByModel(table.get(), 2, &buyInModel, QStringLiteral("pw"),
                                                 parent == QLatin1String("given") ? &given : nullptr));
    QObject* window = parent == QLatin1String("window") ? &tableWindow : nullptr;
    QCOMPARE(f.lastArgs(), (QVariantList{QVariant::fromValue(expectedParent), QVariant::fromValue(&buyInModel),
                                          QVariant::fromValue(table.get()), windowArg(window), "pw"}));
    QCOMPARE(f.host.take(), locate ? QStringList{"locate"} : QStringList{});
}

void DialogTest::coolingOffRefusesEvenAnOpenBuyIn()
{
    FormsFixture f;
    std::unique_ptr<QObject> table(f.host.tableModel(tableRecord(5)));
    QObject firstModel, secondModel;
    QObject* dialog = f.manager->showTableBuyInFormByModel(table.get(), 0, &firstModel, QString());
    QVERIFY(dialog);
    f.host.coolingOff = true;
    f.ops.calls.clear();
    QCOMPARE(f.manager->showTableBuyInFormByModel(table.get(), 0, &secondModel, QString()), nullptr);
    QCOMPARE(f.host.take(),
             QStringList{"alert:common-string.error.player-limits.cooling-off|common-string.server"});
    QVERIFY(f.ops.calls.isEmpty());
    QCOMPARE(dialog->property("formModel").value<QObject*>(), nullptr); // not handed the new model
}

void DialogTest::returnMoneyTakesNewestModel()
{
    FormsFixture f;
    std::unique_ptr<QObject> table(f.host.tableModel(tableRecord(7)));
    QObject model;
    QObject* dialog = f.manager->showTableReturnMoneyForm(table.get(), 0, &model);
    QCOMPARE(dialog->property("uniqueFormId").toString(), QStringLiteral("tableReturnMoney_tableForm-7-0-0-0"));
    QCOMPARE(f.lastArgs(), (QVariantList{QVariant::fromValue<QObject*>(f.mainForm), QVariant::fromValue(&model),
                                          QVariant::fromValue(table.get()), windowArg(nullptr)}));
    dialog->setProperty("formModel", QVariant::fromValue(&model));
    QCOMPARE(f.manager->showTableReturnMoneyForm(table.get(), 0, nullptr), dialog);
    QCOMPARE(dialog->property("formModel").value<QObject*>(), nullptr);
    QCOMPARE(model.parent(), nullptr);
    QCOMPARE(QQmlEngine::objectOwnership(&model), QQmlEngine::CppOwnership);
}

void DialogTest::buyInModelOwnership()
{
    FormsFixture f;
    f.host.storedTables.insert(31, tableRecord(31));
    f.host.storedTables.insert(32, tableRecord(32));

    QObject* dialog = f.manager->showTableBuyInForm(31, 0, QStringLiteral("pw"));
    QVERIFY(dialog);
    QObject* buyIn = f.host.createdBuyInModels.at(0);
    QObject* table = f.host.createdTableModels.at(0);
    QCOMPARE(f.lastArgs().at(1).value<QObject*>(), buyIn);
    QCOMPARE(table->parent(), buyIn);
    QCOMPARE(QQmlEngine::objectOwnership(table), QQmlEngine::CppOwnership);
    QCOMPARE(QQmlEngine::objectOwnership(buyIn), QQmlEngine::JavaScriptOwnership);

    // The second request raises the dialog with a model the engine owns as well.
    QCOMPARE(f.manager->showTableBuyInForm(31, 0, QString()), dialog);
    QObject* second = f.host.createdBuyInModels.at(1);
    QCOMPARE(dialog->property("formModel").value<QObject*>(), second);
    QCOMPARE(QQmlEngine::objectOwnership(second), QQmlEngine::JavaScriptOwnership);

    // No dialog: the models go at once, the table model with its buy-in model.
    f.failCreation(true);
    QCOMPARE(f.manager->showTableBuyInForm(32, 0, QString()), nullptr);
    QVERIFY(!f.host.createdBuyInModels.at(2));
    QVERIFY(!f.host.createdTableModels.at(2));
    // A table the store does not hold: nothing is made.
    QCOMPARE(f.manager->showTableBuyInForm(33, 0, QString()), nullptr);
    QCOMPARE(f.host.createdBuyInModels.size(), 3);
}
