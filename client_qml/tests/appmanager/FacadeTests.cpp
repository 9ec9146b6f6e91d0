#include "FacadeTests.h"

#include "TestAppManager.h"

#include "cdm/engine/CClientDataModel.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Poker::cc::CQmlAppManager;
using Poker::cc::test::TestAppManager;

namespace {

// The interface QML binds to, in meta-object order (transcribed from the interface table).
const char* const kSignals[] = {
    "mainWindowChanged()",
    "mainWindowSafeAreaMarginsChanged()",
    "mainFormChanged()",
    "currentLanguageIsoCodeChanged()",
    "currentLanguageSelected()",
    "additionalRegistrationUrlParamsChanged()",
    "needTablePasswod(id_type,uint)",
    "needPlayNowConfirmation(id_type,uint,int)",
    "tournamentRematchAllowed(id_type,uint)",
    "tournamentRematchPlayerReactedDecision(id_type,std::vector<int>)",
    "tournamentRematchFinalStatusReceived(id_type,QString)",
    "tournamentStateChanged(id_type,QString)",
    "bannerPlacesReceived()",
    "contextBannerAfterRegistrationWasShownChanged()",
    "contextBannerAfterLoginWasShownChanged()",
    "contextBannerForUnauthorizedUsersWasShownChanged()",
    "newAccountCreatedChanged()",
    "isPictureInPictureActiveChanged()",
    "isPictureInPictureAllowedChanged()",
    "shouldShowPincodeAfterLoginChanged()",
    "addPlayMoneyResposeReceived(bool,int)",
    "playerDidSitDown(uint,uint,uint)",
    "playerTermsOfUseAcceptanceResultReceived(bool,QString)",
    "userCustomOptionsChanged()",
    "requestedUiOrientationChanged()",
};
const char* const kSlots[] = {
    "onScreenOrientationChanged(Qt::ScreenOrientation)",
    "onOpenPokerUrl(QUrl)",
};
const char* const kMethods[] = {
    "windowSafeAreaMargins(QWindow*)",
    "buildUrl(QString,QString,QString,QVariant)",
    "customOptionUrl(QString)",
    "customOptionValue(QString)",
    "webApiUrl()",
    "openLinkInBrowser(QString)",
    "openCustomOptionUrlInBrowser(QString)",
    "callAlertResultFunction(qulonglong,int)",
    "performLogout(bool)",
    "checkToNotifyOnPlayerEndTournament(id_type,uint,bool,QObject*)",
    "requestSngRematch(id_type,bool)",
    "analyticsPushScreenview(QString)",
    "getBannerPlaceIdByCode(QString)",
    "hasBannerPlace(QString)",
    "isBannerPlaceHasActiveBanners(QString)",
    "temporaryImagePath(QString)",
    "temporaryImagePath()",
    "temporaryImagePath(QImage,QString)",
    "temporaryImagePath(QImage)",
    "reportBug(QString,QString,QString,QVariant)",
    "getScreenNativeSize(QWindow*)",
    "updateAndGetSecondsUntilMoneyRefillUnlock()",
    "requestRefillPlayMoney()",
    "requestAcceptTermsOfUse(id_type)",
    "copyToClipboard(QString)",
    "getFileNameFromUrl(QUrl)",
    "exportLogs()",
};

struct PropertyRow {
    const char* type;
    const char* name;
    bool writable;
    const char* notify; // null: constant
};
const PropertyRow kProperties[] = {
    {"int", "maxTableDialogsNumber", false, nullptr},
    {"QObject*", "mainWindow", true, "mainWindowChanged"},
    {"QVariantMap", "mainWindowSafeAreaMargins", false, "mainWindowSafeAreaMarginsChanged"},
    {"QVariantMap", "mainWindowVerticalSafeAreaMargins", false, "mainWindowSafeAreaMarginsChanged"},
    {"QVariantMap", "mainWindowInvertedVerticalSafeAreaMargins", false, "mainWindowSafeAreaMarginsChanged"},
    {"QVariantMap", "mainWindowHorizontalSafeAreaMargins", false, "mainWindowSafeAreaMarginsChanged"},
    {"QVariantMap", "mainWindowInvertedHorizontalSafeAreaMargins", false, "mainWindowSafeAreaMarginsChanged"},
    {"QObject*", "mainForm", true, "mainFormChanged"},
    {"QString", "currentLanguageIsoCode", true, "currentLanguageIsoCodeChanged"},
    {"bool", "isCurrentLanguageSelected", true, "currentLanguageSelected"},
    {"QVariantMap", "additionalRegistrationUrlParams", false, "additionalRegistrationUrlParamsChanged"},
    {"QString", "bannerInfoJsonData", false, nullptr},
    {"bool", "isContextBannerAfterRegistrationWasShown", true, "contextBannerAfterRegistrationWasShownChanged"},
    {"bool", "isContextBannerAfterLoginWasShown", true, "contextBannerAfterLoginWasShownChanged"},
    {"bool", "isContextBannerForUnauthorizedUsersWasShown", true, "contextBannerForUnauthorizedUsersWasShownChanged"},
    {"bool", "isNewAccountCreated", true, "newAccountCreatedChanged"},
    {"bool", "isPictureInPictureActive", false, "isPictureInPictureActiveChanged"},
    {"bool", "isPictureInPictureAllowed", true, "isPictureInPictureAllowedChanged"},
    {"bool", "shouldShowPincodeAfterLogin", true, "shouldShowPincodeAfterLoginChanged"},
    {"Qt::ScreenOrientation", "requestedUiOrientation", true, "requestedUiOrientationChanged"},
};

} // namespace

void FacadeTest::metaObjectOrderIsTheFixedOne()
{
    const QMetaObject& meta = CQmlAppManager::staticMetaObject;
    QCOMPARE(meta.className(), "Poker::cc::CQmlAppManager");
    QStringList expected;
    for (const char* s : kSignals)
        expected << QString::fromLatin1(s);
    for (const char* s : kSlots)
        expected << QString::fromLatin1(s);
    for (const char* s : kMethods)
        expected << QString::fromLatin1(s);
    QStringList actual;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        actual << QString::fromLatin1(meta.method(i).methodSignature());
    QCOMPARE(actual, expected);
    // The kinds follow the same order: 25 signals, 2 slots, 27 invokables.
    QCOMPARE(meta.method(meta.methodOffset() + 24).methodType(), QMetaMethod::Signal);
    QCOMPARE(meta.method(meta.methodOffset() + 25).methodType(), QMetaMethod::Slot);
    QCOMPARE(meta.method(meta.methodOffset() + 27).methodType(), QMetaMethod::Method);

    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), int(std::size(kProperties)));
    for (int i = 0; i < int(std::size(kProperties)); ++i) {
        const PropertyRow& row = kProperties[i];
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        QCOMPARE(property.name(), row.name);
        QCOMPARE(property.typeName(), row.type);
        QCOMPARE(property.isWritable(), row.writable);
        QCOMPARE(property.isConstant(), row.notify == nullptr);
        if (row.notify)
            QCOMPARE(property.notifySignal().name(), QByteArray(row.notify));
    }
}

void FacadeTest::wrongClassWritesStoreNullAndStillNotify()
{
    TestAppManager manager;
    QSignalSpy windowSpy(&manager, &CQmlAppManager::mainWindowChanged);
    QSignalSpy formSpy(&manager, &CQmlAppManager::mainFormChanged);
    QObject notAnItem;
    manager.setProperty("mainForm", QVariant::fromValue(&notAnItem));
    QCOMPARE(manager.mainForm(), nullptr);
    QCOMPARE(formSpy.count(), 1);
    QQuickItem item;
    manager.setMainForm(&item);
    QCOMPARE(manager.mainForm(), &item);
    manager.setMainWindow(&notAnItem);
    QCOMPARE(manager.mainWindow(), nullptr);
    QQuickWindow window;
    manager.setMainWindow(&window);
    manager.setMainWindow(&window);
    QCOMPARE(windowSpy.count(), 3); // every write notifies, the same window twice included
}

void FacadeTest::flagsNotifyOnlyOnChange()
{
    TestAppManager manager;
    QSignalSpy spy(&manager, &CQmlAppManager::contextBannerAfterLoginWasShownChanged);
    QSignalSpy pipSpy(&manager, &CQmlAppManager::isPictureInPictureAllowedChanged);
    QSignalSpy pinSpy(&manager, &CQmlAppManager::shouldShowPincodeAfterLoginChanged);
    QVERIFY(manager.shouldShowPincodeAfterLogin());
    manager.setProperty("isContextBannerAfterLoginWasShown", true);
    manager.setProperty("isContextBannerAfterLoginWasShown", true);
    manager.setProperty("isPictureInPictureAllowed", false);
    manager.setProperty("shouldShowPincodeAfterLogin", true);
    manager.setProperty("shouldShowPincodeAfterLogin", false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(pipSpy.count(), 0);
    QCOMPARE(pinSpy.count(), 1);
    QVERIFY(!manager.isPictureInPictureActive());
}

void FacadeTest::orientationRequests()
{
    TestAppManager manager;
    QSignalSpy spy(&manager, &CQmlAppManager::requestedUiOrientationChanged);
    QCOMPARE(manager.requestedUiOrientation(), Qt::PrimaryOrientation);
    manager.setRequestedUiOrientation(Qt::InvertedLandscapeOrientation);
    QCOMPARE(manager.requestedUiOrientation(), Qt::LandscapeOrientation);
    manager.setRequestedUiOrientation(Qt::LandscapeOrientation); // maps to the same mode
    QCOMPARE(spy.count(), 1);
    manager.setRequestedUiOrientation(Qt::InvertedPortraitOrientation);
    QCOMPARE(manager.requestedUiOrientation(), Qt::PortraitOrientation);
    manager.setRequestedUiOrientation(Qt::PrimaryOrientation);
    QCOMPARE(manager.requestedUiOrientation(), Qt::PrimaryOrientation);
    QCOMPARE(spy.count(), 3);
}

void FacadeTest::orientationWriteIgnoredWhileClosing()
{
    TestAppManager manager;
    QQuickWindow window;
    window.setProperty("isClosing", true);
    manager.setMainWindow(&window);
    QSignalSpy spy(&manager, &CQmlAppManager::requestedUiOrientationChanged);
    manager.setRequestedUiOrientation(Qt::PortraitOrientation);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(manager.requestedUiOrientation(), Qt::PrimaryOrientation);
}

void FacadeTest::defaultTextIsTheBuildNumber_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dotted") << "25.12.2.1771925314" << "1771925314";
    QTest::newRow("no dot") << "1771925314" << "1771925314";
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("trailing dot") << "25.12." << "0";
}

void FacadeTest::defaultTextIsTheBuildNumber()
{
    QFETCH(QString, version);
    QFETCH(QString, expected);
    TestAppManager manager;
    manager.version = version.toStdString().c_str();
    QCOMPARE(QString::fromStdString(manager.defaultText().toStdString()), expected);
}

void FacadeTest::temporaryImagePathStaysInTheImagesFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "shot.png" << true;
    QTest::newRow("parent") << "../shot.png" << false;
    QTest::newRow("deeper parent") << "a/../../shot.png" << false;
    QTest::newRow("sub folder") << "sub/shot.png" << false;
    QTest::newRow("absolute") << "/tmp/shot.png" << false;
    QTest::newRow("backslash") << "..\\shot.png" << false;
    QTest::newRow("dots only") << ".." << false;
    QTest::newRow("empty") << "" << false;
}

void FacadeTest::temporaryImagePathStaysInTheImagesFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QTemporaryDir root;
    const QByteArray base = root.path().toUtf8();
    Poker::cc::CCoreSimpleAppManager::setFolders(
        {(base + "/app/").constData(), (base + "/data/").constData(), (base + "/logs/").constData()});
    QVERIFY(QDir().mkpath(root.path() + "/data/images"));
    TestAppManager manager;
    const QString path = manager.temporaryImagePath(name);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString written = manager.temporaryImagePath(image, name);
    if (accepted) {
        QCOMPARE(path, root.path() + "/data/images/" + name);
        QCOMPARE(written, path);
        QVERIFY(QFile::exists(path));
    } else {
        QCOMPARE(path, QString());
        QCOMPARE(written, QString());
        QVERIFY(!QFile::exists(root.path() + "/data/shot.png"));
    }
}

void FacadeTest::browserOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.org/help?a=1" << true;
    QTest::newRow("http") << "http://example.org" << true;
    QTest::newRow("upper case") << "HTTPS://EXAMPLE.ORG/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("custom scheme") << "ms-settings:privacy-location" << false;
    QTest::newRow("ftp") << "ftp://example.org/x" << false;
    QTest::newRow("no host") << "https:///path" << false;
    QTest::newRow("relative") << "help/page.html" << false;
    QTest::newRow("empty") << "" << false;
}

void FacadeTest::browserOpensOnlyWebAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    TestAppManager manager;
    manager.openLinkInBrowser(url);
    QCOMPARE(manager.opened.size(), opened ? 1u : 0u);
    if (opened)
        QCOMPARE(manager.opened.front(), QUrl(url, QUrl::TolerantMode));
}

void FacadeTest::urlParamsTakeFirstPropertyOfObjectsOnly()
{
    QJSEngine engine;
    // An object with one property, one whose only value is empty, a number, and one with two
    // properties: the first object's pair and the first property of the last one only.
    const QJSValue array = engine.evaluate(QStringLiteral("[{a: 'one'}, {b: ''}, 5, {c: 'three', d: 'four'}]"));
    const Poker::cc::UrlParamList params = CQmlAppManager::urlParamsFrom(QVariant::fromValue(array));
    QCOMPARE(params.size(), 2u);
    QCOMPARE(params[0].first.toStdString(), std::string("a"));
    QCOMPARE(params[0].second.toStdString(), std::string("one"));
    QCOMPARE(params[1].first.toStdString(), std::string("c"));
    QCOMPARE(params[1].second.toStdString(), std::string("three"));
    QVERIFY(CQmlAppManager::urlParamsFrom(QVariant::fromValue(engine.evaluate(QStringLiteral("({a: 'x'})")))).empty());
    QVERIFY(CQmlAppManager::urlParamsFrom(QVariant()).empty());
}

void FacadeTest::marginsAreZerosOnDesktop()
{
    TestAppManager manager;
    const QVariantMap zeros{{"left", 0}, {"right", 0}, {"top", 0}, {"bottom", 0}};
    QCOMPARE(manager.windowSafeAreaMargins(nullptr), zeros);
    QVERIFY(!manager.getScreenNativeSize(nullptr).isValid());
    QSignalSpy spy(&manager, &CQmlAppManager::mainWindowSafeAreaMarginsChanged);
    QQuickWindow window;
    manager.setMainWindow(&window);
    QTest::qWait(150);
    QCOMPARE(spy.count(), 0); // the margins stay zero: no change to report
    QCOMPARE(manager.mainWindowHorizontalSafeAreaMargins(), zeros);
    QCOMPARE(manager.mainWindowInvertedVerticalSafeAreaMargins(), zeros);
}

void FacadeTest::languageSelectionAndRefillLock()
{
    TestAppManager manager;
    Poker::cc::CSettingsStore().remove("AppLocale");
    QSignalSpy selected(&manager, &CQmlAppManager::currentLanguageSelected);
    manager.setCurrentLanguageSelected(true);
    manager.setCurrentLanguageSelected(true);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(QString::fromStdString(Poker::cc::CSettingsStore().getString("AppLocale").toStdString()), QStringLiteral("+"));
    manager.setCurrentLanguageSelected(false);
    QVERIFY(!manager.isCurrentLanguageSelected());

    // The refill lock counts down only for a logged-in player and clears itself once run out.
    manager.createDataModel();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    manager.setPlayMoneyRefillLock(now.addSecs(-30), 60);
    QCOMPARE(manager.updateAndGetSecondsUntilMoneyRefillUnlock(), 0);
    manager.dataModel()->session().markLoggedIn(*Poker::cdm::CLoginAcceptance::fromResult(2, "7"));
    const int left = manager.updateAndGetSecondsUntilMoneyRefillUnlock();
    QVERIFY2(left >= 29 && left <= 30, qPrintable(QString::number(left)));
    manager.setPlayMoneyRefillLock(now.addSecs(-61), 60);
    QCOMPARE(manager.updateAndGetSecondsUntilMoneyRefillUnlock(), 0);
    manager.setPlayMoneyRefillLock(now.addSecs(-61), 600); // cleared above: a new lock counts again
    QVERIFY(manager.updateAndGetSecondsUntilMoneyRefillUnlock() > 500);
}

void FacadeTest::selfExclusionNeedsRealDates()
{
    struct Row {
        const char* name;
        int requestMoneyType;
        char answerMoneyType;
        const char* start;
        const char* end;
        bool active;
    };
    const Row rows[] = {
        {"a week", '_', '_', "2026-03-01 10:00:00", "2026-03-08 10:00:00", true},
        {"end equals start", '_', '_', "2026-03-01 10:00:00", "2026-03-01 10:00:00", false},
        {"end before start", '_', '_', "2026-03-08 10:00:00", "2026-03-01 10:00:00", false},
        {"null end", '_', '_', "2026-03-01 10:00:00", "0000-00-00 00:00:00", false},
        {"empty start", '_', '_', "", "2026-03-08 10:00:00", false},
        {"play money only", 'P', 'P', "2026-03-01 10:00:00", "2026-03-08 10:00:00", false},
        {"answer for another money type", '_', 'R', "2026-03-01 10:00:00", "2026-03-08 10:00:00", false},
    };
    for (const Row& row : rows) {
        Poker::CPlayerLimitsInfo limits;
        limits.m_moneyType = row.answerMoneyType;
        limits.m_limits[7] = {row.start, row.end, 0, 0, 0};
        QVERIFY2(CQmlAppManager::isSelfExclusionActive(limits, row.requestMoneyType) == row.active, row.name);
    }
    Poker::CPlayerLimitsInfo depositOnly;
    depositOnly.m_moneyType = '_';
    depositOnly.m_limits[1] = {"2026-03-01 10:00:00", "2026-03-08 10:00:00", 100, 0, 0};
    QVERIFY(!CQmlAppManager::isSelfExclusionActive(depositOnly, '_'));
}

void EnginesTest::everyEngineSeesTheOneManager()
{
    // A form and a library script of its own (which sees globals only, no context properties).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&](const char* name, const char* text) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("Limits.js", ".pragma library\nfunction tableLimit() { return appManager.maxTableDialogsNumber; }\n");
    write("Form.qml", "import QtQml\nimport \"Limits.js\" as Limits\n"
                      "QtObject {\n"
                      "    property QtObject manager: appManager\n"
                      "    property int fromLibrary: Limits.tableLimit()\n"
                      "    Component.onCompleted: appManager.isPictureInPictureAllowed = true\n"
                      "}\n");
    Poker::cc::test::TestAppManager manager;
    manager.configuration().maxTableDialogsNumber = 3;
    // The loader's engine and the main one, as start-up makes them.
    for (int round = 0; round < 2; ++round) {
        QQmlEngine engine;
        manager.publishOn(engine);
        QCOMPARE(engine.evaluate(QStringLiteral("appManager.maxTableDialogsNumber")).toInt(), 3);
        manager.setPictureInPictureAllowed(false);
        QQmlComponent component(&engine, QUrl::fromLocalFile(dir.filePath(QStringLiteral("Form.qml"))));
        std::unique_ptr<QObject> form(component.create());
        QVERIFY2(form, qPrintable(component.errorString()));
        QCOMPARE(form->property("manager").value<QObject*>(), &manager);
        QCOMPARE(form->property("fromLibrary").toInt(), 3);
        QVERIFY(manager.isPictureInPictureAllowed());
    }
    // The engines are gone; the manager is not theirs to delete.
    QCOMPARE(manager.maxTableDialogsNumber(), 3);
}
