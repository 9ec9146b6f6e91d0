#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Poker::cc::test {

// A certificate for 127.0.0.1 made for this run (never committed) and the server side of TLS.
struct LoopbackTls {
    QSslConfiguration server;
    QSslCertificate certificate;

    // Empty configuration when openssl is missing.
    static LoopbackTls make()
    {
        QTemporaryDir dir;
        const int rc = QProcess::execute(
            "openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-days", "1",
                        "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                        dir.filePath("key.pem"), "-out", dir.filePath("cert.pem")});
        LoopbackTls tls;
        QFile key(dir.filePath("key.pem"));
        if (rc != 0 || !key.open(QIODevice::ReadOnly))
            return tls;
        tls.certificate = QSslCertificate::fromPath(dir.filePath("cert.pem")).value(0);
        tls.server = QSslConfiguration::defaultConfiguration();
        tls.server.setLocalCertificate(tls.certificate);
        tls.server.setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
        return tls;
    }
    // Makes the client side of this process trust the certificate.
    void trust() const
    {
        QSslConfiguration client = QSslConfiguration::defaultConfiguration();
        client.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(client);
    }
};

class TestHttpServer;
std::unique_ptr<TestHttpServer> makeTrustedTlsServer(LoopbackTls& tls);

// A small HTTP/1.1 server on 127.0.0.1 with scripted answers, one per path; over TLS when given a
// server configuration. Every answer closes its connection, so no request of one test can ride on
// a connection of another.
class TestHttpServer : public QObject {
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    struct Answer {
        Answer(int s = 200, QByteArray b = {}, Headers h = {}, int delay = 0, bool silent = false, int trickle = 0)
            : status(s), body(std::move(b)), headers(std::move(h)), delayMs(delay), never(silent), trickleMs(trickle)
        {
        }
        int status;
        QByteArray body;
        Headers headers;
        int delayMs;   // answer after this delay
        bool never;    // keep the connection open without answering
        int trickleMs; // send the body in two halves this far apart
    };
    struct Seen {
        QByteArray method, path, body;
        QMap<QByteArray, QByteArray> headers;
    };

    TestHttpServer() : TestHttpServer(nullptr) {}
    explicit TestHttpServer(const QSslConfiguration* tls)
    {
        if (tls) {
            auto* server = new QSslServer(this);
            server->setSslConfiguration(*tls);
            m_server = server;
            m_scheme = "https";
        } else {
            m_server = new QTcpServer(this);
        }
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_server->nextPendingConnection())
                accept(socket);
        });
        m_server->listen(QHostAddress::LocalHost);
    }

    void route(const QByteArray& path, Answer answer) { m_routes[path] = std::move(answer); }
    QByteArray url(const QByteArray& path) const
    {
        return m_scheme + "://127.0.0.1:" + QByteArray::number(m_server->serverPort()) + path;
    }
    const std::vector<Seen>& seen() const { return m_seen; }
    // The most requests that were received and not yet answered at one moment.
    int maxConcurrent() const { return m_maxOpen; }
    int hits(const QByteArray& path) const
    {
        int n = 0;
        for (const auto& s : m_seen)
            n += s.path == path || s.path.split('?').value(0) == path;
        return n;
    }

private:
    void accept(QTcpSocket* socket)
    {
        auto* buffer = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            Seen request;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
            }
            const qsizetype length = request.headers.value("content-length", "0").toLongLong();
            if (buffer->size() < end + 4 + length)
                return;
            request.body = buffer->mid(end + 4, length);
            buffer->clear();
            m_seen.push_back(request);
            m_maxOpen = std::max(m_maxOpen, ++m_open);
            // A route without a query answers every query of its path.
            const Answer fallback = m_routes.value(request.path.split('?').value(0), Answer{404, "no route"});
            respond(socket, m_routes.value(request.path, fallback));
        });
    }

    void respond(QTcpSocket* socket, const Answer& answer)
    {
        if (answer.never)
            return;
        QPointer<QTcpSocket> guarded(socket);
        auto send = [this, guarded, answer] {
            --m_open;
            if (!guarded)
                return;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nConnection: close\r\n";
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            for (const auto& [name, value] : answer.headers)
                head += name + ": " + value + "\r\n";
            head += "\r\n";
            if (answer.trickleMs <= 0) {
                guarded->write(head + answer.body);
                guarded->disconnectFromHost();
                return;
            }
            const qsizetype half = answer.body.size() / 2;
            guarded->write(head + answer.body.left(half));
            QTimer::singleShot(answer.trickleMs, guarded, [guarded, rest = answer.body.mid(half)] {
                if (!guarded)
                    return;
                guarded->write(rest);
                guarded->disconnectFromHost();
            });
        };
        if (answer.delayMs > 0)
            QTimer::singleShot(answer.delayMs, this, send);
        else
            send();
    }

    QTcpServer* m_server;
    QByteArray m_scheme = "http";
    QMap<QByteArray, Answer> m_routes;
    std::vector<Seen> m_seen;
    int m_open = 0;
    int m_maxOpen = 0;
};

// A loopback HTTPS server that this process trusts; null when openssl is missing.
inline std::unique_ptr<TestHttpServer> makeTrustedTlsServer(LoopbackTls& tls)
{
    tls = LoopbackTls::make();
    if (tls.certificate.isNull())
        return nullptr;
    tls.trust();
    return std::make_unique<TestHttpServer>(&tls.server);
}

} // namespace Poker::cc::test
