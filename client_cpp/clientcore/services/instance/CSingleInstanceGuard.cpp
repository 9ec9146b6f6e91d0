#include "clientcore/services/instance/CSingleInstanceGuard.h"

#include "base/logging/CLogger.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Poker::cc {

namespace {

VEX_LOG_CATEGORY(logger, "CC.SingleInstanceGuard")

// Activation message: magic, 32-bit big-endian payload length, payload. The running client
// answers one byte once it has handled it.
constexpr char kMagic[4] = {'V', 'P', 'C', 'A'};
constexpr int kHeaderLength = 8;
constexpr qint64 kMaxPayload = 1 << 20;
constexpr int kTimeoutMs = 3000;

QByteArray frame(const QByteArray& payload)
{
    QByteArray bytes(kMagic, 4);
    const quint32 length = static_cast<quint32>(payload.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((length >> shift) & 0xff));
    return bytes + payload;
}

// The peer of a local connection runs as this process's user.
bool peerIsSameUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
}

} // namespace

CSingleInstanceGuard& CSingleInstanceGuard::instance()
{
    static CSingleInstanceGuard guard;
    return guard;
}

CSingleInstanceGuard::~CSingleInstanceGuard() { close(); }

QString CSingleInstanceGuard::lockFilePath() const
{
    const QString folder = m_runtimeFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                               : m_runtimeFolder;
    return QDir(folder).filePath(QStringLiteral("velmora-poker-client.lock"));
}

QString CSingleInstanceGuard::socketPath() const
{
    QString path = lockFilePath();
    path.chop(4);
    return path + QStringLiteral("sock");
}

void CSingleInstanceGuard::open()
{
    close();
    const QByteArray path = QFile::encodeName(lockFilePath());
    m_lockFd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lockFd < 0) {
        // Without a lock file the client starts anyway, as when the guard is not available.
        VEX_LOG_WARN(logger(), "Cannot open the instance lock " << path.constData() << ": " << std::strerror(errno));
        return;
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
        listen();
        return;
    }
    const int error = errno;
    ::close(m_lockFd);
    m_lockFd = -1;
    if (error == EWOULDBLOCK)
        m_alreadyRunning = true;
    else
        VEX_LOG_WARN(logger(), "Cannot lock " << path.constData() << ": " << std::strerror(error));
}

void CSingleInstanceGuard::close()
{
    m_server.reset();
    if (m_lockFd >= 0) {
        ::close(m_lockFd); // releases the lock
        m_lockFd = -1;
    }
    m_alreadyRunning = false;
}

void CSingleInstanceGuard::listen()
{
    // Holding the lock, any socket file left is a crashed client's.
    QLocalServer::removeServer(socketPath());
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] { accept(); });
    if (!m_server->listen(socketPath())) {
        VEX_LOG_WARN(logger(), "Cannot listen for other starts: " << m_server->errorString().toUtf8().constData());
        m_server.reset();
    }
}

void CSingleInstanceGuard::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(socket->socketDescriptor())) {
            VEX_LOG_WARN(logger(), "Activation request from another user refused");
            socket->abort();
            continue;
        }
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() < kHeaderLength)
                return;
            if (!buffer->startsWith(QByteArray(kMagic, 4))) {
                socket->abort();
                return;
            }
            qint64 length = 0;
            for (int i = 4; i < kHeaderLength; ++i)
                length = (length << 8) | static_cast<unsigned char>(buffer->at(i));
            if (length > kMaxPayload) {
                socket->abort();
                return;
            }
            if (buffer->size() < kHeaderLength + length)
                return;
            activate(buffer->mid(kHeaderLength, static_cast<qsizetype>(length)));
            buffer->clear();
            socket->write("\x01", 1);
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

void CSingleInstanceGuard::activate(const QByteArray& payload)
{
    if (QWindow* window = m_window.data()) {
        if (window->windowStates() & Qt::WindowMinimized)
            window->showNormal();
        else if (!window->isVisible())
            window->show();
        window->raise();
        window->requestActivate();
    }
    if (!payload.isEmpty() && m_payloadHandler)
        m_payloadHandler(payload);
}

void CSingleInstanceGuard::publishWindow(QWindow* window) { m_window = window; }

bool CSingleInstanceGuard::activateRunningInstance(const QByteArray& payload)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(kTimeoutMs)) {
        VEX_LOG_WARN(logger(), "The running client does not answer: " << socket.errorString().toUtf8().constData());
        return false;
    }
    socket.write(frame(payload));
    if (!socket.waitForBytesWritten(kTimeoutMs) || !socket.waitForReadyRead(kTimeoutMs)) {
        VEX_LOG_WARN(logger(), "The running client did not confirm the activation");
        return false;
    }
    return socket.read(1) == QByteArray("\x01", 1);
}

bool CSingleInstanceGuard::start(const QStringList& arguments, const QByteArray& payload, int dumpWaits,
                                 int dumpWaitMs)
{
    open();
    const bool afterCrash =
        std::any_of(arguments.begin(), arguments.end(), [](const QString& a) { return a.startsWith("-dump="); });
    for (int i = 0; afterCrash && i < dumpWaits && isAlreadyRunning(); ++i) {
        close();
        QThread::msleep(static_cast<unsigned long>(dumpWaitMs));
        open();
    }
    if (!isAlreadyRunning())
        return true;
    activateRunningInstance(payload);
    return false;
}

} // namespace Poker::cc
