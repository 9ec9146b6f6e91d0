#pragma once

#include "TestMessageTypes.h"

#include "cdm/connection/CConnectionBase.h"
#include "cdm/connection/CDataModelStandIn.h"
#include "cdm/connection/CServerCB.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace velmora::testserver {

// The client side over the connection layer: the data model stand-in, stepped on this thread
// as its worker would, over plain TCP on loopback.
class Client {
public:
    Client()
    {
        Poker::CLocalConnectionSettings::instance().enableSimpleSocket = true;
        model.m_onReceived = [this](const std::shared_ptr<Poker::CMessage>& m) { received.push_back(m); };
        model.lobby().m_onConnectionCreated = [](Poker::cdm::CConnectionBase& c) { c.setTimings(1500, 100, 1); };
    }
    ~Client() { Poker::CLocalConnectionSettings::instance().enableSimpleSocket = false; }

    void connect(std::uint16_t port) { model.connectTo(Poker::CHttpEndpoint("127.0.0.1", port, "", "", false, false, false)); }

    bool runUntil(const std::function<bool()>& done, int timeoutMs = 8000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            model.runPass();
            model.takeNotifications();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // Runs until `n` messages of the type have arrived; the last of them.
    std::shared_ptr<Poker::CMessage> waitFor(const char* typeName, int n = 1)
    {
        runUntil([&] { return count(typeName) >= n; });
        return count(typeName) >= n ? last(typeName) : nullptr;
    }
    int count(const char* typeName) const
    {
        int n = 0;
        for (const auto& m : received)
            n += m->typeName() == typeName;
        return n;
    }
    std::shared_ptr<Poker::CMessage> last(const char* typeName) const
    {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if ((*it)->typeName() == typeName)
                return *it;
        return nullptr;
    }

    void login(const char* login, const char* password, const char* code = "", int codeType = '_')
    {
        model.lobby().sendLogin(model.dispatcher(), login, password, code, codeType, "", nullptr, true, false);
    }
    std::shared_ptr<Poker::CMessage> send(const char* typeName, const std::function<void(Poker::CMessage&)>& fill = {})
    {
        auto message = testFactory().createInstance(testFactory().messageType(vex::base::CStringUtf8(typeName))->id());
        if (fill)
            fill(*message);
        model.lobby().send(message);
        return message;
    }

    Poker::cdm::CDataModelStandIn model{testFactory()};
    std::vector<std::shared_ptr<Poker::CMessage>> received;
};

} // namespace velmora::testserver
