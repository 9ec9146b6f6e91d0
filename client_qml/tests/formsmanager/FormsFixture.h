#pragma once

// What every forms-manager test stands on: a manager of its own with a recording host and
// recording window calls, and the QML test main form inside an offscreen window.
#ifndef Q_MOC_RUN
#include "FakeFormsCore.h"
// moc cannot parse the standard concepts the data model pulls in, and needs nothing of it.
#ifndef Q_MOC_RUN
#include "cdm/notifications/CNotification.h"
#endif
#include "protocol/records/CTableInfo.h"
#endif
#include "formsmanager/CPokerFormsManager.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <memory>

namespace formstest {

using Poker::models::CPokerFormsManager;

// The application core with its session up.
struct FakeCore : testsupport::FakeFormsCore {
    FakeCore() : FakeFormsCore(true) {}
};

// Records what the manager asks of the application, in one ordered log.
struct FakeHost : Poker::models::IFormsManagerHost {
    QPointer<QObject> form;
    QPointer<QObject> window;
    Poker::models::UiIdiom uiIdiom = Poker::models::UiIdiom::Desktop;
    Poker::models::FormsConfiguration config;
    bool coolingOff = false;
    bool permitted = true;
    bool locationSource = false;
    QStringList log;         // "alert:<text>|<caption>", "logout", "screen:<id>", "locate"
    QHash<QObject*, Poker::CTableInfo> tables; // the table info models this host knows
    QHash<std::uint64_t, Poker::CTableInfo> storedTables;
    QList<QPointer<QObject>> createdTableModels; // by createTableInfoModel
    QList<QPointer<QObject>> createdBuyInModels;

    QObject* mainForm() const override { return form.data(); }
    QObject* mainWindow() const override { return window.data(); }
    Poker::models::UiIdiom idiom() const override { return uiIdiom; }
    Poker::models::FormsConfiguration configuration() const override { return config; }
    QString translate(const QString& key, const QString& value) const override
    {
        return value.isEmpty() ? key : key + QLatin1Char('(') + value + QLatin1Char(')');
    }
    void showErrorAlert(const QString& text, const QString& caption, bool) override
    {
        log << QStringLiteral("alert:%1|%2").arg(text, caption);
    }
    void trackScreenView(const QString& name) override { log << QStringLiteral("screen:") + name; }
    bool performLogout(bool) override
    {
        log << QStringLiteral("logout");
        return true;
    }
    bool requestShowCasinoForm(const QString&, const QString&, bool, const QString&) override { return false; }
    bool hasPermission(std::int32_t id, std::uint32_t type, std::uint64_t item) const override
    {
        return permitted && id == 99 && type == 0 && item == 0;
    }
    bool isCoolingOffActive() const override { return coolingOff; }
    QString tfaInfoMessage() const override { return QStringLiteral("code sent"); }
    const Poker::CTableInfo* tableRecordOf(QObject* model) const override
    {
        const auto it = tables.constFind(model);
        return it == tables.cend() ? nullptr : &*it;
    }
    QObject* createTableInfoModel(std::uint64_t tableId) override
    {
        const auto stored = storedTables.constFind(tableId);
        if (stored == storedTables.cend())
            return nullptr;
        createdTableModels.append(tableModel(*stored));
        return createdTableModels.back();
    }
    QObject* createBuyInFormModel(QObject*, unsigned) override
    {
        auto* model = new QObject;
        model->setObjectName(QStringLiteral("buyInModel"));
        createdBuyInModels.append(model);
        return model;
    }
    bool hasLocationSource() const override { return locationSource; }
    void requestLocationDetection() override { log << QStringLiteral("locate"); }

    // A new table info model of the record (caller owns it); forgotten when destroyed.
    QObject* tableModel(const Poker::CTableInfo& table)
    {
        auto* model = new QObject;
        tables.insert(model, table);
        QObject::connect(model, &QObject::destroyed, [this, model] { tables.remove(model); });
        return model;
    }
    QStringList take()
    {
        QStringList taken;
        taken.swap(log);
        taken.removeIf([](const QString& line) { return line.startsWith(QLatin1String("screen:")); });
        return taken;
    }
};

// Window calls recorded as "<call>:<window object name>"; the foreground is what the test says.
struct FakeWindowOps : Poker::models::IWindowOperations {
    bool active = true;
    QWindow* foreground = nullptr;
    QWindow* modal = nullptr;
    QStringList calls;

    bool isApplicationActive() const override { return active; }
    bool isForegroundWindow(QWindow* window) const override { return window == foreground; }
    QWindow* modalWindow() const override { return modal; }
    void showNormal(QWindow* w) override { calls << QStringLiteral("showNormal:") + w->objectName(); }
    void setWindowState(QWindow* w, Qt::WindowStates state) override
    {
        calls << QStringLiteral("state:%1:%2").arg(w->objectName()).arg(int(state));
    }
    void raise(QWindow* w) override { calls << QStringLiteral("raise:") + w->objectName(); }
    void raiseAndActivate(QWindow* w) override { calls << QStringLiteral("activate:") + w->objectName(); }
    void flash(QWindow* w, bool on) override
    {
        calls << (on ? QStringLiteral("flash:") : QStringLiteral("unflash:")) + w->objectName();
    }
};

inline Poker::CTableInfo tableRecord(std::uint64_t id, bool fastFold = false, std::uint64_t maxEntries = 4)
{
    Poker::CTableInfo table;
    table.tableId = id;
    table.flags = fastFold ? std::uint32_t{Poker::CTableFlagsMixin::kFastFold} : 0u;
    table.ffMaxEntries = maxEntries;
    return table;
}

class FormsFixture {
public:
    FormsFixture()
    {
        window.setObjectName(QStringLiteral("mainWindow"));
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(FORMS_TEST_DIR "/TestMainForm.qml")));
        mainForm = qobject_cast<QQuickItem*>(component.create());
        if (!mainForm)
            qFatal("TestMainForm.qml: %s", qPrintable(component.errorString()));
        mainForm->setParentItem(window.contentItem());
        mainForm->setParent(window.contentItem());
        window.show();
        host.form = mainForm;
        host.window = &window;
        manager = std::make_unique<CPokerFormsManager>();
        manager->setHost(&host);
        manager->setWindowOperations(&ops);
    }
    ~FormsFixture() { manager.reset(); }

    QStringList calls() const { return mainForm->property("calls").toStringList(); }
    QVariantList lastArgs() const { return mainForm->property("lastArgs").toList(); }
    void failCreation(bool fail) { mainForm->setProperty("returnNull", fail); }

    FakeCore core;
    FakeHost host;
    FakeWindowOps ops;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* mainForm = nullptr;
    std::unique_ptr<CPokerFormsManager> manager;
};

} // namespace formstest
