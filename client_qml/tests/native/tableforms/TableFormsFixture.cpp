#include "TableFormsFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlContext>

namespace tableforms {

namespace {

// Every form is an item that records what is done to it; lobbies register themselves as the real
// window does. The flags make the factory fail or decline.
const char kFactory[] = R"(
import QtQuick
Item {
    id: factory
    property var calls: []
    property bool failTables: false
    property bool failLobby: false
    property bool declineResult: false
    Component {
        id: form
        Item {
            property string uniqueFormId
            property bool isTable: false
            property bool isPokerTable: false
            property bool isRealTable: false
            property var tournamentId: 0
            property bool registersItself: false
            property var model: null
            property var tournamentModel: null
            property var tournamentInfo: null
            property var players: null
            property int shown: 0
            property var closedWith: undefined
            property var slotMachine: null
            function showForm() { shown += 1 }
            function showSpinAndGoSlotMachine(prize, prizes) { slotMachine = [prize, prizes] }
            function closeForm(result) { closedWith = result }
            Component.onCompleted: if (registersItself) pokerFormsManager.registerForm(uniqueFormId, this)
        }
    }
    function note(name) { calls.push(name) }
    function table(name, real) {
        note(name)
        return failTables ? null : form.createObject(factory, {isTable: true, isPokerTable: true, isRealTable: real})
    }
    function createClassicTableForm() { return table("createClassicTableForm", true) }
    function createRummyTableForm() { return table("createRummyTableForm", true) }
    function createChineseTableForm() { return table("createChineseTableForm", true) }
    function createClassicTableReplayForm() { return table("createClassicTableReplayForm", false) }
    function createRummyTableReplayForm() { return table("createRummyTableReplayForm", false) }
    function createChineseTableReplayForm() { return table("createChineseTableReplayForm", false) }
    function createTournamentLobbyForm(parent, properties) {
        note("createTournamentLobbyForm")
        if (failLobby)
            return null
        return form.createObject(factory, {tournamentId: properties.tournamentId,
                                           uniqueFormId: properties.uniqueFormId, registersItself: true})
    }
    function createTournamentRegistrationModelWrapper(parent, properties, ticket) {
        note("createTournamentRegistrationModelWrapper")
        return failLobby ? null : form.createObject(factory, {model: properties.model})
    }
    function createTournamentReEntryInvitation(parent, properties) {
        note("createTournamentReEntryInvitation:" + properties.messageText)
    }
    function createTournamentPlayingResultForm(owner, properties, tournamentId) {
        note("createTournamentPlayingResultForm:" + tournamentId)
        return declineResult ? null : form.createObject(factory, {})
    }
    function createPlayersShareTournamentPrizeNotification(tournamentId, parent) {
        note("createPlayersShareTournamentPrizeNotification")
        return form.createObject(factory, {})
    }
}
)";

} // namespace

bool waitUntil(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

void TableFormsTest::SetUp()
{
    manager = std::make_unique<Poker::models::CPokerFormsManager>();
    manager->setHost(&app);
    manager->setTableFormsHost(&app);
    app.tables.useAutoAlignmentForNewTables = false;
    engine.rootContext()->setContextProperty(QStringLiteral("pokerFormsManager"), manager.get());
    QQmlComponent component(&engine);
    component.setData(kFactory, QUrl::fromLocalFile(QStringLiteral("/tableforms/Factory.qml")));
    factory.reset(component.create());
    ASSERT_TRUE(factory) << component.status() << component.errorString().toStdString();
    app.mainFormObject = factory.get();
}

void TableFormsTest::TearDown()
{
    factory.reset();
    manager.reset();
    // Models the QML engine owns would be collected by it; no engine runs a collection here.
    for (const QPointer<FakeTableModel>& model : app.models)
        delete model.data();
}

QStringList TableFormsTest::factoryCalls() const
{
    return factory->property("calls").toStringList();
}

void TableFormsTest::setFactoryFlag(const char* name, bool value)
{
    factory->setProperty(name, value);
}

QObject* TableFormsTest::openTable(std::uint64_t tableId)
{
    const Poker::CTableInfo record = table(tableId);
    EXPECT_TRUE(manager->createTableForm(record, 0, false, 255, false));
    return manager->findTableForm(record, 0, false, false);
}

} // namespace tableforms
