#include "base/Exceptions.h"
#include "base/net/CMemoryBuffer.h"
#include "base/net/CSimpleSocket.h"
#include "base/net/ENetStatusException.h"
#include "base/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using namespace vex::base;
using namespace vex::base::net;

using vex::base::test::pollUntil;

namespace {

std::unique_ptr<CSimpleSocket> makeListener()
{
    auto listener = std::make_unique<CSimpleSocket>(false);
    listener->setNonBlockMode(true);
    listener->bind("127.0.0.1", 0);
    listener->listen();
    return listener;
}

// A connected client and the server side accepted for it.
struct Pair {
    std::unique_ptr<CSimpleSocket> listener = makeListener();
    std::unique_ptr<CSimpleSocket> client = std::make_unique<CSimpleSocket>(false);
    std::shared_ptr<ISocket> server;

    Pair()
    {
        client->setNonBlockMode(true);
        client->connect("127.0.0.1", listener->localPort());
        const bool ready = pollUntil([&] {
            if (!server)
                server = listener->accept();
            return server && client->checkConnect();
        });
        if (!ready)
            throw EException("loopback connection did not complete");
    }
};

std::vector<std::uint8_t> pattern(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 13 + (i >> 10));
    return bytes;
}

template <class E>
std::string messageOf(auto&& action, std::int32_t* status = nullptr)
{
    try {
        action();
    } catch (const E& e) {
        if constexpr (std::is_base_of_v<ENetStatusException, E>) {
            if (status)
                *status = e.status();
        }
        return e.what();
    }
    return "<no exception>";
}

} // namespace

TEST(SimpleSocket, ConnectAcceptExchangeAndOrderlyClose)
{
    Pair pair;
    EXPECT_EQ(pair.listener->state(), ISocket::stListening);
    EXPECT_TRUE(pair.client->isConnected());
    EXPECT_TRUE(pair.server->isConnected());
    EXPECT_EQ(pair.client->peerAddress(), "127.0.0.1");
    EXPECT_EQ(pair.client->peerPort(), pair.listener->localPort());
    EXPECT_EQ(pair.server->peerAddress(), "127.0.0.1");
    EXPECT_EQ(pair.server->peerPort(), pair.client->localPort());

    CMemoryBuffer out;
    out.append("hello", 5);
    EXPECT_EQ(pair.client->send(out), 5);
    EXPECT_TRUE(out.isEmpty());
    CMemoryBuffer in;
    ASSERT_TRUE(pollUntil([&] { return pair.server->receive(in) > 0; }));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(in.readPointer()), in.unreadSize()), "hello");

    pair.client->disconnect();
    EXPECT_TRUE(pair.client->isClosed());
    pair.client->disconnect();
    EXPECT_TRUE(pair.client->isClosed());

    // The peer's close reads as 0 and closes the socket; reading again is misuse.
    ASSERT_TRUE(pollUntil([&] { return pair.server->recv(in.writePointer(), 16) == 0 && pair.server->isClosed(); }));
    EXPECT_EQ(messageOf<ENetException>([&] { pair.server->recv(in.writePointer(), 16); }),
              "CSimpleSocket::recv only connected socket can receive");
}

TEST(SimpleSocket, RefusedConnectIsNeverReportedConnected)
{
    // A bound socket that does not listen refuses connections to its port.
    CSimpleSocket closedPort(false);
    closedPort.bind("127.0.0.1", 0);
    const std::int32_t port = closedPort.localPort();

    CSimpleSocket client(false);
    client.setNonBlockMode(true);
    std::int32_t status = 0;
    const std::string message = messageOf<ENetStatusException>(
        [&] {
            if (client.connect("127.0.0.1", port))
                return;
            pollUntil([&] { return client.checkConnect(); });
        },
        &status);
    EXPECT_EQ(message.rfind("CSimpleSocket::connect failed for 127.0.0.1:" + std::to_string(port) +
                                "[errorCode=" + std::to_string(ECONNREFUSED) + "] ",
                            0),
              0u)
        << message;
    EXPECT_EQ(status, ECONNREFUSED);
    EXPECT_TRUE(client.isClosed());
}

TEST(SimpleSocket, CallsInTheWrongStateAreRefused)
{
    Pair pair;
    CSimpleSocket fresh(false);
    std::int32_t status = -1;
    EXPECT_EQ(messageOf<ENetException>([&] { pair.client->connect("127.0.0.1", 1); }),
              "CSimpleSocket::connect only new socket can connect");
    EXPECT_EQ(messageOf<ENetException>([&] { fresh.send("x", 1); }),
              "CSimpleSocket::send only connected socket can send");
    EXPECT_EQ(messageOf<ENetException>([&] { pair.client->bind("127.0.0.1", 0); }),
              "CSimpleSocket: Only new or listening socket can be binded");
    EXPECT_EQ(messageOf<ENetException>([&] { fresh.listen(); }),
              "CSimpleSocket: Socket should be binded before listen");
    EXPECT_EQ(messageOf<ENetException>([&] { pair.listener->listen(); }),
              "CSimpleSocket: Only new socket can listen");

    const std::string checkMessage =
        messageOf<ENetStatusException>([&] { fresh.checkConnect(); }, &status);
    EXPECT_EQ(checkMessage.rfind("CSimpleSocket::checkConnect allowed only in connecting state[errorCode=1] ", 0), 0u)
        << checkMessage;
    EXPECT_EQ(status, 1);
    const std::string disconnectMessage =
        messageOf<ENetStatusException>([&] { pair.listener->disconnect(); }, &status);
    EXPECT_EQ(disconnectMessage.rfind("CSimpleSocket: Try to disconnect not connected socket[errorCode=2] ", 0), 0u)
        << disconnectMessage;
    EXPECT_EQ(status, 2);

    EXPECT_TRUE(pair.client->checkConnect()) << "a connected socket stays connected";
    EXPECT_EQ(pair.client->send("", 0), 0);
    EXPECT_FALSE(pair.server->isDataToReadAvailable());
    fresh.disconnect();
    EXPECT_TRUE(fresh.isClosed());
}

TEST(SimpleSocket, PartialSendsDeliverEveryByteInOrder)
{
    Pair pair;
    const auto bytes = pattern(6 * 1024 * 1024);
    CMemoryBuffer out;
    out.append(bytes.data(), bytes.size());
    CMemoryBuffer in;
    std::vector<std::uint8_t> received;
    bool sawPartialSend = false;

    // With nobody reading, the socket takes part of the bytes and then would block.
    std::int64_t sent = 0;
    while ((sent = pair.client->send(out)) > 0)
        sawPartialSend |= !out.isEmpty();
    EXPECT_EQ(sent, 0);
    EXPECT_FALSE(out.isEmpty());

    ASSERT_TRUE(pollUntil([&] {
        if (!out.isEmpty()) {
            const auto before = out.unreadSize();
            const auto count = pair.client->send(out);
            sawPartialSend |= count > 0 && static_cast<std::size_t>(count) < before;
        }
        while (pair.server->receive(in) > 0) {
            received.insert(received.end(), in.readPointer(), in.readPointer() + in.unreadSize());
            in.consume(in.unreadSize());
            in.compact();
        }
        return received.size() == bytes.size();
    }, std::chrono::seconds(20)));
    EXPECT_TRUE(sawPartialSend);
    EXPECT_TRUE(received == bytes);
    EXPECT_FALSE(out.isBig()) << "a fully sent buffer is reset";
}

TEST(SimpleSocket, ReceiveStopsAtAFullBufferWithoutLosingBytes)
{
    Pair pair;
    const auto bytes = pattern(CMemoryBuffer::kBigCapacity + 300000);
    std::size_t sent = 0;
    CMemoryBuffer in;
    bool full = false;
    // Nothing is consumed until the buffer cannot take more.
    ASSERT_TRUE(pollUntil([&] {
        if (sent < bytes.size())
            sent += static_cast<std::size_t>(pair.server->send(bytes.data() + sent, static_cast<std::int64_t>(bytes.size() - sent)));
        try {
            pair.client->receive(in);
        } catch (const ELogicError& e) {
            EXPECT_STREQ(e.what(), "append: not enough space");
            full = true;
        }
        return full;
    }, std::chrono::seconds(20)));
    ASSERT_EQ(in.unreadSize(), CMemoryBuffer::kBigCapacity);
    EXPECT_EQ(std::memcmp(in.readPointer(), bytes.data(), in.unreadSize()), 0);

    std::size_t received = in.unreadSize();
    in.consume(in.unreadSize());
    in.compact();
    ASSERT_TRUE(pollUntil([&] {
        if (sent < bytes.size())
            sent += static_cast<std::size_t>(pair.server->send(bytes.data() + sent, static_cast<std::int64_t>(bytes.size() - sent)));
        const auto count = pair.client->receive(in);
        if (count > 0) {
            EXPECT_EQ(std::memcmp(in.readPointer(), bytes.data() + received, in.unreadSize()), 0);
            received += in.unreadSize();
            in.consume(in.unreadSize());
        }
        return received == bytes.size();
    }, std::chrono::seconds(20)));
}

TEST(SimpleSocketDeathTest, SendToAResetPeerFailsWithoutSigpipe)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::signal(SIGPIPE, SIG_DFL);
            Pair pair;
            pair.server->setLinger(true, 0);
            pair.server.reset(); // closes with a reset
            std::int32_t status = 0;
            const std::string message = messageOf<ENetStatusException>(
                [&] {
                    const auto bytes = pattern(64 * 1024);
                    pollUntil([&] { return pair.client->send(bytes.data(), 65536) < 0; });
                },
                &status);
            const bool expected = message.rfind("CSimpleSocket::send failed[errorCode=", 0) == 0 &&
                                  (status == EPIPE || status == ECONNRESET) && pair.client->isClosed();
            std::exit(expected ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}
