#pragma once

// A socket double for distiller tests: hands out prepared chunks of bytes one receive at a
// time and collects what is sent.

#include "base/net/CMemoryBuffer.h"
#include "base/net/ISocket.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>

namespace Poker::cdm::test {

class FakeSocket : public vex::base::net::ISocket {
public:
    std::deque<std::string> chunks; // one per receive call
    std::string sent;
    std::int64_t sendLimit = -1;    // bytes one send takes (-1: all)
    int receiveCalls = 0;

    std::int64_t handle() const override { return 7; }
    vex::base::CStringUtf8 peerAddress() override { return "127.0.0.1"; }
    std::int32_t peerPort() override { return 1; }
    vex::base::CStringUtf8 localAddress() override { return "127.0.0.1"; }
    std::int32_t localPort() override { return 2; }
    bool isBound() const override { return true; }
    void bind(const vex::base::CStringUtf8&, std::int32_t) override {}
    void setLinger(bool, std::uint16_t) override {}
    void setNonBlockMode(bool) override {}
    bool connect(const vex::base::CStringUtf8&, std::int32_t) override { return true; }
    bool checkConnect() override { return true; }
    void disconnect() override {}
    using ISocket::send;
    std::int64_t send(const void* data, std::int64_t length) override
    {
        const std::int64_t n = sendLimit < 0 ? length : std::min(length, sendLimit);
        sent.append(static_cast<const char*>(data), static_cast<std::size_t>(n));
        return n;
    }
    std::int64_t receive(vex::base::net::CMemoryBuffer& buffer) override
    {
        ++receiveCalls;
        if (chunks.empty())
            return 0;
        const std::string chunk = std::move(chunks.front());
        chunks.pop_front();
        buffer.append(chunk.data(), chunk.size());
        return static_cast<std::int64_t>(chunk.size());
    }
    std::int64_t recv(void*, std::int64_t) override { return 0; }
    std::int32_t lastIOReturnCode() const override { return 0; }
    std::int32_t lastSSLError() const override { return 0; }
    void listen() override {}
    std::shared_ptr<ISocket> accept() override { return nullptr; }
    bool continueHandshake() override { return true; }
    std::int32_t state() const override { return stConnected; }
    bool isIPv6() const override { return false; }
    vex::base::CStringUtf8 compression() const override { return {}; }
    bool isDataToReadAvailable() override { return !chunks.empty(); }
};

} // namespace Poker::cdm::test
