// The registry: registration and its order, re-registration, unregistration, close-all and the
// id hand-over of new forms.
#include "FormsFixture.h"
#include "FormsTests.h"

#include <QSignalSpy>

using namespace formstest;

namespace {

// A plain registered object with the properties the manager reads.
std::unique_ptr<QObject> formObject(bool isTable = false)
{
    auto form = std::make_unique<QObject>();
    form->setProperty("isTable", isTable);
    return form;
}

int screenViews(const QStringList& log, const QString& id)
{
    return int(log.count(QStringLiteral("screen:") + id));
}

} // namespace

void RegistryTest::sameObjectTwiceRegistersOnceButCountsTwoViews()
{
    FormsFixture f;
    QSignalSpy registered(f.manager.get(), &CPokerFormsManager::formRegistered);
    auto form = formObject();
    f.manager->registerForm(QStringLiteral("about"), form.get());
    f.manager->registerForm(QStringLiteral("about"), form.get());
    QCOMPARE(registered.count(), 1);
    QCOMPARE(screenViews(f.host.log, QStringLiteral("about")), 2);
    QCOMPARE(f.manager->findForm(QStringLiteral("about")), form.get());
}

void RegistryTest::newObjectUnderOldIdKeepsItsPlace()
{
    FormsFixture f;
    auto first = formObject();
    auto second = formObject();
    f.manager->registerForm(QStringLiteral("a"), first.get());
    f.manager->registerForm(QStringLiteral("b"), second.get());
    first.reset();
    QVERIFY(!f.manager->isFormRegistered(QStringLiteral("a")));
    QCOMPARE(f.manager->registeredFormsInOrder(), QList<QObject*>{second.get()});

    QSignalSpy registered(f.manager.get(), &CPokerFormsManager::formRegistered);
    auto again = formObject();
    f.manager->registerForm(QStringLiteral("a"), again.get());
    QCOMPARE(registered.count(), 1);
    QCOMPARE(f.manager->registeredFormsInOrder(), (QList<QObject*>{again.get(), second.get()}));
}

// Forms registered within one millisecond are all kept, in the order they came.
void RegistryTest::formsOfOneMillisecondAreAllKeptInOrder()
{
    FormsFixture f;
    std::vector<std::unique_ptr<QObject>> forms;
    QList<QObject*> expected;
    for (int i = 0; i < 200; ++i) {
        forms.push_back(formObject(true));
        expected.append(forms.back().get());
        f.manager->registerForm(QStringLiteral("form-%1").arg(i), forms.back().get());
    }
    QCOMPARE(f.manager->registeredFormsInOrder(), expected);
    QCOMPARE(f.manager->openedTablesList(), expected);
}

void RegistryTest::unregistrationSignals()
{
    FormsFixture f;
    QSignalSpy unregistered(f.manager.get(), &CPokerFormsManager::formUnregistered);
    QSignalSpy tablesChanged(f.manager.get(), &CPokerFormsManager::openedTablesListChanged);

    f.manager->unregisterForm(QStringLiteral("never"));
    QCOMPARE(unregistered.count(), 0);

    auto table = formObject(true);
    f.manager->registerForm(QStringLiteral("t"), table.get());
    f.manager->registerForm(QStringLiteral("t"), nullptr); // a null form unregisters
    QCOMPARE(unregistered.count(), 1);
    QCOMPARE(unregistered.takeFirst().at(1).value<QObject*>(), table.get());
    QCOMPARE(tablesChanged.count(), 1);

    // Closed by close-all: the entry stays, is not found, and leaves with a null object.
    f.manager->registerForm(QStringLiteral("t"), table.get());
    tablesChanged.clear();
    QObject* login = f.manager->showLoginForm(nullptr);
    login->setProperty("isTable", true);
    QTest::ignoreMessage(QtWarningMsg, "QMetaObject::invokeMethod: No such method QObject::closeForm(QVariant)");
    QCOMPARE(f.manager->closeAllForms(true), QList<QObject*>{login});
    QVERIFY(!f.manager->findForm(QStringLiteral("login")));
    QCOMPARE(f.manager->registryEntryCount(), std::size_t(2));
    f.manager->unregisterForm(QStringLiteral("login"));
    QCOMPARE(unregistered.takeLast().at(1).value<QObject*>(), nullptr);
    QCOMPARE(tablesChanged.count(), 0);
}

void RegistryTest::closeAllFormsAsksNewestFirstAndSkipsMainForm_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("alwaysConfirm");
    QTest::addColumn<int>("result");
    QTest::newRow("forced") << true << true << -1;
    QTest::newRow("no confirmation configured") << false << false << -1;
    QTest::newRow("confirmation configured") << false << true << 0;
}

void RegistryTest::closeAllFormsAsksNewestFirstAndSkipsMainForm()
{
    QFETCH(bool, force);
    QFETCH(bool, alwaysConfirm);
    QFETCH(int, result);
    FormsFixture f;
    f.host.config.alwaysConfirmClosingApp = alwaysConfirm;
    f.manager->registerForm(QStringLiteral("main"), f.mainForm);
    QObject* about = f.manager->showAboutForm(nullptr);
    QObject* login = f.manager->showLoginForm(nullptr);

    QCOMPARE(f.manager->closeAllForms(force), (QList<QObject*>{login, about}));
    QCOMPARE(about->property("closeResults").toList(), QVariantList{result});
    QCOMPARE(login->property("closeResults").toList(), QVariantList{result});
    QVERIFY(!f.manager->isFormRegistered(QStringLiteral("about")));
    QVERIFY(f.manager->isFormRegistered(QStringLiteral("main")));
}

void RegistryTest::assignedIdMovesFromInnerForm()
{
    FormsFixture f;
    auto wrapper = formObject();
    auto dialog = formObject();
    auto inner = formObject();
    wrapper->setProperty("innerDialog", QVariant::fromValue(dialog.get()));
    dialog->setProperty("innerForm", QVariant::fromValue(inner.get()));
    inner->setProperty("uniqueFormId", QStringLiteral("old"));
    f.manager->registerForm(QStringLiteral("old"), inner.get());

    f.manager->assignUniqueFormId(QStringLiteral("new"), wrapper.get());
    QVERIFY(!f.manager->isFormRegistered(QStringLiteral("old")));
    QCOMPARE(inner->property("uniqueFormId").toString(), QString());
    QCOMPARE(wrapper->property("uniqueFormId").toString(), QStringLiteral("new"));
    QCOMPARE(f.manager->findForm(QStringLiteral("new")), wrapper.get());

    // The form already carrying the id is left alone: nothing registers it.
    auto plain = formObject();
    plain->setProperty("uniqueFormId", QStringLiteral("kept"));
    f.manager->assignUniqueFormId(QStringLiteral("kept"), plain.get());
    QVERIFY(!f.manager->isFormRegistered(QStringLiteral("kept")));
}

void RegistryTest::tableFormClosedNotificationCarriesItsParameters()
{
    FormsFixture f;
    QSignalSpy closed(f.manager.get(), &CPokerFormsManager::tableDialogClosed);
    QSignalSpy tablesChanged(f.manager.get(), &CPokerFormsManager::openedTablesListChanged);
    Poker::cdm::CNotification notification(72);
    notification.setParam("objectId", "18446744073709551615");
    notification.setParam("uintParam", "3");
    notification.setParamInt("wasSittingDown", 1);
    notification.setParam("tournamentId", "77");
    notification.setParamInt("isReplay", 0);
    f.manager->handleNotification(&notification);
    QCOMPARE(tablesChanged.count(), 1);
    QCOMPARE(closed.count(), 1);
    const QVariantList args = closed.takeFirst();
    QCOMPARE(args.at(0).toULongLong(), 18446744073709551615ULL);
    QCOMPARE(args.at(1).toUInt(), 3u);
    QCOMPARE(args.at(2).toBool(), true);
    QCOMPARE(args.at(3).toULongLong(), 77ULL);
    QCOMPARE(args.at(4).toBool(), false);

    Poker::cdm::CNotification opened(71);
    f.manager->handleNotification(&opened);
    QCOMPARE(tablesChanged.count(), 2);
    QCOMPARE(closed.count(), 0);
}
