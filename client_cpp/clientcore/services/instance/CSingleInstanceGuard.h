#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QWindow;

namespace Poker::cc {

// Only one client runs per user. The first process takes a non-blocking exclusive lock on a file in
// the user's runtime folder (the kernel frees it when the process ends, also when it is killed) and
// listens on a per-user local socket beside it. A second process finds the lock taken, sends its
// activation payload over the socket (the first process checks that the peer is the same user,
// raises its published window and hands the payload on) and ends with exit code 2.
class CSingleInstanceGuard {
public:
    static CSingleInstanceGuard& instance();

    // Takes the lock (and, when taken, starts listening); otherwise marks the client as running.
    // The runtime folder is the user's (XDG_RUNTIME_DIR), unless `setRuntimeFolder` named another.
    void open();
    bool isAlreadyRunning() const noexcept { return m_alreadyRunning; }
    // Releases the lock and stops listening.
    void close();

    // The window raised when another start asks; null raises nothing.
    void publishWindow(QWindow* window);
    // Called with each non-empty payload another start sends (on the GUI thread).
    void setPayloadHandler(std::function<void(const QByteArray&)> handler) { m_payloadHandler = std::move(handler); }
    // Asks the running client to come forward and hands it the payload; false when it did not
    // answer (the caller ends all the same).
    bool activateRunningInstance(const QByteArray& payload);

    // The start sequence: open; after a crash ("-dump=" argument) wait up to `dumpWaits` times
    // `dumpWaitMs` for the crashed process to go; when another client still runs, activate it and
    // return false (the caller ends with kExitAlreadyRunning).
    bool start(const QStringList& arguments, const QByteArray& payload, int dumpWaits = 80, int dumpWaitMs = 500);

    static constexpr int kExitAlreadyRunning = 2;

    void setRuntimeFolder(const QString& folder) { m_runtimeFolder = folder; }
    QString lockFilePath() const;
    QString socketPath() const;

private:
    CSingleInstanceGuard() = default;
    ~CSingleInstanceGuard();
    void listen();
    void accept();
    void activate(const QByteArray& payload);

    int m_lockFd = -1;
    bool m_alreadyRunning = false;
    QString m_runtimeFolder;
    std::unique_ptr<QLocalServer> m_server;
    QPointer<QWindow> m_window;
    std::function<void(const QByteArray&)> m_payloadHandler;
};

} // namespace Poker::cc
