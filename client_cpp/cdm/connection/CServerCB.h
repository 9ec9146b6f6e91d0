#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "protocol/config/CHttpEndpoint.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {

class CConnectionBase;
class CDispatcher;
class CServerRef;
class IConnectionOwner;

// The data model's handle on one game server: its endpoint, its current connection, and the
// messages held until the login session is ready. The only door through which messages go
// out and come in.
class CServerCB {
public:
    CServerCB(IConnectionOwner& model, const vex::base::CStringUtf8& tag);
    ~CServerCB();

    CServerCB(const CServerCB&) = delete;
    CServerCB& operator=(const CServerCB&) = delete;

    // Creates the connection for the current endpoint, or drops one made for another.
    void reconnect();
    void step();
    std::shared_ptr<CMessage> popReceived();
    bool isConnected() const;
    std::shared_ptr<CConnectionBase> connection() const;

    bool isLoginInProgress() const;
    bool isServerVersionReceived() const;
    bool isLoggedIn() const;
    void setLoginInProgress(bool on);
    void setServerVersionReceived(bool on);
    void setLoggedIn(bool on);

    CHttpEndpoint getEndpoint() const;
    void setEndpoint(const CHttpEndpoint& endpoint);
    void disconnect();
    vex::base::CStringUtf8 toString() const;

    // True when the message must wait for the login session (caller holds the lock).
    bool mustHold(const CMessage* message) const;
    void sendOrHold(std::shared_ptr<CMessage> message);
    // Sends now, or drops with a warning when not connected.
    void send(std::shared_ptr<CMessage> message);
    void flushPending();
    std::vector<std::uint64_t> takePendingIds();
    std::size_t heldCount() const;

    void sendLogin(CDispatcher& dispatcher, const vex::base::CStringUtf8& login, const vex::base::CStringUtf8& password,
                   const vex::base::CStringUtf8& tfaAuth, int tfaType, const vex::base::CStringUtf8& oldAuth,
                   const void* requester, bool sendDirectly, bool remember);
    void sendLogout(CDispatcher& dispatcher, const void* requester);
    // The local time's offset from UTC now: "+hh:mm" or "-hh:mm".
    static vex::base::CStringUtf8 timeZoneText();

    void addReference(const CServerRef* reference);
    void removeReference(const CServerRef* reference);
    std::size_t referenceCount() const;

    const vex::base::CStringUtf8& tag() const noexcept { return m_tag; }
    const std::vector<std::int32_t>& references() const noexcept { return m_references; }
    // Called for every connection object the handle creates, before its transport starts
    // (tools and tests shorten its timings here).
    std::function<void(CConnectionBase&)> m_onConnectionCreated;

private:
    mutable vex::base::CCriticalSection m_lock;
    IConnectionOwner& m_model;
    vex::base::CStringUtf8 m_tag;
    std::vector<const CServerRef*> m_registeredRefs;
    std::vector<std::int32_t> m_references;
    std::int64_t m_lastReleased;
    CHttpEndpoint m_endpoint;
    std::shared_ptr<CConnectionBase> m_connection;
    std::deque<std::shared_ptr<CMessage>> m_heldMessages;
};

// A registered pointer at a server handle (the dispatcher's pending requests hold one).
class CServerRef {
public:
    CServerRef() = default;
    explicit CServerRef(CServerCB* server) : m_server(server)
    {
        if (m_server)
            m_server->addReference(this);
    }
    CServerRef(const CServerRef& other) : CServerRef(other.m_server) {}
    CServerRef& operator=(const CServerRef& other)
    {
        if (this != &other) {
            release();
            m_server = other.m_server;
            if (m_server)
                m_server->addReference(this);
        }
        return *this;
    }
    ~CServerRef() { release(); }

    CServerCB* get() const noexcept { return m_server; }
    explicit operator bool() const noexcept { return m_server != nullptr; }

private:
    void release() noexcept
    {
        if (m_server) {
            try {
                m_server->removeReference(this);
            } catch (...) {
            }
        }
        m_server = nullptr;
    }
    CServerCB* m_server = nullptr;
};

} // namespace Poker::cdm
