#include "SessionDurationTests.h"

#include "TestAppManager.h"

#include "appmanager/CQmlSessionDurationHost.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "clientcore/services/notifications/IQueuedNotificationSink.h"
#include "clientcore/webapi/CSessionDurationManagerImpl.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>
#include <vector>

using namespace Poker::cc;
using namespace Poker::cc::test;

namespace {

constexpr int kOptionsQuery = PlayerOptionQuery::kType;

struct LoggedIn : ManagerWithForms {
    LoggedIn()
    {
        model().session().setLogin("ann");
        model().session().markLoggedIn(*Poker::cdm::CLoginAcceptance::fromResult(2, "7"));
    }
    std::vector<std::shared_ptr<Poker::CMessage>> optionQueries() const
    {
        std::vector<std::shared_ptr<Poker::CMessage>> list;
        manager.dataModel()->getPendingRequests(kOptionsQuery, list);
        return list;
    }
    bool hasOptionQuery(std::int64_t id) const
    {
        for (const auto& message : optionQueries())
            if (static_cast<std::int64_t>(message->id()) == id)
                return true;
        return false;
    }

};

} // namespace

void SessionDurationTest::managerWorksThroughTheApplication()
{
    LoggedIn f;
    f.manager.createSessionDurationManager();
    auto* sessions = dynamic_cast<CSessionDurationManagerImpl*>(f.manager.sessionDurationManager());
    QVERIFY(sessions);
    // Its limit change goes out as an options query of the manager's data model, named by the
    // handle the change returns.
    const SessionDurationChangeResult result = sessions->requestChangeMaxSessionSeconds(1800);
    QCOMPARE(result.code, 0);
    QVERIFY(result.handle && f.hasOptionQuery(*result.handle));
    QCOMPARE(sessions->maxSessionSeconds(), 1800);
}

void SessionDurationTest::hostReachesModelAndForms()
{
    LoggedIn f;
    CQmlSessionDurationHost host(f.manager);
    QVERIFY(host.isAuthorized());
    QCOMPARE(host.loginName(), std::string("ann"));
    QCOMPARE(static_cast<const void*>(host.applicationSink()), f.manager.requester());

    // Options: one query each, the save named by the handle it returns.
    const std::int64_t handle = host.savePlayerOptions({{"MaxSessionSeconds", "3600"}}, host.applicationSink());
    host.deletePlayerOptions({"SessionSeconds"}, host.applicationSink());
    host.setPlayerOption("SessionSeconds", 42);
    QCOMPARE(f.optionQueries().size(), std::size_t(3));
    QVERIFY(f.hasOptionQuery(handle));

    // Table windows as their ids name them; closing one is forced and by its id.
    using W = IFormsManager::TableWindowRef;
    f.forms.tableWindows = {W{5, 0, "tableForm-5-0-0-0"}, W{6, 1, "tableForm-6-1-1-0"}};
    const auto windows = host.openTableWindows();
    QCOMPARE(windows.size(), std::size_t(2));
    QCOMPARE(windows[1].tableId, std::uint64_t(6));
    QCOMPARE(windows[1].entryIndex, 1);
    QCOMPARE(windows[1].formId, std::string("tableForm-6-1-1-0"));
    host.closeTableWindow(windows[1]);
    QCOMPARE(f.log, (CallLog{"form.close tableForm-6-1-1-0 force=1"}));
    QCOMPARE(f.forms.tableWindows.size(), std::size_t(1));

    // A table without recorded games has no state to judge it by.
    QVERIFY(!host.newestGameState(5, 0));

    // The logout forgets the session's credentials.
    host.logout(host.applicationSink());
    QVERIFY(f.model().session().login().empty());

    // Without a forms manager there is nothing open.
    f.manager.setFormsManager(nullptr);
    QVERIFY(host.openTableWindows().empty());
}

void SessionDurationTest::autoLogoutMessageGoesToTheMainForm()
{
    LoggedIn f;
    CQmlSessionDurationHost host(f.manager);
    QVERIFY(!host.showAutoLogoutMessage(3600, "ann")); // no main form

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
Item {
    property var shown: []
    function showResponsibleGamingAutoLogoutInfoMessage(maxAllowedSessionSeconds, nick) {
        shown.push([maxAllowedSessionSeconds, nick])
    }
}
)",
                      QUrl());
    std::unique_ptr<QQuickItem> form(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(form, qPrintable(component.errorString()));
    f.manager.setMainForm(form.get());
    QVERIFY(host.showAutoLogoutMessage(3600, "ann"));
    const QVariantList shown = form->property("shown").toList();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].toList(), (QVariantList{3600, QStringLiteral("ann")}));
    f.manager.setMainForm(nullptr);
}

void SessionDurationTest::logoutRecordsTheSessionTimeFirst()
{
    // The count is kept only where both the configuration and the server use responsible gaming.
    struct Row {
        const char* name;
        bool configured;
        bool serverEnabled;
        bool kept;
    };
    const Row rows[] = {
        {"both on", true, true, true},
        {"configuration off", false, true, false},
        {"server off", true, false, false},
    };
    for (const Row& row : rows) {
        LoggedIn f;
        f.manager.configuration().useResponsibleGaming = row.configured;
        f.model().miniConfig().m_enablePlayerResponsibleGaming = row.serverEnabled;
        f.manager.createSessionDurationManager();
        f.manager.sessionDurationManager()->start();
        const std::size_t before = f.optionQueries().size();
        QVERIFY2(f.manager.performLogout(false), row.name);
        QVERIFY2(f.model().session().login().empty(), row.name);
        QVERIFY2((f.optionQueries().size() > before) == row.kept, row.name);
    }
}
