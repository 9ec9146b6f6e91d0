#include "CNetworkClient.h"

#include "CNetworkRequest.h"
#include "CNetworkRequestWatcher.h"
#include "INetworkClientEvents.h"

#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <cmath>

Q_LOGGING_CATEGORY(lcNetworkClient, "CC.NetworkClient")

namespace Poker::cc {
namespace {

constexpr int kTransferTimeoutMs = 30000;
constexpr int kDisconnectionLimitMs = 5000;

QString urlText(const CNetworkRequest& request)
{
    return QString::fromUtf8(request.url.data(), qsizetype(request.url.size()));
}

QUrl urlOf(const CNetworkRequest& request)
{
    return QUrl(urlText(request), QUrl::TolerantMode);
}

} // namespace

CNetworkClient::CNetworkClient()
    : m_manager(new QNetworkAccessManager(this)), m_ownerThread(QThread::currentThread())
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (auto* info = QNetworkInformation::instance()) {
        connect(info, &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability r) { handleReachabilityChanged(int(r)); });
        m_reachabilitySource = [] {
            auto* current = QNetworkInformation::instance();
            return current ? int(current->reachability()) : int(Unknown);
        };
    }
}

CNetworkClient::~CNetworkClient()
{
    if (auto* info = QNetworkInformation::instance())
        disconnect(info, nullptr, this, nullptr);
    m_pending.clear();
    // Watchers go without a word to their receivers.
    auto running = std::move(m_running);
    m_running.clear();
    for (auto* watcher : running)
        delete watcher;
}

void CNetworkClient::setReachabilitySource(std::function<int()> source)
{
    m_reachabilitySource = std::move(source);
}

int CNetworkClient::reachability() const
{
    return m_reachabilitySource ? m_reachabilitySource() : int(Online);
}

bool CNetworkClient::isNetworkReachable() const
{
    return !m_reachabilitySource || m_reachabilitySource() == Online;
}

CNetworkClient::ExecuteResult CNetworkClient::executeRequest(std::unique_ptr<CNetworkRequest> request,
                                                             INetworkClientEvents* receiver, bool isMultiPart,
                                                             bool isSentry, bool allowDuplicates,
                                                             bool postponeWhileOffline)
{
    if (QThread::currentThread() == m_ownerThread)
        return executeOnOwner(std::move(request), receiver, isMultiPart, isSentry, allowDuplicates, postponeWhileOffline);

    // Another thread: run the call on the owner thread and wait until it was started or refused.
    ExecuteResult result = ExecuteResult::Refused;
    CNetworkRequest* raw = request.release();
    const bool invoked = QMetaObject::invokeMethod(
        this,
        [this, raw, receiver, isMultiPart, isSentry, &result] {
            result = executeOnOwner(std::unique_ptr<CNetworkRequest>(raw), receiver, isMultiPart, isSentry, false, false);
        },
        Qt::BlockingQueuedConnection);
    if (!invoked) {
        std::unique_ptr<CNetworkRequest> lost(raw);
        if (receiver)
            receiver->onRequestFinished(*this, *lost, false, "error-message.operation-failed");
        return ExecuteResult::Refused;
    }
    return result;
}

bool CNetworkClient::isDuplicate(const CNetworkRequest& candidate, const CNetworkRequest& existing,
                                 INetworkClientEvents* newReceiver, INetworkClientEvents* existingReceiver,
                                 bool allowDuplicates) const
{
    if (allowDuplicates || candidate.kind == CNetworkRequest::Post)
        return false;
    if (newReceiver != existingReceiver || candidate.kind != existing.kind)
        return false;
    if (!existing.fileName.empty())
        return existing.fileName.view() == candidate.fileName.view();
    return existing.url.view() == candidate.url.view();
}

CNetworkClient::ExecuteResult CNetworkClient::executeOnOwner(std::unique_ptr<CNetworkRequest> request,
                                                             INetworkClientEvents* receiver, bool isMultiPart,
                                                             bool isSentry, bool allowDuplicates,
                                                             bool postponeWhileOffline)
{
    // The same record cannot come twice (it is owned by one caller); a duplicate by content can.
    auto refuse = [&] {
        qDebug().noquote() << "CNetworkClient::executeRequest: duplicate request for" << urlText(*request);
        return ExecuteResult::Refused;
    };
    for (const auto* watcher : m_running)
        if (isDuplicate(*request, watcher->request(), receiver, watcher->receiver(), allowDuplicates))
            return refuse();

    if (postponeWhileOffline && m_reachabilitySource && reachability() != Online) {
        for (const auto& pending : m_pending)
            if (isDuplicate(*request, *pending.request, receiver, pending.receiver, allowDuplicates))
                return refuse();
        request->isPending = true;
        qDebug().noquote() << "CNetworkClient::executeRequest: request is pending for" << urlText(*request);
        m_pending.push_back({std::move(request), receiver, isMultiPart, isSentry});
        return ExecuteResult::Pending;
    }

    request->isPending = false;
    QNetworkReply* reply = send(*request, isMultiPart, isSentry);
    m_running.push_back(new CNetworkRequestWatcher(*this, std::move(request), reply, receiver));
    return ExecuteResult::Sent;
}

QNetworkReply* CNetworkClient::send(CNetworkRequest& request, bool isMultiPart, bool isSentry)
{
    QNetworkRequest http(urlOf(request));
    http.setTransferTimeout(kTransferTimeoutMs);
    if (request.kind == CNetworkRequest::Get) {
        http.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        http.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        return m_manager->get(http);
    }
    if (isSentry)
        return m_manager->post(request.preparedRequest, request.body);
    if (isMultiPart) {
        QHttpMultiPart* multiPart = request.releaseMultiPart();
        if (!multiPart)
            multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QNetworkReply* reply = m_manager->post(http, multiPart);
        multiPart->setParent(reply);
        return reply;
    }
    http.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    for (const auto& [name, value] : request.rawHeaders)
        http.setRawHeader(name, value);
    return m_manager->post(http, request.body);
}

void CNetworkClient::handleReachabilityChanged(int r)
{
    qCInfo(lcNetworkClient).noquote() << "Network reachability changed:" << r;
    if (r == Disconnected && !m_disconnectionTimer) {
        qCWarning(lcNetworkClient) << "Reachability id 'Disconnected', start disconnection timer";
        auto* timer = new QTimer(this);
        timer->setInterval(m_disconnectionTickMs);
        timer->setProperty("callsCount", 0u);
        timer->setProperty("pingSent", false);
        connect(timer, &QTimer::timeout, this, &CNetworkClient::disconnectClientSlot);
        m_disconnectionTimer = timer;
        timer->start();
    }
    if (r == Online && !m_pending.empty()) {
        auto waiting = std::move(m_pending);
        m_pending.clear();
        for (auto& entry : waiting)
            executeOnOwner(std::move(entry.request), entry.receiver, entry.isMultiPart, entry.isSentry, false, false);
    }
}

void CNetworkClient::disconnectClientSlot()
{
    if (!m_disconnectionTimer)
        return;
    QTimer* timer = m_disconnectionTimer;
    const unsigned n = timer->property("callsCount").toUInt() + 1;
    if (!m_reachabilitySource) {
        stopDisconnectionTimer();
        return;
    }
    const int r = reachability();
    qCWarning(lcNetworkClient).noquote() << "Disconnection timer: call number is" << n << ", network reachability is" << r;
    if (r == Online) {
        stopDisconnectionTimer();
        return;
    }
    if (r == Local || r == Site) {
        timer->setProperty("callsCount", n);
        return;
    }
    if (!timer->property("pingSent").toBool() && m_keepAlivePing && m_keepAlivePing()) {
        timer->setProperty("pingSent", true);
        qCWarning(lcNetworkClient) << "Disconnection timer: ping has been sent";
    }
    const int interval = timer->interval();
    const unsigned limit = interval < 1 ? 1u : unsigned(std::ceil(double(kDisconnectionLimitMs) / interval));
    if (n < limit) {
        timer->setProperty("callsCount", n);
        return;
    }
    qCWarning(lcNetworkClient) << "Disconnection timer: still disconnected, stop and clear the requests";
    const auto running = m_running;
    for (auto* watcher : running)
        watcher->abortRequest();
    stopDisconnectionTimer();
}

void CNetworkClient::stopDisconnectionTimer()
{
    if (QTimer* timer = m_disconnectionTimer) {
        timer->stop();
        timer->deleteLater();
    }
    m_disconnectionTimer = nullptr;
    qCWarning(lcNetworkClient) << "Disconnection timer: stopped";
}

void CNetworkClient::cancelRequests(INetworkClientEvents* receiver)
{
    if (QThread::currentThread() == m_ownerThread) {
        cancelOnOwner(receiver);
        return;
    }
    QMetaObject::invokeMethod(this, [this, receiver] { cancelOnOwner(receiver); }, Qt::BlockingQueuedConnection);
}

void CNetworkClient::cancelOnOwner(INetworkClientEvents* receiver)
{
    for (auto* watcher : m_running) {
        if (watcher->receiver() == receiver) {
            watcher->abortRequest();
            return;
        }
    }
}

void CNetworkClient::cancelAllOf(INetworkClientEvents* receiver)
{
    for (auto* watcher : m_running)
        if (watcher->receiver() == receiver)
            watcher->detachReceiver();
    m_pending.remove_if([receiver](const Pending& entry) { return entry.receiver == receiver; });
}

bool CNetworkClient::takeRunning(CNetworkRequestWatcher* watcher)
{
    auto it = std::find(m_running.begin(), m_running.end(), watcher);
    if (it == m_running.end())
        return false;
    m_running.erase(it);
    return true;
}

} // namespace Poker::cc
