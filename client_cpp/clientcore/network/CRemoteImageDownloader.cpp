#include "CRemoteImageDownloader.h"

#include "CNetworkClient.h"
#include "CNetworkRequest.h"
#include "NetworkNotifications.h"

namespace Poker::cc {

CRemoteImageDownloader::CRemoteImageDownloader(CClientDataModel& dataModel, CNotificationPumpBase& pump,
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
        post(ntRemoteImageDownloaded, text);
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
    if (n->type() == ntRemoteImageRequested)
        requestImage(QUrl(QString::fromStdString(n->tag()), QUrl::TolerantMode));
}

void CRemoteImageDownloader::onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                                               const vex::base::CStringUtf8& text)
{
    if (&client != &m_client)
        return;
    const std::string url = request.url.toStdString();
    m_pending.erase(url);
    if (succeeded)
        post(ntRemoteImageDownloaded, url);
    else
        post(ntRemoteImageDownloadFailed, url, text.toStdString());
}

void CRemoteImageDownloader::post(int type, const std::string& url, const std::string& error)
{
    auto n = std::make_unique<CNotification>(type);
    n->setTag(url);
    if (type == ntRemoteImageDownloadFailed)
        n->setParam("error", error);
    m_dataModel.notificationQueue().push(std::move(n));
}

} // namespace Poker::cc
