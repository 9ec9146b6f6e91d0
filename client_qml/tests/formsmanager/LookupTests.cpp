// Table form ids, the look-up of a table's window over its entries, and the table collection.
#include "FormsFixture.h"
#include "FormsTests.h"

using namespace formstest;

void LookupTest::tableFormIds_data()
{
    QTest::addColumn<bool>("fastFold");
    QTest::addColumn<qulonglong>("tableId");
    QTest::addColumn<bool>("replay");
    QTest::addColumn<uint>("entry");
    QTest::addColumn<QString>("id");
    QTest::newRow("live") << false << 123456ULL << false << 0u << "tableForm-123456-0-0-0";
    QTest::newRow("replay") << false << 123456ULL << true << 0u << "tableForm-123456-0-0-1";
    QTest::newRow("fast-fold second entry") << true << 812ULL << false << 1u << "tableForm-812-1-1-0";
    QTest::newRow("widest values") << true << 18446744073709551615ULL << true << 4294967295u
                                   << "tableForm-18446744073709551615-4294967295-1-1";
}

void LookupTest::tableFormIds()
{
    QFETCH(bool, fastFold);
    QFETCH(qulonglong, tableId);
    QFETCH(bool, replay);
    QFETCH(uint, entry);
    QFETCH(QString, id);
    FormsFixture f;
    QCOMPARE(f.manager->tableUniqueFormId(fastFold, tableId, replay, entry), id);
    QCOMPARE(f.manager->tableUniqueFormId(tableRecord(tableId, fastFold), entry, replay), id);
}

void LookupTest::openedAtAnyEntryUpToMaxEntries_data()
{
    QTest::addColumn<qulonglong>("maxEntries");
    QTest::addColumn<uint>("openEntry");
    QTest::addColumn<bool>("found");
    QTest::newRow("last entry") << 4ULL << 3u << true;
    QTest::newRow("beyond the entries") << 4ULL << 4u << false;
    QTest::newRow("single entry") << 1ULL << 0u << true;
    QTest::newRow("no entries") << 0ULL << 0u << false;
}

void LookupTest::openedAtAnyEntryUpToMaxEntries()
{
    QFETCH(qulonglong, maxEntries);
    QFETCH(uint, openEntry);
    QFETCH(bool, found);
    FormsFixture f;
    const Poker::CTableInfo table = tableRecord(9, true, maxEntries);
    std::unique_ptr<QObject> model(f.host.tableModel(table));
    QObject live, replay;
    f.manager->registerForm(QStringLiteral("tableForm-9-%1-1-0").arg(openEntry), &live);
    // A replay window of the table is not an open table.
    f.manager->registerForm(QStringLiteral("tableForm-9-0-1-1"), &replay);
    QCOMPARE(f.manager->isTableFormOpened(model.get(), false), found);
    QVERIFY(f.manager->findTableFormOfEntries(table, int(openEntry), false, false));
    QCOMPARE(f.manager->tableForm(model.get(), 0, true), &replay);
}

void LookupTest::objectsThatAreNoTableModelFindNothing()
{
    FormsFixture f;
    QObject stranger, tableForm;
    f.manager->registerForm(QStringLiteral("tableForm-0-0-0-0"), &tableForm);
    for (QObject* model : {&stranger, static_cast<QObject*>(nullptr)}) {
        QVERIFY(!f.manager->tableForm(model, 0, false));
        QVERIFY(!f.manager->isTableFormOpened(model, true));
        QVERIFY(!f.manager->isTableFormVisible(model, false, 0));
        QVERIFY(!f.manager->isTableFormForeground(model, false, 0));
        QVERIFY(!f.manager->showTableReturnMoneyForm(model, 0, nullptr));
        QVERIFY(!f.manager->showTableBuyInFormByModel(model, 0, nullptr, QString()));
    }
    QVERIFY(f.calls().isEmpty());
    QVERIFY(f.ops.calls.isEmpty());

    // A table window that is a Quick item is visible while the item is.
    std::unique_ptr<QObject> model(f.host.tableModel(tableRecord(0)));
    auto* item = new QQuickItem(f.window.contentItem());
    f.manager->registerForm(QStringLiteral("tableForm-0-0-0-0"), item);
    QVERIFY(f.manager->isTableFormVisible(model.get(), false, 0));
    item->setVisible(false);
    QVERIFY(!f.manager->isTableFormVisible(model.get(), false, 0));
}

void LookupTest::collectTableForms_data()
{
    QTest::addColumn<bool>("includeNonPoker");
    QTest::addColumn<qulonglong>("tournament");
    QTest::addColumn<bool>("includeNonReal");
    QTest::addColumn<bool>("excludeTournaments");
    QTest::addColumn<QString>("expected");
    // Forms in registration order: C cash, T5 and T6 tournament tables, N a non-poker cash table,
    // R a replay, X no table at all.
    QTest::newRow("live poker tables") << false << 0ULL << false << false << "C T5 T6";
    QTest::newRow("one tournament") << false << 5ULL << false << false << "T5";
    QTest::newRow("one tournament and every cash table") << true << 5ULL << false << false << "C T5 N";
    QTest::newRow("with replays") << false << 0ULL << true << false << "C T5 T6 R";
    QTest::newRow("without tournaments") << false << 0ULL << false << true << "C";
    QTest::newRow("without tournaments despite a filter") << false << 5ULL << false << true << "C";
    QTest::newRow("everything") << true << 0ULL << true << false << "C T5 T6 N R";
}

void LookupTest::collectTableForms()
{
    QFETCH(bool, includeNonPoker);
    QFETCH(qulonglong, tournament);
    QFETCH(bool, includeNonReal);
    QFETCH(bool, excludeTournaments);
    QFETCH(QString, expected);
    struct Row {
        const char* name;
        bool isTable, isPoker, isReal;
        qulonglong tournament;
    };
    const Row rows[] = {{"C", true, true, true, 0},  {"T5", true, true, true, 5}, {"T6", true, true, true, 6},
                        {"N", true, false, true, 0}, {"R", true, true, false, 0}, {"X", false, true, true, 0}};
    FormsFixture f;
    std::vector<std::unique_ptr<QObject>> forms;
    int index = 0;
    for (const Row& row : rows) {
        forms.push_back(std::make_unique<QObject>());
        QObject* form = forms.back().get();
        form->setObjectName(QString::fromLatin1(row.name));
        form->setProperty("isTable", row.isTable);
        form->setProperty("isPokerTable", row.isPoker);
        form->setProperty("isRealTable", row.isReal);
        form->setProperty("tournamentId", row.tournament);
        // Ids that sort against the registration order.
        f.manager->registerForm(QStringLiteral("%1-form").arg(9 - index++), form);
    }
    QStringList names;
    for (QObject* form : f.manager->collectTableForms(includeNonPoker, tournament, includeNonReal, excludeTournaments))
        names << form->objectName();
    QCOMPARE(names.join(QLatin1Char(' ')), expected);
}
