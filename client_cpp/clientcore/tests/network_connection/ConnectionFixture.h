#pragma once

#include "../network/TestHttpServer.h"
#include "../services_settings/SettingsFixture.h"
#include "../services_events/EventLoop.h"
#include "../services_events/TestDataModel.h"

#include "base/system/CCrashReportMessage.h"
#include "base/tests/TempFolder.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/network/CCoreAppConnectionManager.h"
#include "clientcore/network/CCoreAppProxyFactory.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/services/timers/CTimerRecord.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"
#include "clientcore/services/settings/CCipherSecrets.h"
#include "cdm/notifications/NotificationType.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/config/CLocalConnectionSettings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Poker::cc::test {

// The connection manager with its connects and endpoint resets recorded before they reach the
// data model.
class RecordingConnectionManager : public CCoreAppConnectionManager {
public:
    using CCoreAppConnectionManager::CCoreAppConnectionManager;

    std::vector<CHttpEndpoint> connects;
    int resets = 0;

protected:
    void connectToLobby(const CHttpEndpoint& endpoint) override
    {
        connects.push_back(endpoint);
        CCoreAppConnectionManager::connectToLobby(endpoint);
    }
    void resetLobbyEndpoint() override
    {
        ++resets;
        CCoreAppConnectionManager::resetLobbyEndpoint();
    }
};

// A connection manager over a paused pump, a data model without a worker thread, a fresh per-user
// store and a content folder whose "Client.ini" each test writes. The loopback server doubles as
// the HTTP proxy that carries the pings to made-up lobby hosts.
class ConnectionFixture : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        const std::string base = m_folder.path() + "/";
        CCoreSimpleAppManager::setFolders({(base + "app/").c_str(), (base + "data/").c_str(), (base + "logs/").c_str()});
        std::filesystem::create_directories(base + "data/content");
        CLocalConnectionSettings::instance().enableSimpleSocket = true; // pings over http through the proxy
        vex::base::system::CCrashReportSink::setEnabled(true);
        vex::base::system::CCrashReportSink::clear();
        client.setReachabilitySource([] { return int(CNetworkClient::Online); });
    }
    void TearDown() override
    {
        manager.reset();
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        CLocalConnectionSettings::instance().enableSimpleSocket = false;
        SettingsFixture::TearDown();
    }

    void writeClientIni(const std::string& text)
    {
        std::ofstream(m_folder.path() + "/data/content/Client.ini") << "[Connection]\n" << text;
    }
    void useServerAsProxy() { QNetworkProxy::setApplicationProxy(serverProxy()); }
    QNetworkProxy serverProxy() const
    {
        return QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", quint16(QUrl(server.url("/")).port()));
    }
    RecordingConnectionManager& make(CConnectionConfig config = {})
    {
        manager = std::make_unique<RecordingConnectionManager>(&model, &pump, &client, std::move(config));
        return *manager;
    }
    // What the manager asked of the data model so far (none before the first `make`).
    const std::vector<CHttpEndpoint>& connects() const { return manager->connects; }
    int resets() const { return manager ? manager->resets : 0; }
    // Makes `host` the endpoint the next start restores (as a previous run would have saved it).
    void rememberCurrent(const std::vector<CHttpEndpoint>& endpoints, std::size_t index)
    {
        CCoreAppServerFrontendAddressesManager saved;
        saved.setAddresses(endpoints);
        saved.setCurrentAddress(endpoints[index]);
        saved.saveCurrentAddress("InfoData2");
    }
    void notify(int type, const char* address, std::int64_t firstDisconnect = 0)
    {
        cdm::CNotification n(type, "lobby");
        n.setParam("address", address);
        n.setParamInt("firstDisconnect", firstDisconnect);
        manager->handleNotification(&n);
    }
    std::vector<std::string> posted()
    {
        std::vector<std::string> out;
        while (auto n = model.notifications().takeFront())
            out.push_back(std::to_string(n->type()) + ":" + n->tag().toStdString());
        return out;
    }
    static bool reported(const std::string& text)
    {
        for (const auto& event : vex::base::system::CCrashReportSink::events())
            for (const auto& [key, value] : event.extras)
                if (key == "text" && value == text.c_str())
                    return true;
        return false;
    }
    bool waitForConnects(std::size_t n)
    {
        return runEventsUntil([&] { return manager && manager->connects.size() >= n; }, 10000);
    }

    TestHttpServer server;
    cdm::CClientDataModel model{CMessageFactory::instance(), manualPasses()};
    CNotificationPumpBase pump{&model, false};
    CNetworkClient client;
    std::unique_ptr<RecordingConnectionManager> manager;
};

} // namespace Poker::cc::test
