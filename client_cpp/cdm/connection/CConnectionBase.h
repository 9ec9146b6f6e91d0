#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "cdm/connection/CMessageQueue.h"
#include "protocol/config/CHttpEndpoint.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace vex::base::net {
class ISocket;
}

namespace Poker::cdm {

class CBaseClientDistiler;
class IConnectionOwner;

// The client side of one game-server connection: the socket, the client distiller, an
// outgoing and an incoming queue, and a state machine stepped once per worker pass
// (connect with a time-out, pump both ways, close, reconnect after a randomised delay,
// alternating IPv4 and IPv6 where both exist). It reports every change to its owner:
// "ConnectionOpened"/"ConnectionClosed" on the incoming queue, connection events, and
// state notifications with a 5-second repeat filter.
//
// All intervals run on the monotonic clock.
class CConnectionBase {
public:
    CConnectionBase(IConnectionOwner& owner, const vex::base::CStringUtf8& name, const CHttpEndpoint& endpoint,
                    std::vector<std::int32_t> references);
    virtual ~CConnectionBase();

    CConnectionBase(const CConnectionBase&) = delete;
    CConnectionBase& operator=(const CConnectionBase&) = delete;

    // Distiller, first socket, and the reconnect delay drawn from [delay, delay + 5] seconds.
    void initTransport();
    virtual void step();
    bool isConnected() const;
    void pushOutgoing(std::shared_ptr<CMessage> message);
    std::shared_ptr<CMessage> popIncoming() { return m_inQueue.popFront(); }
    void clearQueues(bool keepIncoming);
    // Closes and reports the loss without re-arming.
    void disconnect();
    // Closes, reports and re-arms for a prompt new attempt.
    void reconnect();
    vex::base::CStringUtf8 toString() const;
    // The descriptor the worker may wait on for input between passes; -1 when there is none
    // (not connected, or a transport without one).
    virtual std::int64_t readableHandle() const { return isConnected() ? socketHandle() : -1; }
    // Open and reported open, nothing queued either way, nothing half written or parsed:
    // until its socket has input nothing here needs a pass. Asked by the worker only.
    bool isQuiet() const;

    const CHttpEndpoint& endpoint() const noexcept { return m_endpoint; }
    const vex::base::CStringUtf8& name() const noexcept { return m_name; }
    // Monotonic milliseconds of the last received / sent message; 0 when none yet.
    std::int64_t lastReceivedTicks() const noexcept { return m_lastReceived; }
    std::int64_t lastSentTicks() const noexcept { return m_lastSent; }
    int reconnectDelaySeconds() const noexcept { return m_reconnectDelay; }
    int protocolVersion() const noexcept { return m_protocolVersion; }
    std::size_t outgoingCount() const { return m_outQueue.count(); }

    // Shorter waits for tests; the defaults are 15 s to connect and 1 s between fast retries.
    void setTimings(int connectTimeoutMs, int fastRetryMs, int reconnectDelaySeconds);

    // The login session of this connection; written by the server handle under its lock.
    std::atomic<bool> m_loginInProgress{false};
    std::atomic<bool> m_serverVersionReceived{false};
    std::atomic<bool> m_loggedIn{false};

    static constexpr int kInitialProtocolVersion = 677;

protected:
    virtual void connect();
    virtual void pollConnecting();
    virtual void pump();
    virtual void close();
    virtual void checkReconnect();
    virtual void createDistiler();
    virtual void createSocket() = 0;
    // A WebSocket sends each frame as one message; a stream takes many frames per send.
    virtual bool oneFramePerSend() const { return false; }

    // The host and port connected to: port 0 takes the secure or the plain default.
    std::int32_t connectPort() const;
    void replaceSocket(std::unique_ptr<vex::base::net::ISocket> socket);

    IConnectionOwner& m_owner;
    std::unique_ptr<vex::base::net::ISocket> m_socket;
    bool m_useIPv6 = false;

private:
    void onConnected();
    void onDisconnected(bool first);
    void receiveMessages();
    void transportOutMessages();
    void dropOnLostFraming(const char* what);
    void notifyState(int state, bool firstDisconnect);
    void logMessage(const char* prefix, const CMessage& message);
    std::int64_t socketHandle() const;

    mutable vex::base::CCriticalSection m_lock;
    int m_reconnectDelay = 5;
    CMessageQueue m_outQueue;
    CMessageQueue m_inQueue;
    CHttpEndpoint m_endpoint;
    bool m_hasIPv4 = true;
    bool m_hasIPv6 = false;
    std::unique_ptr<CBaseClientDistiler> m_distiler;
    vex::base::CStringUtf8 m_name;
    std::vector<std::int32_t> m_references;
    bool m_disconnected = false;
    std::int64_t m_connectStart = 0;   // 0: never
    std::int64_t m_disconnectTime = 0; // 0: no failure since the last good connect
    std::atomic<std::int64_t> m_lastSent{0};
    std::atomic<std::int64_t> m_lastReceived{0};
    int m_fastRetries = 0;
    bool m_closed = false;
    bool m_openReported = false;
    int m_lastNotifiedState = 0;
    std::int64_t m_lastNotifiedAt = 0;
    int m_protocolVersion = kInitialProtocolVersion;
    int m_connectTimeoutMs = 15000;
    int m_fastRetryMs = 1000;
};

} // namespace Poker::cdm
