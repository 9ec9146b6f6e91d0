#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <memory>

namespace vex::base::net {

class CMemoryBuffer;

// A non-blocking TCP stream that is polled, never waited on: would-block and the
// TLS want-read / want-write outcomes come back as 0 or false.
class ISocket {
public:
    enum State : std::int32_t {
        stUninitialized = 0,
        stNew = 1,
        stListening = 2,
        stConnecting = 3,
        stConnected = 4,
        stFailed = 5,
        stClosed = 6,
    };

    // Largest count one receive moves into a buffer.
    static constexpr std::size_t kReceiveAreaSize = 0x800000;

    ISocket() = default;
    ISocket(const ISocket&) = delete;
    ISocket& operator=(const ISocket&) = delete;
    virtual ~ISocket();

    virtual std::int64_t handle() const = 0;
    virtual CStringUtf8 peerAddress() = 0;
    virtual std::int32_t peerPort() = 0;
    virtual CStringUtf8 localAddress() = 0;
    virtual std::int32_t localPort() = 0;
    virtual bool isBound() const = 0;
    virtual void bind(const CStringUtf8& host, std::int32_t port) = 0;
    virtual void setLinger(bool on, std::uint16_t seconds) = 0;
    virtual void setNonBlockMode(bool on) = 0;
    virtual bool connect(const CStringUtf8& host, std::int32_t port) = 0;
    virtual bool checkConnect() = 0;
    virtual void disconnect() = 0;
    // Sends the unread bytes of the buffer; advances its read position by the count
    // taken and resets it once everything has gone.
    virtual std::int64_t send(CMemoryBuffer& buffer);
    virtual std::int64_t send(const void* data, std::int64_t length) = 0;
    // Appends what is available to the buffer, never more than it can hold.
    virtual std::int64_t receive(CMemoryBuffer& buffer);
    virtual std::int64_t recv(void* area, std::int64_t size) = 0;
    virtual std::int32_t lastIOReturnCode() const = 0;
    virtual std::int32_t lastSSLError() const = 0;
    virtual void listen() = 0;
    virtual std::shared_ptr<ISocket> accept() = 0;
    virtual bool continueHandshake() = 0;
    virtual std::int32_t state() const = 0;
    virtual bool isClosed() const { return state() == stClosed; }
    virtual bool isFailed() const { return state() == stFailed; }
    virtual bool isConnected() const { return state() == stConnected; }
    virtual bool isConnecting() const { return state() == stConnecting; }
    virtual bool isIPv6() const = 0;
    virtual CStringUtf8 compression() const = 0;
    virtual bool isDataToReadAvailable() = 0;

private:
    std::unique_ptr<std::uint8_t[]> m_receiveArea;
};

} // namespace vex::base::net
