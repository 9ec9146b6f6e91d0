// The analytics and user tracking clients of the core manager: made with the client
// configuration when switched on, told of failures and the exit, emptied at the stop.
#include "CoreTestManager.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "cdm/notifications/NotificationType.h"
#include "cdm/stores/CSessionStore.h"
#include "clientcore/webapi/CGoogleAnalytics.h"
#include "clientcore/webapi/CWebEngage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Poker::cc::test {
namespace {

std::vector<std::string> eventNames(const CJsonEventQueue& queue)
{
    std::vector<std::string> names;
    for (const auto& document : queue.documents())
        names.push_back(QJsonDocument::fromJson(QByteArray(document.data(), qsizetype(document.size())))
                            .object()
                            .value("eventName")
                            .toString()
                            .toStdString());
    return names;
}

TEST(CoreTracking, ClientsComeWithTheConfigurationAndSendTheirEventsAtTheStop)
{
    for (const bool switchedOn : {false, true}) {
        SCOPED_TRACE(switchedOn);
        QTemporaryDir folder;
        CoreTestManager manager;
        prepareManagerFolders(manager, folder.path());
        manager.configuration().useGoogleAnalytics = manager.configuration().useWebengage = switchedOn;
        // A closed port of this machine: what is posted goes nowhere.
        manager.configuration().trackingEventsUrl = "http://127.0.0.1:9/events";
        manager.configuration().trackingAuthKey = "KEY";
        manager.setInstallationKind(2);
        ASSERT_TRUE(manager.startApp(false, false, {}));
        EXPECT_EQ(manager.userTracking(), nullptr) << "nothing before the client configuration";
        cdm::postNotification(manager.dataModel()->notifications(), cdm::ntClientConfigured);
        runEventsFor(200);
        if (!switchedOn) {
            EXPECT_EQ(manager.analytics(), nullptr);
            EXPECT_EQ(manager.userTracking(), nullptr);
            manager.stopApp();
            continue;
        }
        ASSERT_NE(manager.analytics(), nullptr);
        ASSERT_NE(manager.userTracking(), nullptr);
        manager.trackApplicationFailure("Seat taken"); // nobody logged in: not tracked
        manager.dataModel()->session().markLoggedIn(*cdm::CLoginAcceptance::fromResult(2, "7"));
        manager.trackApplicationFailure("Game server disconnected");
        EXPECT_EQ(eventNames(manager.userTracking()->queue()),
                  (std::vector<std::string>{"App Start", "App_Install_Update", "Application_Failure"}));
        manager.stopApp();
        EXPECT_EQ(manager.userTracking()->queue().size(), 0u) << "the exit event and the rest were posted";
        const auto& steps = manager.lifecycleSteps();
        EXPECT_NE(std::find(steps.begin(), steps.end(), vex::base::CStringUtf8("tracking events sent")), steps.end());
    }
}

} // namespace
} // namespace Poker::cc::test
