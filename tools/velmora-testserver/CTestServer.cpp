#include "CTestServer.h"

#include "CPracticeSession.h"
#include "CTournamentService.h"
#include "CSessionService.h"
#include "FieldValues.h"
#include "TestMessageTypes.h"
#include "cdm/connection/CRawDistiler.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <openssl/crypto.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace velmora::testserver {

using Poker::CMessage;
using Poker::CRawDistiler;
using vex::base::CStringUtf8;

// One client connection: its transport, the frame codec and the script's progress.
class CServerSession : public QObject {
public:
    CServerSession(CTestServer& server, const Poker::CMessageFactory& factory, const CServerOptions& options,
                   const std::shared_ptr<const CSessionOptions>& session,
                   const std::shared_ptr<CSessionDirectory>& directory,
                   const std::shared_ptr<CPracticeService>& practice)
        : m_server(server), m_factory(factory), m_options(options), m_codec(false, &factory),
          m_number(server.nextConnectionNumber())
    {
        m_steps = options.script.value("steps").toArray();
        m_echo = options.script.value("echo").toBool();
        m_drip.setInterval(1);
        QObject::connect(&m_drip, &QTimer::timeout, this, [this] { dripOneByte(); });
        if (session)
            m_service = std::make_unique<CSessionService>(
                session, directory, factory, options.maxProtocolVersion,
                CSessionService::Hooks{[this](CMessage& message) { sendMessage(message); },
                                       [this](const QString& why) {
                                           m_server.addFailure(QString("connection %1: %2").arg(m_number).arg(why));
                                       },
                                       [this](unsigned version) { m_codec.setProtocolVersion(static_cast<int>(version)); }});
        // The tables' and tournaments' clocks send too: a failure is recorded, never thrown into them.
        const auto practiceSend = [this](CMessage& message) {
            try {
                sendMessage(message);
            } catch (const std::exception& e) {
                m_server.addFailure(QString("connection %1: practice: %2").arg(m_number).arg(e.what()));
            }
        };
        if (practice && m_service)
            m_tables = std::make_unique<CPracticeSession>(practice, factory, practiceSend,
                                                          [this]() { return m_service->account(); });
        // The account desk serves every session road; without the practice tables its memory of
        // options and limits lasts as long as the connection.
        if (m_service)
            m_desk = std::make_unique<CPracticeDesk>(practice ? practice->deskBook() : std::make_shared<CPracticeDeskBook>(),
                                                     factory, [this](CMessage& m) { sendMessage(m); },
                                                     [this]() { return m_service->account(); });
        if (practice && m_service)
            m_tournaments = std::make_unique<CTournamentSession>(practice, practiceSend,
                                                                 [this]() { return m_service->account(); });
    }

    void attachTcp(QTcpSocket* socket, bool readFrames)
    {
        m_tcp = socket;
        socket->setParent(this);
        if (readFrames)
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this] { onBytes(m_tcp->readAll()); });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { deleteLater(); });
    }

    void attachWebSocket(QWebSocket* socket)
    {
        m_ws = socket;
        socket->setParent(this);
        QObject::connect(socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& m) { onBytes(m); });
        QObject::connect(socket, &QWebSocket::disconnected, this, [this] { deleteLater(); });
    }

    void begin() { runSteps(); }

private:
    void onBytes(const QByteArray& bytes)
    {
        m_in.append(bytes);
        while (!m_closing) {
            std::size_t consumed = 0;
            std::shared_ptr<CMessage> message;
            try {
                message = m_codec.read(reinterpret_cast<const std::uint8_t*>(m_in.constData()),
                                       static_cast<std::size_t>(m_in.size()), consumed);
            } catch (const std::exception& e) {
                m_server.addFailure(QString("connection %1: framing lost: %2").arg(m_number).arg(e.what()));
                close();
                return;
            }
            if (consumed == 0)
                break;
            CRecordedFrame frame{m_number, 'C', message ? message->typeId() : -1,
                                 message ? QString(message->typeName().c_str()) : QString(),
                                 m_in.left(static_cast<qsizetype>(consumed))};
            m_in.remove(0, static_cast<qsizetype>(consumed));
            if (m_options.recordFrames)
                m_server.record(std::move(frame));
            ++m_framesIn;
            if (message)
                onMessage(message);
            if (m_options.closeAfterFrames >= 0 && m_framesIn >= m_options.closeAfterFrames) {
                close();
                return;
            }
        }
    }

    void onMessage(const std::shared_ptr<CMessage>& message)
    {
        m_lastReceived = message;
        bool served = false;
        // A script step that expects this very message answers it itself: the account desk and the
        // tournaments stay out of its way.
        const bool scripted = m_waiting && m_steps.at(m_index).toObject().value("expect").toString() ==
                                               QString(message->typeName().c_str());
        if (m_service && !m_silent) {
            try {
                served = m_service->onMessage(*message);
                if (!served && m_tables)
                    served = m_tables->onMessage(*message);
                if (!served && m_desk && !scripted)
                    served = m_desk->onMessage(*message);
                if (!served && m_tournaments && !scripted)
                    served = m_tournaments->onMessage(*message);
            } catch (const std::exception& e) {
                m_server.addFailure(QString("connection %1: session: %2").arg(m_number).arg(e.what()));
            }
        }
        if (m_waiting) {
            const QJsonObject step = m_steps.at(m_index).toObject();
            if (step.contains("await")) {
                if (awaitHolds(step)) {
                    m_waiting = false;
                    ++m_index;
                    runSteps();
                }
                return;
            }
            if (step.value("skipOthers").toBool() && step.value("expect").toString() != message->typeName().c_str())
                return; // still waiting for the expected type
            m_waiting = false;
            if (step.contains("handshake")) {
                if (!served)
                    answerHandshake(*message);
            } else {
                checkExpected(step, *message);
            }
            ++m_index;
            runSteps();
            return;
        }
        if (m_echo && !m_silent && m_index >= m_steps.size() && message->typeId() == kTestRequest)
            echo(*message);
    }

    bool awaitHolds(const QJsonObject& step) const
    {
        const QString what = step.value("await").toString();
        if (what == "loggedIn")
            return m_service && m_service->loggedIn();
        if (what == "deviceLabel")
            return m_service && m_service->deviceLabelChecked();
        throw std::runtime_error("unknown await " + what.toStdString());
    }

    // A step with "connection": N runs only on the server's N-th connection (from 1).
    bool forThisConnection(const QJsonObject& step) const
    {
        return !step.contains("connection") || step.value("connection").toInt() == m_number;
    }

    void answerHandshake(const CMessage& hello)
    {
        if (hello.typeId() != Poker::cdm::kClientVersion) {
            m_server.addFailure(QString("connection %1: expected ClientVersion, got %2")
                                    .arg(m_number)
                                    .arg(hello.typeName().c_str()));
            return;
        }
        const unsigned offered = hello.fieldHolder<Poker::CVHolder<unsigned>>("protocolVersion")->value();
        const unsigned agreed = std::min(offered, m_options.maxProtocolVersion);
        std::shared_ptr<CMessage> version = m_factory.createInstance(Poker::cdm::kServerVersion);
        version->fieldHolder<Poker::CVHolder<CStringUtf8>>("version")->set("velmora-testserver");
        version->fieldHolder<Poker::CVHolder<unsigned>>("protocolVersion")->set(agreed);
        sendMessage(*version);
        m_codec.setProtocolVersion(static_cast<int>(agreed));
    }

    void checkExpected(const QJsonObject& step, const CMessage& message)
    {
        const QString type = step.value("expect").toString();
        if (type != message.typeName().c_str()) {
            m_server.addFailure(
                QString("connection %1: expected %2, got %3").arg(m_number).arg(type).arg(message.typeName().c_str()));
            return;
        }
        const QJsonObject fields = step.value("fields").toObject();
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            QString why;
            if (!fieldEquals(message, it.key().toUtf8().constData(), it.value(), why))
                m_server.addFailure(QString("connection %1: %2").arg(m_number).arg(why));
        }
    }

    void echo(const CMessage& request)
    {
        std::shared_ptr<CMessage> reply = m_factory.createInstance(kTestReply);
        reply->fieldHolder<Poker::CIdHolder>("srcMsgId")->set(request.id());
        reply->fieldHolder<Poker::CVHolder<CStringUtf8>>("text")->set(
            request.fieldHolder<Poker::CVHolder<CStringUtf8>>("text")->value());
        reply->fieldHolder<Poker::CVHolder<int>>("number")->set(
            request.fieldHolder<Poker::CVHolder<int>>("number")->value());
        sendMessage(*reply);
    }

    void runSteps()
    {
        while (!m_closing && m_index < m_steps.size()) {
            const QJsonObject step = m_steps.at(m_index).toObject();
            if (!forThisConnection(step)) {
                ++m_index;
                continue;
            }
            if (step.contains("handshake") || step.contains("expect")) {
                m_waiting = true;
                return;
            }
            if (step.contains("await")) {
                try {
                    if (!awaitHolds(step)) {
                        m_waiting = true;
                        return;
                    }
                } catch (const std::exception& e) {
                    m_server.addFailure(QString("connection %1: step %2: %3").arg(m_number).arg(m_index + 1).arg(e.what()));
                }
                ++m_index;
                continue;
            }
            ++m_index;
            try {
                if (!runStep(step))
                    return;
            } catch (const std::exception& e) {
                m_server.addFailure(QString("connection %1: step %2: %3").arg(m_number).arg(m_index).arg(e.what()));
            }
        }
    }

    // False when the step pauses the script (a delay, a close).
    bool runStep(const QJsonObject& step)
    {
        if (step.contains("send") || step.contains("reply")) {
            const bool reply = step.contains("reply");
            const QByteArray type = step.value(reply ? "reply" : "send").toString().toUtf8();
            const Poker::CMessageTypeInfo* info = m_factory.messageType(CStringUtf8(type.constData()));
            if (!info)
                throw std::runtime_error("unknown message type " + type.toStdString());
            std::shared_ptr<CMessage> message = m_factory.createInstance(info->id());
            setFields(*message, step.value("fields").toObject());
            if (reply && m_lastReceived)
                message->fieldHolder<Poker::CIdHolder>("srcMsgId")->set(m_lastReceived->id());
            sendMessage(*message);
        } else if (step.contains("delay")) {
            QTimer::singleShot(step.value("delay").toInt(), this, [this] { runSteps(); });
            return false;
        } else if (step.contains("close")) {
            close();
            return false;
        } else if (step.contains("disconnect")) {
            // A forced disconnect: the server's notice when a code is given, then the drop.
            const QJsonObject notice = step.value("disconnect").toObject();
            if (notice.contains("resultCode")) {
                if (!m_service)
                    throw std::runtime_error("a disconnect notice needs the session road");
                m_service->notify(notice.value("resultCode").toInt(), notice.value("message").toString());
            }
            close();
            return false;
        } else if (step.contains("raw")) {
            sendBytes(QByteArray::fromHex(step.value("raw").toString().toLatin1()), -1, QString());
        } else {
            const QString fault = step.value("fault").toString();
            if (fault == "garbageFrame")
                sendBytes(QByteArray::fromHex("05000000FF7F010203"), -1, "garbage");
            else if (fault == "overlongLength")
                sendBytes(QByteArray::fromHex("FFFFFF7F01020304"), -1, "overlong");
            else if (fault == "byteByByte")
                m_byteByByte = true;
            else if (fault == "silence")
                m_silent = true;
            else
                throw std::runtime_error("unknown step");
        }
        return true;
    }

    void sendMessage(const CMessage& message)
    {
        QByteArray bytes(static_cast<qsizetype>(message.size(0xFFFFFFFFu) + 8), '\0');
        std::size_t written = 0;
        if (!m_codec.write(reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size()),
                           message, written))
            throw std::runtime_error("frame does not fit");
        bytes.resize(static_cast<qsizetype>(written));
        sendBytes(bytes, message.typeId(), message.typeName().c_str());
    }

    void sendBytes(const QByteArray& bytes, int type, const QString& typeName)
    {
        if (m_options.recordFrames)
            m_server.record({m_number, 'S', type, typeName, bytes});
        if (m_byteByByte) {
            m_dripQueue.append(bytes);
            if (!m_drip.isActive())
                m_drip.start();
            return;
        }
        write(bytes);
    }

    void dripOneByte()
    {
        if (m_dripQueue.isEmpty()) {
            m_drip.stop();
            return;
        }
        write(m_dripQueue.left(1));
        m_dripQueue.remove(0, 1);
    }

    void write(const QByteArray& bytes)
    {
        if (m_tcp) {
            m_tcp->write(bytes);
            m_tcp->flush();
        } else if (m_ws) {
            m_ws->sendBinaryMessage(bytes);
        }
    }

    void close()
    {
        m_closing = true;
        if (m_tcp)
            m_tcp->disconnectFromHost();
        if (m_ws)
            m_ws->close();
    }

    CTestServer& m_server;
    const Poker::CMessageFactory& m_factory;
    const CServerOptions m_options;
    CRawDistiler m_codec;
    int m_number;
    QTcpSocket* m_tcp = nullptr;
    QWebSocket* m_ws = nullptr;
    QByteArray m_in;
    QJsonArray m_steps;
    qsizetype m_index = 0;
    bool m_waiting = false;
    bool m_echo = false;
    bool m_silent = false;
    bool m_closing = false;
    bool m_byteByByte = false;
    int m_framesIn = 0;
    QTimer m_drip;
    QByteArray m_dripQueue;
    std::shared_ptr<CMessage> m_lastReceived;
    std::unique_ptr<CSessionService> m_service;
    std::unique_ptr<CPracticeSession> m_tables;
    std::unique_ptr<CPracticeDesk> m_desk;
    std::unique_ptr<CTournamentSession> m_tournaments;
};

namespace {

// A TCP listener that hands each accepted descriptor to a callback (TLS needs the socket
// made as a QSslSocket before any byte is read).
class CDescriptorServer : public QTcpServer {
public:
    std::function<void(qintptr)> onDescriptor;

protected:
    void incomingConnection(qintptr descriptor) override { onDescriptor(descriptor); }
};

QSslConfiguration serverTls(const CServerOptions& options)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(options.certificatePem), QSsl::Pem));
    configuration.setPrivateKey(QSslKey(QByteArray::fromStdString(options.privateKeyPem), QSsl::Ec, QSsl::Pem));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace

// The server's thread. Qt runs it detached: wait() returns before the thread has finished
// exiting, and a process that ends right after a test may then clean up OpenSSL while the
// thread still holds per-thread OpenSSL state (its random generators from the login tokens,
// the password hashing and TLS). So the thread finishes its last deletions and releases that
// state itself, before wait() lets the owner go on.
class CServerThread : public QThread {
protected:
    void run() override
    {
        exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OPENSSL_thread_stop();
    }
};

// Lives in the server's thread: the listener and every session.
class CServerCore : public QObject {
public:
    CServerCore(CTestServer& server, const Poker::CMessageFactory& factory, const CServerOptions& options,
                std::shared_ptr<const CSessionOptions> session)
        : m_server(server), m_factory(factory), m_options(options), m_session(std::move(session)),
          m_directory(std::make_shared<CSessionDirectory>())
    {
    }

    CPracticeService* practice() { return m_practice.get(); }

    std::uint16_t listen()
    {
        if (m_options.practice) {
            // Made here, on the server's thread, where its clock's timer runs.
            m_practice = std::make_shared<CPracticeService>(*m_options.practice);
            m_practice->start();
        }
        if (m_options.tls && (m_options.certificatePem.empty() || m_options.privateKeyPem.empty()))
            throw std::runtime_error("tls needs a certificate and a key");
        if (m_options.ws)
            return listenWebSocket();
        auto* tcp = new CDescriptorServer;
        tcp->setParent(this);
        tcp->onDescriptor = [this](qintptr descriptor) { acceptTcp(descriptor); };
        if (!tcp->listen(QHostAddress::LocalHost, m_options.port))
            throw std::runtime_error("listen failed: " + tcp->errorString().toStdString());
        return tcp->serverPort();
    }

private:
    std::uint16_t listenWebSocket()
    {
        auto* ws = new QWebSocketServer("velmora-testserver",
                                        m_options.tls ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode,
                                        this);
        if (m_options.tls)
            ws->setSslConfiguration(serverTls(m_options));
        QObject::connect(ws, &QWebSocketServer::newConnection, this, [this, ws] {
            while (QWebSocket* socket = ws->nextPendingConnection()) {
                auto* session = new CServerSession(m_server, m_factory, m_options, m_session, m_directory, m_practice);
                session->setParent(this);
                session->attachWebSocket(socket);
                session->begin();
            }
        });
        if (!ws->listen(QHostAddress::LocalHost, m_options.port))
            throw std::runtime_error("listen failed: " + ws->errorString().toStdString());
        return ws->serverPort();
    }

    void acceptTcp(qintptr descriptor)
    {
        auto* session = new CServerSession(m_server, m_factory, m_options, m_session, m_directory, m_practice);
        session->setParent(this);
        if (!m_options.tls || m_options.neverFinishTlsHandshake) {
            // A TLS client meeting a server that never speaks stays in its handshake.
            auto* socket = new QTcpSocket;
            socket->setSocketDescriptor(descriptor);
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            session->attachTcp(socket, !m_options.neverFinishTlsHandshake);
            if (!m_options.neverFinishTlsHandshake)
                session->begin();
            return;
        }
        auto* socket = new QSslSocket;
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->setSslConfiguration(serverTls(m_options));
        session->attachTcp(socket, true);
        QObject::connect(socket, &QSslSocket::encrypted, session, [session] { session->begin(); });
        socket->startServerEncryption();
    }

    CTestServer& m_server;
    const Poker::CMessageFactory& m_factory;
    const CServerOptions m_options;
    std::shared_ptr<const CSessionOptions> m_session;
    std::shared_ptr<CSessionDirectory> m_directory;
    // Shared with the sessions, which may outlive the core's own members while its children go.
    std::shared_ptr<CPracticeService> m_practice;
};

CTestServer::CTestServer(const Poker::CMessageFactory* factory) : m_factory(factory ? factory : &testFactory()) {}

CTestServer::~CTestServer()
{
    stop();
}

std::uint16_t CTestServer::start(const CServerOptions& options)
{
    stop();
    // A scenario with a "session" object serves the session road; its errors stop the start.
    std::shared_ptr<const CSessionOptions> session;
    if (options.script.contains("session") || options.practice)
        session = CSessionOptions::fromJson(options.script.value("session").toObject());
    m_thread = std::make_unique<CServerThread>();
    m_thread->start();
    m_core = new CServerCore(*this, *m_factory, options, std::move(session));
    m_core->moveToThread(m_thread.get());
    std::string error;
    QMetaObject::invokeMethod(
        m_core,
        [this, &error] {
            try {
                m_port = m_core->listen();
            } catch (const std::exception& e) {
                error = e.what();
            }
        },
        Qt::BlockingQueuedConnection);
    if (!error.empty()) {
        stop();
        throw std::runtime_error(error);
    }
    return m_port;
}

void CTestServer::stop()
{
    if (!m_thread)
        return;
    CServerCore* core = m_core;
    QMetaObject::invokeMethod(core, [core] { delete core; }, Qt::BlockingQueuedConnection);
    m_core = nullptr;
    m_thread->quit();
    m_thread->wait();
    m_thread.reset();
}

void CTestServer::withPractice(const std::function<void(CPracticeService&)>& use)
{
    if (!m_core)
        return;
    CServerCore* core = m_core;
    QMetaObject::invokeMethod(
        core,
        [core, &use] {
            if (core->practice())
                use(*core->practice());
        },
        Qt::BlockingQueuedConnection);
}

std::vector<CRecordedFrame> CTestServer::frames() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_frames;
}

QStringList CTestServer::failures() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_failures;
}

int CTestServer::connectionCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_connections;
}

bool CTestServer::waitFor(const std::function<bool(const std::vector<CRecordedFrame>&)>& predicate,
                          int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (predicate(frames()))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return predicate(frames());
}

void CTestServer::record(CRecordedFrame frame)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_frames.push_back(std::move(frame));
}

void CTestServer::addFailure(const QString& text)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_failures.append(text);
}

int CTestServer::nextConnectionNumber()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return ++m_connections;
}

} // namespace velmora::testserver
