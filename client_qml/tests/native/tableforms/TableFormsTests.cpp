// Table windows opened through the QML form factory: creation per game family, raising instead of a
// second window, creation errors, replays, tournament moves, closing, seats and the low-graphics rule.
#include "TableFormsFixture.h"
#include "formsmanager/CFormsManagerFlowsLink.h"
#include "windows/CTableFormsLayoutManager.h"

#include <QCoreApplication>


namespace tableforms {

namespace {

using Poker::CTableFlagsMixin;

// A buy-in model: the amount it was given and the passwords it was applied with.
class FakeBuyIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool initialized MEMBER initialized NOTIFY initializedChanged)
    Q_PROPERTY(qint64 buyIn MEMBER buyIn)
public:
    Q_INVOKABLE bool apply(const QString& password)
    {
        passwords << password;
        return accepts;
    }

    bool initialized = true;
    qint64 buyIn = 0;
    bool accepts = true;
    QStringList passwords;

signals:
    void initializedChanged();
    void needCloseForm();
};

TEST_F(TableFormsTest, EachGameFamilyHasItsLiveAndReplayForms)
{
    struct Case {
        int gameType;
        const char* live;
        const char* replay;
    };
    const Case cases[] = {
        {'H', "createClassicTableForm", "createClassicTableReplayForm"},
        {'V', "createRummyTableForm", "createRummyTableReplayForm"},
        {'@', "createRummyTableForm", "createRummyTableReplayForm"},
        {'F', "createChineseTableForm", "createChineseTableReplayForm"},
        {'h', "createChineseTableForm", "createChineseTableReplayForm"},
        {'O', "createClassicTableForm", "createClassicTableReplayForm"},
    };
    std::uint64_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.live);
        const Poker::CTableInfo record = table(++id, c.gameType);
        EXPECT_TRUE(manager->createTableForm(record, 0, false, 255, false));
        EXPECT_TRUE(manager->createTableReplayForm(record, 0, false, 5, false));
        const QStringList calls = factoryCalls();
        ASSERT_GE(calls.size(), 2);
        EXPECT_EQ(calls[calls.size() - 2], QLatin1String(c.live));
        EXPECT_EQ(calls.back(), QLatin1String(c.replay));
    }
}

TEST_F(TableFormsTest, ALiveFormOpensOnceWithItsModelAndIsRaisedAfterwards)
{
    const Poker::CTableInfo record = table(77, 'H', CTableFlagsMixin::kFastFold);
    ASSERT_TRUE(manager->createTableForm(record, 2, true, 255, false));
    QObject* form = manager->findForm(QStringLiteral("tableForm-77-2-1-0"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->property("uniqueFormId").toString(), QStringLiteral("tableForm-77-2-1-0"));
    EXPECT_EQ(form->property("shown").toInt(), 1);
    auto* model = tableModelOf(form);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->tableId, 77u);
    EXPECT_EQ(model->entry, 2u);
    EXPECT_FALSE(model->isReplay);
    EXPECT_EQ(QQmlEngine::objectOwnership(model), QQmlEngine::JavaScriptOwnership);
    EXPECT_EQ(model->firstTimeKey, QStringLiteral("gt.H"));

    // Asking again opens nothing new; the first game of the type was announced once.
    EXPECT_TRUE(manager->createTableForm(record, 2, true, 255, false));
    EXPECT_EQ(factoryCalls(), QStringList{QStringLiteral("createClassicTableForm")});
    EXPECT_EQ(manager->openedTablesList().size(), 1);
    ASSERT_TRUE(manager->createTableForm(table(78), 0, false, 255, false));
    EXPECT_TRUE(tableModelOf(manager->findTableForm(table(78), 0, false, false))->firstTimeKey.isEmpty());
}

TEST_F(TableFormsTest, ASeatGivenWithACashTableIsTakenAfterOpening)
{
    ASSERT_TRUE(manager->createTableForm(table(5), 0, false, 3, false));
    ASSERT_TRUE(manager->createTableForm(table(6, 'H', 0, 44), 0, false, 3, false));
    const auto* cash = tableModelOf(manager->findTableForm(table(5), 0, false, false));
    const auto* tournament = tableModelOf(manager->findTableForm(table(6, 'H', 0, 44), 0, false, false));
    EXPECT_EQ(cash->sitDownRequests, std::vector<int>{3});
    EXPECT_TRUE(tournament->sitDownRequests.empty());
}

TEST_F(TableFormsTest, ASpinAndGoTableShowsItsPrizeDraw)
{
    // Amounts beyond 32 bits pass whole.
    app.spin = std::pair<std::int64_t, std::vector<std::int64_t>>{5'000'000'000, {100, 5'000'000'000}};
    ASSERT_TRUE(manager->createTableForm(table(6, 'H', 0, 44), 0, false, 255, true));
    const QVariantList shown = manager->findTableForm(table(6, 'H', 0, 44), 0, false, false)
                                   ->property("slotMachine").toList();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].toLongLong(), 5'000'000'000);
    EXPECT_EQ(shown[1].toList().size(), 2);
    EXPECT_EQ(shown[1].toList()[1].toLongLong(), 5'000'000'000);
    // No draw without a prize, without the flag, or at a cash table.
    app.spin->first = 0;
    ASSERT_TRUE(manager->createTableForm(table(7, 'H', 0, 45), 0, false, 255, true));
    app.spin->first = 10;
    ASSERT_TRUE(manager->createTableForm(table(8, 'H', 0, 46), 0, false, 255, false));
    ASSERT_TRUE(manager->createTableForm(table(9), 0, false, 255, true));
    for (const char* id : {"tableForm-7-0-0-0", "tableForm-8-0-0-0", "tableForm-9-0-0-0"})
        EXPECT_TRUE(manager->findForm(QLatin1String(id))->property("slotMachine").toList().isEmpty()) << id;
}

TEST_F(TableFormsTest, CreationFailuresAreReportedAndUndoTheLowGraphicsStep)
{
    app.tables.maxTableDialogsNumber = 10;
    app.tables.maxTableDialogsNumberToEnableLowGraphicsMode = 0;
    setFactoryFlag("failTables", true);
    EXPECT_FALSE(manager->createTableForm(table(9, 'V'), 0, false, 255, false));
    EXPECT_FALSE(manager->createTableReplayForm(table(9, 'F'), 0, false, 1, false));
    ASSERT_EQ(app.alerts.size(), 2u);
    EXPECT_EQ(app.alerts[0].text, QStringLiteral("error-message.form-creation-error:createRummyTableForm"));
    EXPECT_EQ(app.alerts[0].caption, QStringLiteral("Velmora"));
    EXPECT_EQ(app.alerts[1].text, QStringLiteral("error-message.form-creation-error:createChineseTableReplayForm"));
    // Switched on before the attempt (no table open, threshold 0), off again after it failed.
    EXPECT_FALSE(app.lowGraphics);
    EXPECT_TRUE(app.models.empty());

    // Without a main form nothing is tried and nothing is shown.
    app.mainFormObject = nullptr;
    EXPECT_FALSE(manager->createTableForm(table(9), 0, false, 255, false));
    EXPECT_EQ(app.alerts.size(), 2u);
}

TEST_F(TableFormsTest, LowGraphicsFollowsTheNumberOfOpenTables)
{
    // Ten windows at most, low graphics from three: the fourth window switches it on (counted before
    // it registers); a second after one of the four closed it goes off.
    app.tables.maxTableDialogsNumber = 10;
    app.tables.maxTableDialogsNumberToEnableLowGraphicsMode = 3;
    for (std::uint64_t id = 1; id <= 3; ++id)
        openTable(id);
    EXPECT_FALSE(app.lowGraphics);
    openTable(4);
    EXPECT_TRUE(app.lowGraphics);
    manager->unregisterForm(manager->tableUniqueFormId(false, 2, false, 0));
    EXPECT_TRUE(app.lowGraphics);
    EXPECT_TRUE(waitUntil([&] { return !app.lowGraphics; }, 3000));

    // A threshold not below the maximum switches nothing.
    app.tables.maxTableDialogsNumberToEnableLowGraphicsMode = 10;
    for (std::uint64_t id = 5; id <= 10; ++id)
        openTable(id);
    EXPECT_FALSE(app.lowGraphics);
}

TEST_F(TableFormsTest, FreeSeatIsTheLowestSeatTheEntryDoesNotHold)
{
    struct Case {
        const char* name;
        std::vector<Poker::models::SeatedEntry> seated;
        int expected;
    };
    const Case cases[] = {
        {"seats 0, 1, 3 taken", {{0, 0}, {0, 1}, {0, 3}}, 2},
        {"all six taken", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, 255},
        {"nobody seated", {}, 0},
        {"records out of seat order", {{0, 3}, {0, 0}, {0, 1}}, 2},
        {"other entries' seats do not count", {{1, 0}, {0, 1}}, 0},
    };
    Poker::CTableInfo record = table(31);
    record.maxPlayers = 6;
    app.storedTables[31] = record;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.seats[31] = c.seated;
        EXPECT_EQ(manager->findFreeSeatIndex(31, 0), c.expected);
    }
    EXPECT_EQ(manager->findFreeSeatIndex(32, 0), 255);
}

TEST_F(TableFormsTest, ShowRequestsSitDownAtAnOpenFormOrAskTheApplication)
{
    Poker::CTableInfo cash = table(40);
    cash.maxPlayers = 6;
    app.storedTables[40] = cash;
    app.storedTables[41] = table(41, 'H', 0, 8);
    // No window open: the application opens one, with the free seat.
    EXPECT_TRUE(manager->requestShowTableFormByTableId(40, 0, true, nullptr));
    ASSERT_EQ(app.dialogRequests.size(), 1u);
    EXPECT_EQ(app.dialogRequests[0].seat, 0);
    // A tournament table never takes a seat this way.
    EXPECT_TRUE(manager->requestShowTableFormByTableId(41, 0, true, nullptr));
    EXPECT_EQ(app.dialogRequests.back().seat, 255);
    // With the window open the player sits down through its model, unless already seated.
    ASSERT_TRUE(manager->createTableForm(cash, 0, false, 255, false));
    auto* model = tableModelOf(manager->findTableForm(cash, 0, false, false));
    EXPECT_TRUE(manager->requestShowTableFormByTableId(40, 0, true, nullptr));
    EXPECT_EQ(model->sitDownRequests, std::vector<int>{0});
    model->clientSeat = 4;
    EXPECT_FALSE(manager->requestShowTableFormByTableId(40, 0, true, nullptr));
    EXPECT_EQ(model->sitDownRequests.size(), 1u);
    EXPECT_EQ(app.dialogRequests.size(), 2u);
    EXPECT_TRUE(manager->hasSeatAtAnyTable());
    EXPECT_FALSE(manager->requestShowTableFormByTableId(99, 0, false, nullptr));
}

TEST_F(TableFormsTest, AnOpenReplayFormTakesTheNextHand)
{
    const Poker::CTableInfo record = table(77, 'H', CTableFlagsMixin::kFastFold);
    app.storedTables[77] = record;
    app.storedGames = {{500, 2}, {501, 2}};
    ASSERT_TRUE(manager->requestShowTableReplayFormByTableId(77, 2, 500));
    QObject* form = manager->findForm(QStringLiteral("tableForm-77-2-1-1"));
    ASSERT_TRUE(form);
    auto* model = tableModelOf(form);
    EXPECT_EQ(model->replaying, 500u);
    // A stored hand replaces the current one; a hand not yet stored is asked for; no new form.
    EXPECT_TRUE(manager->requestShowTableReplayFormByTableId(77, 2, 501));
    EXPECT_EQ(model->replaying, 501u);
    EXPECT_EQ(app.replayStops, 1);
    EXPECT_TRUE(manager->requestShowTableReplayFormByTableId(77, 2, 502));
    EXPECT_EQ(app.requestedReplays, std::vector<std::uint64_t>{502});
    EXPECT_EQ(factoryCalls(), QStringList{QStringLiteral("createClassicTableReplayForm")});
    // Without an open form: hand 0 is refused, an unknown hand is asked for.
    EXPECT_FALSE(manager->requestShowTableReplayFormByTableId(77, 0, 0));
    EXPECT_TRUE(manager->requestShowTableReplayFormByTableId(77, 0, 777));
    EXPECT_EQ(app.requestedReplays.back(), 777u);
}

TEST_F(TableFormsTest, ATournamentTableFormMovesToItsNewTableKeepingItsPlace)
{
    QObject* first = openTable(1);
    QObject* moved = openTable(2);
    QObject* last = openTable(3);
    auto* oldModel = tableModelOf(moved);
    const Poker::CTableInfo newTable = table(20, 'H', 0, 8);
    ASSERT_TRUE(manager->moveTournamentTableForm(moved, newTable, 0, false));
    EXPECT_EQ(manager->findForm(QStringLiteral("tableForm-20-0-0-0")), moved);
    EXPECT_FALSE(manager->findForm(QStringLiteral("tableForm-2-0-0-0")));
    EXPECT_EQ(moved->property("uniqueFormId").toString(), QStringLiteral("tableForm-20-0-0-0"));
    EXPECT_EQ(manager->openedTablesList(), (QList<QObject*>{first, moved, last}));
    auto* newModel = tableModelOf(moved);
    ASSERT_TRUE(newModel);
    EXPECT_NE(newModel, oldModel);
    EXPECT_EQ(newModel->tableId, 20u);
    // A form the registry does not know is not moved.
    QObject stranger;
    EXPECT_FALSE(manager->moveTournamentTableForm(&stranger, newTable, 0, false));
}

TEST_F(TableFormsTest, CloseAllTableFormsAsksNewestFirstAndForgetsThem)
{
    QObject* first = openTable(1);
    QObject* second = openTable(2);
    manager->closeAllTableForms(false);
    // alwaysConfirmClosingApp is off: every window closes at once (-1).
    EXPECT_EQ(first->property("closedWith").toInt(), -1);
    EXPECT_EQ(second->property("closedWith").toInt(), -1);
    EXPECT_TRUE(manager->openedTablesList().isEmpty());

    app.forms.alwaysConfirmClosingApp = true;
    QObject* third = openTable(3);
    manager->closeAllTableForms(false);
    EXPECT_EQ(third->property("closedWith").toInt(), 0);
}

TEST_F(TableFormsTest, SitOutRequestsReachEveryLiveTable)
{
    EXPECT_FALSE(manager->isSitOutNextHandAtAnyTableAllowed());
    QObject* first = openTable(1);
    QObject* second = openTable(2);
    EXPECT_TRUE(manager->isSitOutNextBBAtAnyTableAllowed());
    manager->sitOutNextBBOnAllTables();
    EXPECT_TRUE(tableModelOf(first)->sitOutNextBigBlind);
    EXPECT_TRUE(tableModelOf(second)->sitOutNextBigBlind);
    EXPECT_FALSE(tableModelOf(second)->sitOutNextHand);
}

TEST_F(TableFormsTest, PlayNowUsesTheRememberedPasswordOrAsksForOne)
{
    FakeTableInfo locked;
    locked.record = table(60, 'H', CTableFlagsMixin::kProtected);
    manager->requestShowPlayNowTableForm(&locked, 1, 0, QString());
    EXPECT_EQ(app.passwordRequests, std::vector<std::uint64_t>{60});
    EXPECT_TRUE(app.joins.empty());
    app.rememberedPassword = QStringLiteral("remembered");
    manager->requestShowPlayNowTableForm(&locked, 1, 0, QString());
    manager->requestShowPlayNowTableForm(&locked, 1, 0, QStringLiteral("typed"));
    ASSERT_EQ(app.joins.size(), 2u);
    EXPECT_EQ(app.joins[0].second, QStringLiteral("remembered"));
    EXPECT_EQ(app.joins[1].second, QStringLiteral("typed"));
    // Anything but a table info model does nothing.
    QObject notAModel;
    manager->requestShowPlayNowTableForm(&notAModel, 0, 0, QString());
    EXPECT_EQ(app.joins.size(), 2u);
    EXPECT_FALSE(manager->requestShowTableForm(&notAModel, 0, true));
}

TEST_F(TableFormsTest, AReceivedReplayOpensTheReplayFormOfItsTable)
{
    app.storedTables[77] = table(77);
    app.storedGames = {{600, 1}};
    Poker::cdm::CNotification received(89);
    received.setTag("77");
    received.setParam("objectId", "600");
    manager->onGameReplayReceived(received);
    // The entry is the one that played the hand.
    const auto* model = tableModelOf(manager->findForm(QStringLiteral("tableForm-77-1-0-1")));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->replaying, 600u);
    // A hand or a table the stores do not hold opens nothing.
    received.setParam("objectId", "601");
    manager->onGameReplayReceived(received);
    received.setTag("78");
    received.setParam("objectId", "600");
    manager->onGameReplayReceived(received);
    EXPECT_EQ(factoryCalls().size(), 1);
}

TEST_F(TableFormsTest, TheLayoutManagerIsMadeOnceAndBelongsToTheManager)
{
    QObject* layouts = manager->tableFormsLayoutManager();
    ASSERT_TRUE(qobject_cast<Poker::ui::CTableFormsLayoutManager*>(layouts));
    EXPECT_EQ(manager->tableFormsLayoutManager(), layouts);
    EXPECT_EQ(layouts->parent(), manager.get());
}

TEST_F(TableFormsTest, TheFlowsNameTablesByIdAndCountSeatedCashTables)
{
    using Poker::cc::FlowTable;
    Poker::models::CFormsManagerFlowsLink link(*manager);
    FlowTable ordinary;
    ordinary.id = 1;
    FlowTable rapid;
    rapid.id = 2;
    rapid.flags = FlowTable::kFastFold;
    FlowTable tournament;
    tournament.id = 3;
    tournament.tournamentId = 9;
    for (const FlowTable& flowTable : {ordinary, rapid, tournament})
        ASSERT_TRUE(link.createTableForm(flowTable, 0, false, 255, false));
    // A real table form learns its tournament from its model.
    manager->findForm(QStringLiteral("tableForm-3-0-0-0"))->setProperty("tournamentId", 9);
    EXPECT_EQ(link.openTableFormsCount(), 2);
    // The tournament's window of an entry, at the named table or at any.
    QObject* tournamentWindow = manager->findForm(QStringLiteral("tableForm-3-0-0-0"));
    EXPECT_EQ(link.tournamentTableForm(9, 0, 3), tournamentWindow);
    EXPECT_EQ(link.tournamentTableForm(9, 0, 0), tournamentWindow);
    EXPECT_EQ(link.tournamentTableForm(9, 0, 1), nullptr);
    EXPECT_EQ(link.tournamentTableForm(9, 1, 0), nullptr);
    EXPECT_EQ(link.tournamentTableForm(8, 0, 0), nullptr);
    tableModelOf(manager->findForm(QStringLiteral("tableForm-1-0-0-0")))->clientSeat = 3;
    tableModelOf(manager->findForm(QStringLiteral("tableForm-2-0-1-0")))->clientSeat = 0;
    tableModelOf(manager->findForm(QStringLiteral("tableForm-3-0-0-0")))->clientSeat = 1;
    const Poker::cc::SeatCounts seated = link.seatedCashTables();
    EXPECT_EQ(seated.ordinary, 1);
    EXPECT_EQ(seated.rapid, 1);
    EXPECT_EQ(seated.total, 2);
    // The tournament's window moves to the player's new table under that table's id.
    FlowTable next = tournament;
    next.id = 4;
    EXPECT_TRUE(link.reassignTableForm(QStringLiteral("tableForm-3-0-0-0"), next, 0));
    EXPECT_TRUE(link.hasForm(QStringLiteral("tableForm-4-0-0-0")));
    EXPECT_FALSE(link.hasForm(QStringLiteral("tableForm-3-0-0-0")));
}

class QuickSeating : public TableFormsTest {
protected:
    void SetUp() override
    {
        TableFormsTest::SetUp();
        // 50 big blinds of 2 make 100.
        app.tables.quickSeatingEnabled = true;
        app.tables.quickSeatingAmountInBb = 50;
        app.minBuyIn = 80;
        info.record = table(70, 'H', CTableFlagsMixin::kFastFold);
        app.storedTables[70] = info.record;
        app.buyInFactory = [this] {
            buyIn = new FakeBuyIn;
            buyIn->initialized = initializedAtOnce;
            buyIn->accepts = accepts;
            return buyIn.data();
        };
    }

    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    FakeTableInfo info;
    QPointer<FakeBuyIn> buyIn;
    bool initializedAtOnce = true;
    bool accepts = true;
};

TEST_F(QuickSeating, BuysInForTheConfiguredAmountWithoutAForm)
{
    EXPECT_FALSE(manager->requestShowTableForm(&info, 2, false));
    ASSERT_TRUE(buyIn);
    // For the entry asked for.
    EXPECT_EQ(app.buyInEntries, std::vector<unsigned>{2});
    EXPECT_EQ(buyIn->buyIn, 100);
    EXPECT_EQ(buyIn->passwords, QStringList{QString()});
    // Bought: the model (with the table info model it carries) is let go.
    flushDeletes();
    EXPECT_FALSE(buyIn);
    EXPECT_EQ(app.liveCreated(), 0);
}

TEST_F(QuickSeating, WaitsForTheModelToBeReady)
{
    initializedAtOnce = false;
    manager->requestShowTableForm(&info, 0, false);
    ASSERT_TRUE(buyIn);
    EXPECT_TRUE(buyIn->passwords.isEmpty());
    buyIn->initialized = true;
    emit buyIn->initializedChanged();
    // Applied on the next turn of the event loop, not inside the signal.
    EXPECT_TRUE(buyIn->passwords.isEmpty());
    EXPECT_TRUE(waitUntil([&] { return !buyIn || !buyIn->passwords.isEmpty(); }, 2000));
    flushDeletes();
    EXPECT_EQ(app.liveCreated(), 0);
}

TEST_F(QuickSeating, FallsBackToTheBuyInFormAndLeavesNothingBehind)
{
    // Refused by the server side, or an amount below the minimum: the buy-in form, which this factory
    // cannot make; the models are not left without an owner.
    accepts = false;
    manager->requestShowTableForm(&info, 0, false);
    ASSERT_TRUE(buyIn);
    EXPECT_EQ(buyIn->passwords.size(), 1);
    flushDeletes();
    EXPECT_EQ(app.liveCreated(), 0);

    app.minBuyIn = 101;
    manager->requestShowTableForm(&info, 0, false);
    flushDeletes();
    EXPECT_EQ(app.created.size(), 4u);
    EXPECT_EQ(app.liveCreated(), 0);
    EXPECT_EQ(app.alerts.back().text, QStringLiteral("error-message.form-creation-error:TableBuyIn"));
}

} // namespace

} // namespace tableforms

#include "TableFormsTests.moc"
