#pragma once

// Base headers stay out of this file: moc cannot parse them.
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <list>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace Poker::cc {

class CNetworkRequest;
class CNetworkRequestWatcher;
class INetworkClientEvents;

// The application's HTTP request runner. Requests run on the thread that created the client;
// calls from other threads are carried over by blocking queued invocations. While the system
// reports the network as unreachable, requests that ask for it wait on a pending list; when the
// network stays lost for five seconds, running requests are aborted.
class CNetworkClient : public QObject {
    Q_OBJECT
public:
    // The system's reachability levels, in the order of QNetworkInformation::Reachability.
    enum Reachability { Unknown = 0, Disconnected = 1, Local = 2, Site = 3, Online = 4 };
    enum class ExecuteResult { Sent, Pending, Refused };

    CNetworkClient();
    ~CNetworkClient() override;

    // Starts, holds back or refuses the request; the receiver hears the outcome (a refused
    // request is not run and its receiver hears nothing). Callable from any thread.
    ExecuteResult executeRequest(std::unique_ptr<CNetworkRequest> request, INetworkClientEvents* receiver,
                                 bool isMultiPart, bool isSentry, bool allowDuplicates, bool postponeWhileOffline);
    // Aborts the first running request of the receiver (it hears a failed onRequestFinished).
    void cancelRequests(INetworkClientEvents* receiver);

    // Drops every running and pending request's link to a receiver that is going away, so no
    // report reaches freed memory (the requests still run to their end).
    void cancelAllOf(INetworkClientEvents* receiver);

    bool isNetworkReachable() const;
    int runningCount() const { return int(m_running.size()); }
    int pendingCount() const { return int(m_pending.size()); }
    bool disconnectionTimerRunning() const { return !m_disconnectionTimer.isNull(); }

    // Where reachability comes from: the system backend by default; tests and platforms without
    // a backend install their own source (an empty function means "no backend").
    void setReachabilitySource(std::function<int()> source);
    // Asked once per network loss to send the game connection's keep-alive ping; returns whether
    // a ping was sent (no source: nothing is sent).
    void setKeepAlivePing(std::function<bool()> ping) { m_keepAlivePing = std::move(ping); }
    // Reacts to a change of reachability (connected to the system backend's signal).
    void handleReachabilityChanged(int reachability);

    // Interval of the disconnection timer; 500 ms in the application.
    void setDisconnectionTickMs(int ms) { m_disconnectionTickMs = ms; }

public slots:
    void disconnectClientSlot();

private:
    friend class CNetworkRequestWatcher;
    struct Pending {
        std::unique_ptr<CNetworkRequest> request;
        INetworkClientEvents* receiver;
        bool isMultiPart;
        bool isSentry;
    };

    ExecuteResult executeOnOwner(std::unique_ptr<CNetworkRequest> request, INetworkClientEvents* receiver,
                                 bool isMultiPart, bool isSentry, bool allowDuplicates, bool postponeWhileOffline);
    bool isDuplicate(const CNetworkRequest& candidate, const CNetworkRequest& existing, INetworkClientEvents* newReceiver,
                     INetworkClientEvents* existingReceiver, bool allowDuplicates) const;
    QNetworkReply* send(CNetworkRequest& request, bool isMultiPart, bool isSentry);
    void cancelOnOwner(INetworkClientEvents* receiver);
    void stopDisconnectionTimer();
    // Removes the watcher from the running list; false when it was not there.
    bool takeRunning(CNetworkRequestWatcher* watcher);
    int reachability() const;

    QNetworkAccessManager* m_manager;
    std::vector<CNetworkRequestWatcher*> m_running;
    std::list<Pending> m_pending;
    QThread* m_ownerThread;
    QPointer<QTimer> m_disconnectionTimer;
    std::function<int()> m_reachabilitySource;
    std::function<bool()> m_keepAlivePing;
    int m_disconnectionTickMs = 500;
};

} // namespace Poker::cc
