#pragma once

#include "base/NoCopy.h"
#include "base/net/ISocket.h"

#include <atomic>
#include <memory>

namespace vex::base::net {

// Plain TCP socket over the system's sockets (see ISocket for the polling model).
class CSimpleSocket : public ISocket, public NoCopy {
public:
    explicit CSimpleSocket(bool ipv6);
    ~CSimpleSocket() override;

    using ISocket::send;

    std::int64_t handle() const override { return m_handle; }
    CStringUtf8 peerAddress() override;
    std::int32_t peerPort() override;
    CStringUtf8 localAddress() override;
    std::int32_t localPort() override;
    bool isBound() const override { return m_bound; }
    void bind(const CStringUtf8& host, std::int32_t port) override;
    void setLinger(bool on, std::uint16_t seconds) override;
    void setNonBlockMode(bool on) override;
    bool connect(const CStringUtf8& host, std::int32_t port) override;
    bool checkConnect() override;
    void disconnect() override;
    std::int64_t send(const void* data, std::int64_t length) override;
    std::int64_t recv(void* area, std::int64_t size) override;
    std::int32_t lastIOReturnCode() const override { return 0; }
    std::int32_t lastSSLError() const override { return 0; }
    void listen() override;
    std::shared_ptr<ISocket> accept() override;
    bool continueHandshake() override { return true; }
    std::int32_t state() const override { return m_state.load(); }
    bool isIPv6() const override { return m_ipv6; }
    CStringUtf8 compression() const override { return {}; }
    bool isDataToReadAvailable() override;

    // The accepted connection as a plain socket (none when nothing is pending).
    std::shared_ptr<CSimpleSocket> acceptSimple();
    // Set by a TLS socket once both sides closed the TLS session: it may still
    // receive but no longer send.
    void markFailed() noexcept { m_state = stFailed; }

private:
    struct Accepted {};
    CSimpleSocket(Accepted, int handle, bool ipv6);

    CStringUtf8 endpointText() const;
    void enterConnected() noexcept;
    void fillPeerEndpoint();
    void fillLocalEndpoint();

    // Written by the thread that drives the socket, read by others asking whether it is connected.
    std::atomic<std::int32_t> m_state{stUninitialized};
    int m_handle = -1;
    bool m_sendClosed = true;
    bool m_bound = false;
    CStringUtf8 m_peerAddress;
    std::int32_t m_peerPort = 0;
    CStringUtf8 m_localAddress;
    std::int32_t m_localPort = 0;
    bool m_ipv6;
};

} // namespace vex::base::net
