#include "CoreTestManager.h"

#include "CTestServer.h"

#include "cdm/engine/CClientDataModel.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Poker::cc::test {
namespace {

using vex::base::CStringUtf8;

// The core manager logged in as alice (player 1001) at a test server that runs `steps` after the
// login: the options the manager sends and the server's answers to them.
class OptionRoundTripTest : public ::testing::Test {
protected:
    OptionRoundTripTest()
    {
        prepareManagerFolders(manager, m_folder.path());
        CSettingsStore().qsettings().clear();
    }
    ~OptionRoundTripTest() override
    {
        manager.stopApp();
        CLocalConnectionSettings::instance().enableSimpleSocket = false;
    }

    void logInWith(const char* steps)
    {
        velmora::testserver::CServerOptions options;
        options.script = QJsonDocument::fromJson(QByteArray(R"({"session": {}, "steps": [{"handshake": true}, {"await": "loggedIn"}, )") + steps + "]}").object();
        ASSERT_FALSE(options.script.isEmpty());
        const std::uint16_t port = server.start(options);
        ASSERT_TRUE(manager.startApp(false, false, {}));
        manager.login("alice", "alice-pass", manager.requester());
        manager.startConnecting(CHttpEndpoint("127.0.0.1", port, "", "", false, false, false));
        ASSERT_TRUE(runEventsUntil([&] { return manager.dataModel()->session().isLoggedIn(); }, 10000));
    }
    // Waits until the script ran to its end and the manager saw the last answer.
    void finish(const std::function<bool()>& done)
    {
        EXPECT_TRUE(runEventsUntil(done, 10000));
        EXPECT_TRUE(server.failures().isEmpty()) << server.failures().join("\n").toStdString();
    }

    int optionQueries() const
    {
        int count = 0;
        for (const auto& frame : server.frames())
            count += frame.direction == 'C' && frame.typeName == "CustomOptionsQuery";
        return count;
    }

    QTemporaryDir m_folder;
    velmora::testserver::CTestServer server;
    CoreTestManager manager;
};

// Login: the local auto-rebuy switch goes to the server; once the server confirms the save the
// local copy is gone. Then the server's options arrive and are applied without being sent back.
TEST_F(OptionRoundTripTest, LocalValuesMigrateAndTheServersOptionsApply)
{
    manager.setCrashDetected(true);
    CSettingsStore().setBool("PlayerSpecificOptions/1001/AutoRebuyEnabled", true);
    CSettingsStore().setBool("PlayerSpecificOptions/1001/QuickSeatingEnabled", true); // stays local
    logInWith(R"(
        {"expect": "CustomOptionsQuery", "skipOthers": true, "fields": {"playerId": 1001, "operation": 73,
                                                    "optionsList": [{"key": "AutoRebuyEnabled", "value": "1"}]}},
        {"reply": "Result", "fields": {"resultCode": 0}},
        {"expect": "CustomOptionsQuery", "skipOthers": true, "fields": {"operation": 71}},
        {"reply": "CustomOptionsList", "fields": {"optionsList": [
            {"key": "RunItTwice", "value": "1"}, {"key": "FavoriteTable", "value": "3;12"},
            {"key": "HideLoginMessage", "value": "1"},
            {"key": "player_note_1002", "value": "<note id=\"1002\" nick=\"bob\" note=\"folds a lot\"/>"}]}})");
    finish([&] { return manager.isFavoriteTable(12) && manager.crashReports == 1; });

    EXPECT_TRUE(manager.runItTwice());
    EXPECT_FALSE(manager.serverOptions().showLoginMessage());
    ASSERT_NE(manager.playerNotes().find(1002), nullptr);
    EXPECT_EQ(manager.playerNotes().find(1002)->note(), CStringUtf8("folds a lot"));
    EXPECT_TRUE(manager.autoRebuyEnabled());
    EXPECT_TRUE(manager.quickSeatingEnabled());
    CSettingsStore settings;
    EXPECT_FALSE(settings.contains("PlayerSpecificOptions/1001/AutoRebuyEnabled"));
    EXPECT_TRUE(settings.contains("PlayerSpecificOptions/1001/QuickSeatingEnabled"));
    EXPECT_EQ(manager.crashReports, 1); // reported once with the session's first account data
    EXPECT_FALSE(manager.crashDetected());
}

// A refused save keeps the local copy for the next login; the player's later changes go out as
// saves of their own.
TEST_F(OptionRoundTripTest, RefusedSavesKeepTheLocalCopyAndChangesAreSaved)
{
    CSettingsStore().setBool("PlayerSpecificOptions/1001/AutoRebuyEnabled", true);
    logInWith(R"(
        {"expect": "CustomOptionsQuery", "skipOthers": true, "fields": {"operation": 73}},
        {"reply": "Result", "fields": {"resultCode": 3}},
        {"expect": "CustomOptionsQuery", "skipOthers": true, "fields": {"operation": 71}},
        {"reply": "CustomOptionsList"},
        {"expect": "CustomOptionsQuery", "skipOthers": true, "fields": {"operation": 73,
                                                    "optionsList": [{"key": "FavoriteTable", "value": "7"}]}},
        {"reply": "Result", "fields": {"resultCode": 0}},
        {"expect": "CustomOptionsQuery", "skipOthers": true, "fields": {"operation": 82,
                                                    "optionsList": [{"key": "player_avatar_backlight_1002", "value": ""}]}})");
    ASSERT_TRUE(runEventsUntil([&] { return optionQueries() == 2; }, 10000));
    runEventsFor(200); // the answers reach the manager
    manager.addFavoriteTable(7);
    manager.removeAvatarBacklightColor(1002);
    finish([&] { return optionQueries() == 4; });
    runEventsFor(200);
    EXPECT_TRUE(CSettingsStore().contains("PlayerSpecificOptions/1001/AutoRebuyEnabled"));
}

} // namespace
} // namespace Poker::cc::test
