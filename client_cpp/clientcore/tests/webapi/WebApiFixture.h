#pragma once

#include "../network/TestHttpServer.h"
#include "../services_events/EventLoop.h"

#include "clientcore/network/CNetworkClient.h"
#include "clientcore/services/notifications/IAppManagerLink.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "clientcore/webapi/IWebServicesRequestorEvents.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <string>
#include <vector>

namespace Poker::cc::test {

inline std::string str(const vex::base::CStringUtf8& text) { return text.toStdString(); }

// Translations that show which key was asked and what went into "%1"; installed while it lives.
class Translations : public IAppManagerLink {
public:
    Translations() { IAppManagerLink::setInstance(this); }
    ~Translations() { IAppManagerLink::setInstance(nullptr); }
    void setBusyCursor(const void*, bool) override {}
    void showErrorAlertMessage(const std::string&, const std::string&) override {}
    void showInfoAlert(const std::string&, const std::string&) override {}
    void trackException(const std::string&, bool) override {}
    void trackApplicationFailure(const std::string&) override {}
    std::string translate(const std::string& key) override { return "<" + key + ":%1>"; }
};

// The application's side of a requestor, scripted by the test: configuration, decoration and
// what the requestor reports.
class FakeWebApiEnvironment : public IWebApiEnvironment {
public:
    vex::base::CStringUtf8 configuredUrl(const vex::base::CStringUtf8&) override { return configured; }
    std::vector<CWebApiEndpoint> endpointGroup(const vex::base::CStringUtf8&) override { return endpoints; }
    void setEndpointState(const vex::base::CStringUtf8&, const CWebApiEndpoint& endpoint) override
    {
        states.push_back(str(endpoint.url) + (endpoint.available ? " up" : " down"));
    }
    vex::base::CStringUtf8 clientId() override { return clientIdText; }
    vex::base::CStringUtf8 decorateUrl(const vex::base::CStringUtf8& url) override
    {
        vex::base::CStringUtf8 out = url;
        return out.append(str(url).find('?') == std::string::npos ? "?auth=A" : "&auth=A");
    }
    void endpointActivated(const vex::base::CStringUtf8&, const vex::base::CStringUtf8& url) override
    {
        activated.push_back(str(url));
    }
    void report(Level level, const char* text, const Extras& extras) override
    {
        std::string line = std::to_string(int(level)) + " " + text;
        for (const auto& [key, value] : extras)
            line += " " + std::string(key) + "=" + str(value);
        reports.push_back(line);
    }

    vex::base::CStringUtf8 configured;
    std::vector<CWebApiEndpoint> endpoints;
    vex::base::CStringUtf8 clientIdText = "C";
    std::vector<std::string> states, activated, reports;
};

// Every result a listener hears, as "type:id:success:result text".
class RecordingListener : public IWebServicesRequestorEvents {
public:
    bool needsRawJsonResponse() override { return raw; }
    void webServiceRequestDidStart(CWebServicesRequestor&, int type, int id) override
    {
        started.push_back(std::to_string(type) + ":" + std::to_string(id));
    }
    void webServiceRequestDidFinish(CWebServicesRequestor&, int type, int id, bool ok, const CWebServicesDataItem& result) override
    {
        finished.push_back(std::to_string(type) + ":" + std::to_string(id) + ":" + std::to_string(ok) + ":" + str(result.toString()));
    }
    void webServiceRequestDidFinishWithJson(CWebServicesRequestor&, int type, int id, bool ok, const QJsonObject& json) override
    {
        rawResults.push_back(json);
        finished.push_back(std::to_string(type) + ":" + std::to_string(id) + ":" + std::to_string(ok) + ":raw");
    }

    bool raw = false;
    std::vector<std::string> started, finished;
    std::vector<QJsonObject> rawResults;
};

// A loopback HTTPS service that the process trusts, and a network client that is always online.
class WebApiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server = makeTrustedTlsServer(tls);
        if (!server)
            GTEST_SKIP() << "openssl is not available";
        client.setReachabilitySource([] { return int(CNetworkClient::Online); });
    }

    // A requestor whose configured URL is the server's "/api/" and that has no endpoint group.
    std::unique_ptr<CWebServicesRequestor> makeRequestor(std::int32_t kind = CWebServicesRequestor::WebApi)
    {
        environment.configured = server->url("/api/").constData();
        auto requestor = std::make_unique<CWebServicesRequestor>(client, environment, "webApiUrl", "webApiUrl", kind);
        requestor->addListener(&listener);
        return requestor;
    }

    bool waitFinished(std::size_t count, int limitMs = 10000)
    {
        return runEventsUntil([&] { return listener.finished.size() >= count; }, limitMs);
    }

    LoopbackTls tls;
    std::unique_ptr<TestHttpServer> server;
    CNetworkClient client;
    FakeWebApiEnvironment environment;
    RecordingListener listener;
};

} // namespace Poker::cc::test
