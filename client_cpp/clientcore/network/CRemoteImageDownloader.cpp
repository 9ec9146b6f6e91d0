#include "CRemoteImageDownloader.h"

#include "CNetworkClient.h"
#include "CNetworkRequest.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"

namespace Poker::cc {

CRemoteImageDownloader::CRemoteImageDownloader(cdm::CClientDataModel& dataModel, CNotificationPumpBase& pump,
                                               CNetworkClient& client, CFileCache& cache)
    : m_dataModel(dataModel), m_sink(&dataModel, &pump, false), m_client(client), m_cache(cache)
{
    m_sink.subscribe(this);
}

CRemoteImageDownloader::~CRemoteImageDownloader()
{
    m_sink.unsubscribe();
    m_client.cancelAllOf(this);
}

QUrl CRemoteImageDownloader::localFileUrl(const QUrl& url) const
{
    const auto path = m_cache.filePathFor(CFileCache::imageCacheName(url), true);
    if (path.empty())
        return {};
    return QUrl::fromLocalFile(QString::fromUtf8(path.data(), qsizetype(path.size())));
}

void CRemoteImageDownloader::requestImage(const QUrl& url)
{
    const QByteArray encoded = url.toEncoded();
    const std::string text = encoded.toStdString();
    const auto name = CFileCache::imageCacheName(url);
    if (m_cache.contains(name)) {
        post(cdm::ntRemoteImageDownloaded, text);
        return;
    }
    if (!m_pending.insert(text).second)
        return;
    auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::Get, vex::base::CStringUtf8(text.c_str()));
    request->fileName = m_cache.filePathFor(name, false);
    m_client.executeRequest(std::move(request), this, true, false, false, false);
}

void CRemoteImageDownloader::handleNotification(Ntf n)
{
    if (n->type() == cdm::ntRemoteImageRequested)
        requestImage(QUrl(QString::fromUtf8(n->tag().data(), qsizetype(n->tag().size())), QUrl::TolerantMode));
}

void CRemoteImageDownloader::onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                                               const vex::base::CStringUtf8& text)
{
    if (&client != &m_client)
        return;
    const std::string url = request.url.toStdString();
    m_pending.erase(url);
    if (succeeded)
        post(cdm::ntRemoteImageDownloaded, url);
    else
        post(cdm::ntRemoteImageDownloadFailed, url, text.toStdString());
}

void CRemoteImageDownloader::post(int type, const std::string& url, const std::string& error)
{
    auto n = std::make_unique<cdm::CNotification>(type);
    n->setTag(vex::base::CStringUtf8(url.data(), url.size()));
    if (type == cdm::ntRemoteImageDownloadFailed)
        n->setParam("error", vex::base::CStringUtf8(error.data(), error.size()));
    m_dataModel.notifications().push(std::move(n));
}

} // namespace Poker::cc
