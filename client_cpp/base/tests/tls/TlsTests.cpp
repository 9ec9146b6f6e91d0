#include "TestPki.h"
#include "TlsLoopback.h"

#include "base/config/CSSLInitializer.h"
#include "base/config/CSocketInitializer.h"
#include "base/net/CMemoryBuffer.h"
#include "base/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <openssl/err.h>

#include <csignal>
#include <cstring>
#include <vector>

using namespace vex::base;
using namespace vex::base::net;
using namespace tlstest;
using testpki::Certificate;
using testpki::makeCertificate;

using vex::base::test::messageOf;

namespace {

// The libraries start as the application starts them.
class LibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_sockets.init();
        m_ssl.init();
    }
    void TearDown() override { m_sockets.shutdown(); }

private:
    config::CSocketInitializer m_sockets;
    config::CSSLInitializer m_ssl;
};

[[maybe_unused]] auto* const g_environment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);

const Certificate& rootAuthority()
{
    static const Certificate root = makeCertificate({"Velmora Test Root", {}, {}, -3600, 30 * 86400, true});
    return root;
}

const Certificate& serverIdentity()
{
    static const Certificate server =
        makeCertificate({"Velmora Test Server", {"localhost"}, {"127.0.0.1"}}, &rootAuthority());
    return server;
}

::testing::AssertionResult startsWith(const std::string& text, const std::string& head)
{
    if (text.compare(0, head.size(), head) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "'" << text << "' does not start with '" << head << "'";
}

std::string exchange(ISocket& from, ISocket& to, const std::string& text)
{
    CMemoryBuffer out;
    out.append(text.data(), text.size());
    CMemoryBuffer in;
    pollUntil([&] {
        if (!out.isEmpty())
            from.send(out);
        to.receive(in);
        return in.unreadSize() >= text.size();
    });
    return std::string(reinterpret_cast<const char*>(in.readPointer()), in.unreadSize());
}

} // namespace

TEST(TlsSocket, VerifiedHandshakeByNameAndByAddress)
{
    for (const char* host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        TlsLoopback tls;
        tls.serverContext.setCertificate(serverIdentity().identityPem());
        EXPECT_EQ(tls.clientContext.addTrustedCertificates(rootAuthority().certificatePem()), 1);
        ASSERT_TRUE(tls.handshake(host));
        EXPECT_FALSE(tls.connectedAtOnce) << "the handshake needs the server's answer";

        // The agent heard of the server inside the handshake, once, before any data.
        ASSERT_EQ(tls.clientAgent->calls, 1);
        EXPECT_EQ(tls.clientAgent->stateWhenCalled, ISocket::stConnected);
        EXPECT_TRUE(tls.clientAgent->last.hasCertificate);
        EXPECT_TRUE(tls.clientAgent->last.verified);
        EXPECT_FALSE(tls.clientAgent->last.expired);
        EXPECT_EQ(tls.clientAgent->last.commonName, "Velmora Test Server");

        EXPECT_EQ(exchange(*tls.client, *tls.server, "ping"), "ping");
        EXPECT_EQ(exchange(*tls.server, *tls.client, "pong"), "pong");
        EXPECT_EQ(tls.clientAgent->calls, 1);
        EXPECT_TRUE(tls.client->compression().empty());
        EXPECT_EQ(tls.client->peerAddress(), host);
        EXPECT_FALSE(tls.client->checkConnect()) << "only a running handshake is polled";

        tls.client->disconnect();
        EXPECT_TRUE(tls.client->isClosed());
        tls.client->disconnect();
        EXPECT_TRUE(tls.client->isClosed());
        EXPECT_EQ(tls.client->send("x", 1), 0);
    }
}

TEST(TlsSocket, UnverifiedServersFailTheHandshake)
{
    const Certificate rogueAuthority = makeCertificate({"Rogue Root", {}, {}, -3600, 86400, true});
    const struct {
        const char* name;
        Certificate server;
        bool trustRoot;
        bool expired;
        const char* commonName;
    } cases[] = {
        {"untrusted issuer", makeCertificate({"Velmora Test Server", {"localhost"}, {}}, &rogueAuthority), true,
         false, "Velmora Test Server"},
        {"wrong host name", makeCertificate({"other.example", {"other.example"}, {}}, &rootAuthority()), true,
         false, "other.example"},
        {"expired", makeCertificate({"Velmora Test Server", {"localhost"}, {}, -2 * 86400, -3600}, &rootAuthority()),
         true, true, "Velmora Test Server"},
        // No trusted certificates given: the system's store decides, and it does not know our root.
        {"system store", serverIdentity(), false, false, "Velmora Test Server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TlsLoopback tls;
        tls.serverContext.setCertificate(c.server.identityPem());
        if (c.trustRoot)
            tls.clientContext.addTrustedCertificates(rootAuthority().certificatePem());
        const std::string message = messageOf<ENetException>([&] { tls.handshake("localhost"); });
        const std::string expected = "CSSLSocket: SSL_connect() failed failed. SSL IOReturnCode(-1) "
                                     "ResultCode(SSL_ERROR_SSL)\n error:0A000086:SSL routines::"
                                     "certificate verify failed file='";
        EXPECT_TRUE(startsWith(message, expected));
        EXPECT_TRUE(tls.client->isFailed());
        ASSERT_EQ(tls.clientAgent->calls, 1) << "the agent hears of a rejected peer too";
        EXPECT_TRUE(tls.clientAgent->last.hasCertificate);
        EXPECT_FALSE(tls.clientAgent->last.verified);
        EXPECT_EQ(tls.clientAgent->last.expired, c.expired);
        EXPECT_EQ(tls.clientAgent->last.commonName, c.commonName);
        EXPECT_EQ(tls.client->recv(nullptr, 10), 0);
        tls.client->disconnect();
        EXPECT_TRUE(tls.client->isClosed());
        EXPECT_EQ(tls.clientAgent->calls, 1);
    }
}

TEST(TlsSocket, OldProtocolsOnlyWhenAskedFor)
{
    for (const char* clientProtocol : {"TLSv1_2", "", "TLSv1"}) {
        SCOPED_TRACE(clientProtocol);
        TlsLoopback tls("TLSv1", clientProtocol);
        tls.serverContext.setCertificate(serverIdentity().identityPem());
        SSL_CTX_set_max_proto_version(tls.serverContext.nativeHandle(), TLS1_1_VERSION);
        tls.clientContext.addTrustedCertificates(rootAuthority().certificatePem());
        if (std::string(clientProtocol) == "TLSv1") {
            ASSERT_TRUE(tls.handshake("localhost"));
            EXPECT_EQ(SSL_version(tls.client->nativeHandle()), TLS1_1_VERSION);
            EXPECT_TRUE(tls.clientAgent->last.verified);
        } else {
            const std::string message = messageOf<ENetException>([&] { tls.handshake("localhost"); });
            EXPECT_TRUE(startsWith(message, "CSSLSocket: SSL_connect() failed failed. SSL IOReturnCode(-1) "));
            EXPECT_NE(message.find("ResultCode(SSL_ERROR_SSL)"), std::string::npos) << message;
        }
    }
}

TEST(TlsSocket, ServerWithTrustedCertificatesRequiresAClientCertificate)
{
    const Certificate clientIdentity = makeCertificate({"Velmora Test Client", {}, {}}, &rootAuthority());
    for (const bool presentCertificate : {false, true}) {
        SCOPED_TRACE(presentCertificate);
        TlsLoopback tls;
        auto serverAgent = std::make_shared<RecordingAgent>();
        tls.serverContext.setSSLAgent(serverAgent);
        tls.serverContext.setCertificate(serverIdentity().identityPem());
        tls.serverContext.addTrustedCertificates(rootAuthority().certificatePem());
        tls.clientContext.addTrustedCertificates(rootAuthority().certificatePem());
        if (presentCertificate)
            tls.clientContext.setCertificate(clientIdentity.identityPem());

        bool connected = false;
        try {
            connected = tls.handshake("localhost");
        } catch (const ENetException&) {
        }
        EXPECT_EQ(connected, presentCertificate);
        if (presentCertificate) {
            ASSERT_EQ(serverAgent->calls, 1);
            EXPECT_TRUE(serverAgent->last.verified);
            EXPECT_EQ(serverAgent->last.commonName, "Velmora Test Client");
        } else {
            EXPECT_NE(tls.serverError.find("CSSLSocket: SSL_accept() failed failed. SSL IOReturnCode(-1) "
                                           "ResultCode(SSL_ERROR_SSL)"),
                      std::string::npos)
                << tls.serverError;
        }
    }
}

TEST(TlsSocket, PeerCloseAndResetAreReportedNotFatal)
{
    TlsLoopback tls;
    tls.serverContext.setCertificate(serverIdentity().identityPem());
    tls.clientContext.addTrustedCertificates(rootAuthority().certificatePem());
    ASSERT_TRUE(tls.handshake("localhost"));

    // An orderly TLS close reads as 0 and leaves the client failed; it may still disconnect.
    tls.server->disconnect();
    char area[64];
    ASSERT_TRUE(pollUntil([&] { return tls.client->recv(area, sizeof(area)) == 0 && tls.client->isFailed(); }));
    tls.client->disconnect();
    EXPECT_TRUE(tls.client->isClosed());

    // A reset peer: writes fail with the system error instead of SIGPIPE ending the process.
    ASSERT_TRUE(tls.handshake("localhost"));
    tls.server->setLinger(true, 0);
    tls.server.reset();
    const std::string block(16384, 'x');
    const std::string message = messageOf<ENetException>([&] {
        pollUntil([&] {
            tls.client->send(block.data(), static_cast<std::int64_t>(block.size()));
            return false;
        }, std::chrono::seconds(2));
    });
    const std::string expected = "SSL_write() failed. SSL IOReturnCode(-1) ResultCode(SSL_ERROR_SYSCALL) [errorCode=";
    EXPECT_TRUE(startsWith(message, expected));
    EXPECT_TRUE(tls.client->isFailed());
    EXPECT_EQ(tls.client->lastSSLError(), SSL_ERROR_SYSCALL);
}

TEST(TlsSocket, WriteRetriedFromMovedBytesDeliversEverything)
{
    TlsLoopback tls;
    tls.serverContext.setCertificate(serverIdentity().identityPem());
    tls.clientContext.addTrustedCertificates(rootAuthority().certificatePem());
    ASSERT_TRUE(tls.handshake("localhost"));

    std::vector<std::uint8_t> bytes(6 * 1024 * 1024);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 31 + (i >> 12));
    auto out = std::make_unique<CMemoryBuffer>();
    out->append(bytes.data(), bytes.size());
    // Nobody reads: the TLS write stops half-way and must be retried later.
    while (tls.client->send(*out) > 0) {
    }
    ASSERT_FALSE(out->isEmpty());
    EXPECT_EQ(tls.client->lastSSLError(), SSL_ERROR_WANT_WRITE);

    // The writer's pending bytes move (a compaction, a new block) before the retry.
    CMemoryBuffer moved;
    moved.append(out->readPointer(), out->unreadSize());
    const std::size_t alreadySent = bytes.size() - moved.unreadSize();
    out.reset();

    std::vector<std::uint8_t> received;
    CMemoryBuffer in;
    ASSERT_TRUE(pollUntil([&] {
        if (!moved.isEmpty())
            tls.client->send(moved);
        while (tls.server->receive(in) > 0) {
            received.insert(received.end(), in.readPointer(), in.readPointer() + in.unreadSize());
            in.consume(in.unreadSize());
            in.compact();
        }
        return received.size() == bytes.size();
    }, std::chrono::seconds(20)));
    EXPECT_GT(alreadySent, 0u);
    EXPECT_TRUE(received == bytes);
}

TEST(TlsSocket, UnconnectedSocketsMoveNoData)
{
    TlsLoopback tls;
    CSSLSocket socket(false, tls.clientContext);
    char area[8];
    EXPECT_EQ(socket.state(), ISocket::stNew);
    EXPECT_EQ(socket.recv(area, sizeof(area)), 0);
    EXPECT_EQ(socket.send(area, sizeof(area)), 0);
    EXPECT_FALSE(socket.continueHandshake());
    EXPECT_FALSE(socket.checkConnect());
    EXPECT_FALSE(socket.isIPv6());
    socket.disconnect();
    EXPECT_TRUE(socket.isClosed());
}

TEST(TlsContext, CertificateErrorsNameTheFailingStep)
{
    const Certificate other = makeCertificate({"Other", {}, {}});
    const struct {
        CStringUtf8 pem;
        const char* operation;
        bool certificateInstalled;
    } cases[] = {
        {"not a certificate", "CSSLContext: x509 is not valid", false},
        {serverIdentity().certificatePem(), "CSSLContext: evpKey is not valid", true},
        {serverIdentity().certificatePem() + other.keyPem(), "CSSLContext: SSL_CTX_use_PrivateKey() failed", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        CSSLContext context(true, "TLSv1_2");
        const std::string message = messageOf<ENetException>([&] { context.setCertificate(c.pem.c_str()); });
        const std::string head = std::string("SSL ERRORS in operation: ") + c.operation + "\n";
        EXPECT_TRUE(startsWith(message, head));
        EXPECT_EQ(SSL_CTX_get0_certificate(context.nativeHandle()) != nullptr, c.certificateInstalled);
    }
    CSSLContext context(true, "TLSv1_2");
    EXPECT_NO_THROW(context.setCertificate(serverIdentity().identityPem().c_str()));
}

TEST(TlsContext, TrustedCertificatesAndRevocationListsAreCounted)
{
    const Certificate second = makeCertificate({"Second Root", {}, {}, -3600, 86400, true});
    CSSLContext context(false, "TLSv1_2");
    const CStringUtf8 pem = rootAuthority().certificatePem() + second.certificatePem() +
                            testpki::makeRevocationListPem(rootAuthority());
    EXPECT_EQ(context.addTrustedCertificates(pem.c_str()), 3);
    EXPECT_TRUE(context.hasTrustedCertificates());

    EXPECT_TRUE(startsWith(messageOf<ENetException>([&] {
                               context.addTrustedCertificates("-----BEGIN CERTIFICATE-----\n!!!\n"
                                                              "-----END CERTIFICATE-----\n");
                           }),
                           "SSL ERRORS in operation: CSSLContext: PEM_X509_INFO_read_bio() failed\n"));
    EXPECT_TRUE(startsWith(messageOf<ENetException>([&] { context.addTrustedCertificates(""); }),
                           "SSL ERRORS in operation: CSSLBIOMem: write() failed\n"));
}

TEST(LibraryInitializers, StartSocketsAndOpenSsl)
{
    config::CSocketInitializer sockets;
    EXPECT_EQ(sockets.name(), "CSocketInitializer");
    struct sigaction previous{};
    struct sigaction restore{};
    restore.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &restore, &previous);
    sockets.init();
    struct sigaction now{};
    sigaction(SIGPIPE, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    EXPECT_TRUE(sockets.isStarted());
    sockets.shutdown();
    EXPECT_FALSE(sockets.isStarted());
    sigaction(SIGPIPE, &previous, nullptr);

    config::CSSLInitializer ssl;
    EXPECT_EQ(ssl.name(), "CSSLInitializer");
    ERR_raise(ERR_LIB_SSL, SSL_R_BAD_LENGTH);
    ssl.init();
    EXPECT_EQ(ERR_peek_error(), 0u);
    char text[256];
    ERR_error_string_n(ERR_PACK(ERR_LIB_SSL, 0, SSL_R_BAD_LENGTH), text, sizeof(text));
    EXPECT_NE(std::string(text).find("bad length"), std::string::npos) << text;
}
