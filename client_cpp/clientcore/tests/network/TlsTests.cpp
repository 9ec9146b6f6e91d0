#include "../services_events/EventLoop.h"

#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/network/INetworkClientEvents.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

namespace Poker::cc::test {
namespace {

class Receiver : public INetworkClientEvents {
public:
    void onRequestFinished(CNetworkClient&, const CNetworkRequest&, bool ok, const vex::base::CStringUtf8& t) override
    {
        done = true;
        succeeded = ok;
        text = t.toStdString();
    }
    bool done = false;
    bool succeeded = true;
    std::string text;
};

// An HTTPS server on loopback whose self-signed certificate is made for this run: a client that
// ignored certificate errors would get "hello" from it.
TEST(TlsTest, UntrustedCertificateFailsTheRequest)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    QTemporaryDir dir;
    const int rc = QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                                                 "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                                                 "-keyout", dir.filePath("key.pem"), "-out", dir.filePath("cert.pem")});
    ASSERT_EQ(rc, 0);
    QFile keyFile(dir.filePath("key.pem"));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate::fromPath(dir.filePath("cert.pem")).value(0));
    config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));

    QSslServer server;
    server.setSslConfiguration(config);
    int served = 0;
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
        while (auto* socket = qobject_cast<QSslSocket*>(server.nextPendingConnection())) {
            QObject::connect(socket, &QSslSocket::readyRead, socket, [socket, &served] {
                socket->readAll();
                ++served;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
                socket->disconnectFromHost();
            });
        }
    });
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    CNetworkClient client;
    client.setReachabilitySource([] { return int(CNetworkClient::Online); });
    Receiver receiver;
    const QByteArray url = "https://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/";
    client.executeRequest(std::make_unique<CNetworkRequest>(CNetworkRequest::Get, url.constData()), &receiver, false,
                          false, false, false);
    ASSERT_TRUE(runEventsUntil([&] { return receiver.done; }, 10000));
    EXPECT_FALSE(receiver.succeeded);
    EXPECT_NE(receiver.text, "hello");
    EXPECT_EQ(served, 0);
}

} // namespace
} // namespace Poker::cc::test
