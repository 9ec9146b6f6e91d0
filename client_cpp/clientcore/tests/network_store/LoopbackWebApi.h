#pragma once

#include "../webapi/WebApiFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Poker::cc::test {

// The web API of the store tests: real requestors on a network client that is always online,
// talking to a loopback HTTPS server the process trusts. A member of a fixture, so that fixtures
// with bases of their own can use it too.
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
    bool waitFinished(std::size_t count) { return runEventsUntil([&] { return listener.finished.size() >= count; }, 10000); }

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

} // namespace Poker::cc::test
