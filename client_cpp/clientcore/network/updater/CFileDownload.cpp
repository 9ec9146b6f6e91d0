#include "clientcore/network/updater/CFileDownload.h"

#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/network/updater/UpdateNotifiers.h"

#include <QMetaObject>
#include <QThread>

#include <chrono>
#include <thread>

namespace Poker::cc {

using vex::base::CStringUtf8;

CFileDownload::CFileDownload(CNetworkClient& client, CStringUtf8 url, CStringUtf8 fileName, IDownloadNotifier* notifier)
    : m_client(client), m_url(std::move(url)), m_fileName(std::move(fileName)), m_notifier(notifier)
{
}

CFileDownload::~CFileDownload()
{
    if (!m_started || m_finished)
        return;
    // Abort the request (its report still reaches this object), then drop any link left to it.
    m_client.cancelRequests(this);
    const auto type = QThread::currentThread() == m_client.thread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection;
    QMetaObject::invokeMethod(&m_client, [this] { m_client.cancelAllOf(this); }, type);
}

void CFileDownload::start(bool wait)
{
    m_started = true;
    m_finished = false;
    m_error = CStringUtf8();
    m_cancelRequested = false;
    m_body.clear();
    if (m_notifier)
        m_notifier->onDownloadProgress(*this, m_fileName, 0, 2147483647);
    auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::Get, m_url);
    request->fileName = m_fileName;
    const auto result = m_client.executeRequest(std::move(request), this, true, false, false, false);
    if (result == CNetworkClient::ExecuteResult::Refused && !m_finished) {
        m_error = "error-message.operation-failed";
        m_finished = true;
    }
    while (wait && !m_finished)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void CFileDownload::onRequestProgress(CNetworkClient& client, const CNetworkRequest&, qint64 done, qint64 total)
{
    if (m_notifier)
        m_notifier->onDownloadProgress(*this, m_fileName, std::int32_t(std::min<qint64>(done, 2147483647)),
                                       std::int32_t(std::min<qint64>(total, 2147483647)));
    if (m_cancelRequested && !m_finished)
        client.cancelRequests(this);
}

bool CFileDownload::onRawResponse(CNetworkClient&, const CNetworkRequest&, bool, const char* data, qint64 length)
{
    if (!m_fileName.empty())
        return false;
    m_body = QByteArray(data, qsizetype(length));
    return true;
}

void CFileDownload::onRequestFinished(CNetworkClient&, const CNetworkRequest&, bool succeeded, const CStringUtf8& text)
{
    if (m_finished)
        return;
    if (!succeeded)
        m_error = text.empty() ? CStringUtf8("error-message.operation-failed") : text;
    CStringUtf8 reported = m_fileName.empty() ? text : m_fileName;
    if (succeeded && m_fileName.empty()) {
        // The body as text when it is UTF-8; binary bodies are read through body().
        const QString asText = QString::fromUtf8(m_body);
        if (asText.toUtf8() == m_body)
            reported = CStringUtf8(m_body.constData(), std::size_t(m_body.size()));
    }
    if (m_notifier)
        m_notifier->onDownloadFinished(*this, reported);
    m_finished = true;
}

} // namespace Poker::cc
