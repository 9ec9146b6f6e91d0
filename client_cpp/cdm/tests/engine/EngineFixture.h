#pragma once

#include "CTestServer.h"
#include "cdm/connection/CConnectionBase.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/messages/CMessageFactory.h"

#include <QJsonDocument>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace Poker::cdm::test {

// Polls until the condition holds; false after the time limit.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 8000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

inline velmora::testserver::CServerOptions plainServer(const char* json)
{
    velmora::testserver::CServerOptions options;
    options.script = QJsonDocument::fromJson(json).object();
    return options;
}

// Frames of one type the client sent, over every connection.
inline int clientFrames(const velmora::testserver::CTestServer& server, const char* typeName)
{
    int count = 0;
    for (const auto& frame : server.frames())
        count += frame.direction == 'C' && frame.typeName == typeName;
    return count;
}

// A data model on plain TCP with short connection timings, whose notifications the test
// collects by type.
class ModelOnLoopback {
public:
    explicit ModelOnLoopback(CClientDataModel::Options options = {})
        : model(CMessageFactory::instance(), options)
    {
        CLocalConnectionSettings::instance().enableSimpleSocket = true;
        model.lobby().m_onConnectionCreated = [](CConnectionBase& c) { c.setTimings(1500, 100, 1); };
    }
    ~ModelOnLoopback() { CLocalConnectionSettings::instance().enableSimpleSocket = false; }

    void connect(std::uint16_t port) { model.connectToLobby(CHttpEndpoint("127.0.0.1", port, "", "", false, false, false)); }

    // Moves what the model has queued into `seen`; the count of one type seen so far.
    int notified(int type)
    {
        for (auto& n : model.notifications().takeAll())
            seen.push_back(std::move(n));
        int count = 0;
        for (const auto& n : seen)
            count += n->type() == type;
        return count;
    }

    CClientDataModel model;
    std::vector<std::unique_ptr<CNotification>> seen;
};

} // namespace Poker::cdm::test
