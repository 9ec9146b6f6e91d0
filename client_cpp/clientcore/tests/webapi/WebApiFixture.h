#pragma once

#include "../network/TestHttpServer.h"
#include "../services_events/EventLoop.h"

#include "clientcore/network/CNetworkClient.h"
#include "clientcore/services/notifications/IAppManagerLink.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "clientcore/webapi/IWebServicesRequestorEvents.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <memory>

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
    std::string localizedText(const std::string& key) override { return "<" + key + ":%1>"; }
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

// The web API of a test: real requestors on a network client that is always online, talking to
// a loopback HTTPS server the process trusts. A base or a member, so that fixtures with bases of
// their own can use it too.
struct LoopbackWebApi {
    // False when openssl is missing (the caller skips).
    bool start()
    {
        server = makeTrustedTlsServer(tls);
        client.setReachabilitySource([] { return int(CNetworkClient::Online); });
        return server != nullptr;
    }

    // A requestor of that kind whose configured URL is the server's `path`; no endpoint group, so
    // it works at once. The listener sees every result, which tells the test when answers are in.
    std::unique_ptr<CWebServicesRequestor> requestor(const char* path, std::int32_t kind = CWebServicesRequestor::WebApi)
    {
        environment.configured = server->url(path).constData();
        auto made = std::make_unique<CWebServicesRequestor>(client, environment, "webApiUrl", "webApiUrl", kind);
        made->addListener(&listener);
        return made;
    }

    // Runs events until `count` results were delivered in all.
    bool waitFinished(std::size_t count, int limitMs = 10000)
    {
        return runEventsUntil([&] { return listener.finished.size() >= count; }, limitMs);
    }

    std::vector<std::string> paths() const
    {
        std::vector<std::string> out;
        for (const auto& seen : server->seen())
            out.push_back(seen.path.toStdString());
        return out;
    }
    const TestHttpServer::Seen& last() const { return server->seen().back(); }

    LoopbackTls tls;
    std::unique_ptr<TestHttpServer> server;
    CNetworkClient client;
    FakeWebApiEnvironment environment;
    RecordingListener listener;
};

class WebApiTest : public ::testing::Test, protected LoopbackWebApi {
protected:
    void SetUp() override
    {
        if (!start())
            GTEST_SKIP() << "openssl is not available";
    }

    // A requestor whose configured URL is the server's "/api/" and that has no endpoint group.
    std::unique_ptr<CWebServicesRequestor> makeRequestor(std::int32_t kind = CWebServicesRequestor::WebApi)
    {
        return requestor("/api/", kind);
    }
};

} // namespace Poker::cc::test
