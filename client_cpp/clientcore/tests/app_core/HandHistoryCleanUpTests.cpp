// After a login the core manager deletes the player's hand-history files older than the days kept.
#include "CoreTestManager.h"

#include "CTestServer.h"

#include "cdm/engine/CClientDataModel.h"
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

TEST(CoreHandHistoryCleanUp, ALoginDeletesThePlayersOldFilesWhileSavingIsOn)
{
    CLocalConnectionSettings::instance().enableSimpleSocket = true;
    // With the clock at 2026-04-01 and 30 days kept, a file of 2026-03-01 is 31 days old.
    const char* const old = "HH20260301 Sunset 6 (#48211) - 0.50-1 - Real Money No Limit Hold_em.txt";
    const char* const kept[] = {"HH20260302 Sunset 6 (#48211) - 0.50-1 - Real Money No Limit Hold_em.txt",
                                "HH20260301.txt", "notes.txt"};
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "saving" : "not saving");
        QTemporaryDir folder;
        const CStringUtf8 root(folder.path().toUtf8().constData());
        CCoreSimpleAppManager::setFolders({root + "/app/", root + "/data/", root + "/logs/"});
        const QString playerFolder = folder.path() + "/hands/alice/";
        QDir().mkpath(playerFolder);
        for (const char* name : {old, kept[0], kept[1], kept[2]})
            QFile(playerFolder + name).open(QIODevice::WriteOnly);

        CoreTestManager manager;
        manager.setInstanceGuard(std::make_unique<NoOtherInstance>());
        manager.setHandsHistoryOptions({save, root + "/hands", 30});
        manager.setUtcClock([] { return CStringUtf8("2026-04-01 00:00:00"); });
        velmora::testserver::CTestServer server;
        velmora::testserver::CServerOptions options;
        options.script = QJsonDocument::fromJson(R"({"session": {}})").object();
        const std::uint16_t port = server.start(options);
        manager.createDataModel();
        manager.startConnecting(CHttpEndpoint("127.0.0.1", port, "", "", false, false, false));
        manager.login("alice", "alice-pass", nullptr);
        ASSERT_TRUE(runEventsUntil([&] { return manager.dataModel()->session().isLoggedIn(); }, 10000));
        runEventsFor(300); // the login notification reaches the manager

        EXPECT_EQ(QFile::exists(playerFolder + old), !save);
        for (const char* name : kept)
            EXPECT_TRUE(QFile::exists(playerFolder + name)) << name;
    }
    CLocalConnectionSettings::instance().enableSimpleSocket = false;
}

} // namespace
} // namespace Poker::cc::test
