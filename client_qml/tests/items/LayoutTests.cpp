#include "WindowTestClasses.h"

#include "windows/CTableFormLayout.h"
#include "windows/CTableFormsLayoutManager.h"
#include "windows/CWindowEventsCatcher.h"

#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Poker::ui::CTableFormLayout;
using Poker::ui::CTableFormsLayoutManager;

namespace {

const QString kPrefix = QStringLiteral("PlayerSpecificOptions/12345/TablesLayouts/");

// Open table windows and a settings file; the player 12345 is logged in unless told otherwise.
struct Tables {
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QQuickWindow>> windows;
    bool authorized = true;

    QString file() const { return dir.filePath(QStringLiteral("layouts.ini")); }
    QQuickWindow& open(const QRect& geometry)
    {
        windows.push_back(std::make_unique<QQuickWindow>());
        windows.back()->setGeometry(geometry);
        windows.back()->show();
        return *windows.back();
    }
    std::unique_ptr<CTableFormsLayoutManager> manager()
    {
        CTableFormsLayoutManager::Environment environment{
            [this] { return authorized; }, [] { return quint64(12345); },
            [this] {
                QList<QObject*> list;
                for (const auto& w : windows)
                    list.append(w->contentItem());
                return list;
            }};
        return std::make_unique<CTableFormsLayoutManager>(environment, file());
    }
    QStringList names(const CTableFormsLayoutManager& manager) const
    {
        QStringList list;
        for (QObject* layout : manager.layoutsList())
            list << static_cast<CTableFormLayout*>(layout)->name();
        return list;
    }
};

void store(QSettings& settings, const QString& name, int i, const QRect& r)
{
    const QString key = kPrefix + name + QLatin1Char('/') + QString::number(i) + QLatin1Char('/');
    settings.setValue(key + "x", r.x());
    settings.setValue(key + "y", r.y());
    settings.setValue(key + "w", r.width());
    settings.setValue(key + "h", r.height());
}

} // namespace

void TableLayoutsTest::loadStopsAtAGapOrABadEntry()
{
    Tables tables;
    {
        QSettings settings(tables.file(), QSettings::IniFormat);
        store(settings, "Morning", 0, QRect(1, 2, 300, 200));
        store(settings, "Morning", 1, QRect(5, 6, 300, 200));
        store(settings, "Morning", 3, QRect(9, 9, 300, 200)); // 2 is missing
        settings.setValue(kPrefix + "Morning/1/m", true);
        store(settings, "Broken", 0, QRect(1, 2, 0, 200));   // no width: nothing usable
        store(settings, "Another", 0, QRect(1, 2, 10, 20));
    }
    auto manager = tables.manager();
    QCOMPARE(tables.names(*manager), (QStringList{"Another", "Morning"}));
    const auto* morning = static_cast<CTableFormLayout*>(manager->layoutsList().at(1));
    QCOMPARE(morning->positions, (QList<QRect>{QRect(1, 2, 300, 200), QRect(5, 6, 300, 200)}));
    QVERIFY(!morning->windowStates.at(0).maximized);
    QVERIFY(morning->windowStates.at(1).maximized);

    tables.authorized = false;
    QSignalSpy changed(manager.get(), &CTableFormsLayoutManager::layoutsListChanged);
    manager->reloadLayouts();
    QVERIFY(manager->layoutsList().isEmpty());
    QCOMPARE(changed.count(), 1);
}

void TableLayoutsTest::appendRecordsOpenTablesUnderThePlayer()
{
    Tables tables;
    auto manager = tables.manager();
    QVERIFY(manager->appendLayout(QStringLiteral("Evening"), true)); // no tables: nothing added
    QVERIFY(manager->layoutsList().isEmpty());
    QVERIFY(!manager->appendLayout(QString(), false));

    tables.open(QRect(10, 20, 300, 200));
    tables.open(QRect(40, 50, 320, 210));
    QVERIFY(manager->appendLayout(QStringLiteral("Evening"), true));
    QSettings settings(tables.file(), QSettings::IniFormat);
    QCOMPARE(settings.value(kPrefix + "Evening/1/w").toInt(), tables.windows[1]->geometry().width());
    QCOMPARE(settings.value(kPrefix + "Evening/0/x").toInt(), tables.windows[0]->geometry().x());
    QCOMPARE(settings.value(kPrefix + "Evening/0/m").toBool(), false);

    // An existing name asks first; confirmed, the new layout goes to the end.
    QVERIFY(manager->appendLayout(QStringLiteral("Late"), true));
    QSignalSpy confirm(manager.get(), &CTableFormsLayoutManager::confirmLayoutOverwrite);
    QVERIFY(!manager->appendLayout(QStringLiteral("Evening"), true));
    QCOMPARE(confirm.count(), 1);
    QCOMPARE(confirm.at(0).at(1).toString(), QString());
    QVERIFY(manager->appendLayout(QStringLiteral("Evening"), false));
    QCOMPARE(tables.names(*manager), (QStringList{"Late", "Evening"}));
}

void TableLayoutsTest::renameAndDelete()
{
    Tables tables;
    tables.open(QRect(10, 20, 300, 200));
    auto manager = tables.manager();
    manager->appendLayout(QStringLiteral("A"), false);
    manager->appendLayout(QStringLiteral("B"), false);
    QSignalSpy changed(manager.get(), &CTableFormsLayoutManager::layoutsListChanged);
    QVERIFY(manager->renameLayoutByIndex(0, QStringLiteral("A"), true));
    QCOMPARE(changed.count(), 0);
    QSignalSpy confirm(manager.get(), &CTableFormsLayoutManager::confirmLayoutOverwrite);
    QVERIFY(!manager->renameLayoutByName(QStringLiteral("A"), QStringLiteral("B"), true));
    QCOMPARE(confirm.at(0).at(0).toString(), QStringLiteral("A"));
    QCOMPARE(confirm.at(0).at(1).toString(), QStringLiteral("B"));
    QVERIFY(manager->renameLayoutByName(QStringLiteral("A"), QStringLiteral("B"), false));
    QCOMPARE(tables.names(*manager), (QStringList{"B"}));
    QVERIFY(!manager->renameLayoutByName(QStringLiteral("missing"), QStringLiteral("C"), false));
    QVERIFY(!manager->deleteLayoutByIndex(1));
    QVERIFY(manager->deleteLayoutByName(QStringLiteral("B")));
    QVERIFY(manager->layoutsList().isEmpty());
    QSettings settings(tables.file(), QSettings::IniFormat);
    QVERIFY(!settings.contains(kPrefix + "B/0/x"));
}

void TableLayoutsTest::applySkipsPlacesOffTheScreen()
{
    Tables tables;
    {
        QSettings settings(tables.file(), QSettings::IniFormat);
        store(settings, "Two", 0, QRect(50000, 50000, 300, 200)); // a monitor that is gone
        store(settings, "Two", 1, QRect(30, 40, 300, 200));
        store(settings, "Two", 2, QRect(60, 80, 310, 210));        // more places than tables
    }
    QQuickWindow& table = tables.open(QRect(100, 100, 250, 150));
    auto* catcher = new Poker::ui::CWindowEventsCatcher(table.contentItem());
    table.setProperty("windowEventsCatcher", QVariant::fromValue<QObject*>(catcher));
    auto manager = tables.manager();
    QVERIFY(manager->applyLayoutByName(QStringLiteral("Two")));
    QTRY_COMPARE(table.geometry(), QRect(30, 40, 300, 200));
    QVERIFY(catcher->movedOrResizedByUser());
    QVERIFY(!manager->applyLayoutByIndex(5));
}
