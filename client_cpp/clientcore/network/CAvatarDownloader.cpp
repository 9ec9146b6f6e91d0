#include "CAvatarDownloader.h"

#include "CNetworkClient.h"
#include "CNetworkRequest.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"
#include "clientcore/services/notifications/IAppManagerLink.h"

namespace Poker::cc {

CAvatarDownloader::CAvatarDownloader(cdm::CClientDataModel& dataModel, CNotificationPumpBase& pump, CNetworkClient& client,
                                     CFileCache& cache, AvatarBaseSource avatarBase)
    : m_dataModel(dataModel), m_sink(&dataModel, &pump, false), m_client(client), m_cache(cache),
      m_avatarBase(std::move(avatarBase))
{
    m_sink.subscribe(this);
}

CAvatarDownloader::~CAvatarDownloader()
{
    m_sink.unsubscribe();
    m_client.cancelAllOf(this);
}

QUrl CAvatarDownloader::avatarUrl(std::uint64_t avatarId) const
{
    const std::uint64_t id = avatarId != 0 ? avatarId : m_defaultAvatarId;
    if (id == 0)
        return {};
    const auto path = m_cache.filePathFor(CFileCache::avatarFileName(id), true);
    if (path.empty())
        return {};
    return QUrl::fromLocalFile(QString::fromUtf8(path.data(), qsizetype(path.size())));
}

void CAvatarDownloader::requestAvatar(std::uint64_t avatarId)
{
    if (avatarId == 0)
        return;
    const auto name = CFileCache::avatarFileName(avatarId);
    if (m_cache.contains(name)) {
        post(cdm::ntAvatarDownloaded, avatarId);
        return;
    }
    std::string base = m_avatarBase ? m_avatarBase() : std::string();
    if (base.empty()) {
        const std::string key = "error-message.url-not-configured";
        IAppManagerLink* app = IAppManagerLink::instance();
        std::string text = app ? app->localizedText(key) : key;
        if (const auto at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, "AvatarUrl");
        post(cdm::ntAvatarDownloadFailed, avatarId, text);
        return;
    }
    if (!m_pending.insert(avatarId).second)
        return;
    if (!base.ends_with('/'))
        base += '/';
    if (!base.ends_with("avatars/"))
        base += "avatars/";
    base += name.toStdString();
    auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::Get, vex::base::CStringUtf8(base.c_str()));
    request->tag = avatarId;
    request->fileName = m_cache.filePathFor(name, false);
    m_client.executeRequest(std::move(request), this, true, false, false, false);
}

void CAvatarDownloader::setDefaultAvatarId(std::uint64_t avatarId)
{
    if (m_defaultAvatarId != 0 || avatarId == 0)
        return;
    m_defaultAvatarId = avatarId;
    post(cdm::ntDefaultAvatarChanged, avatarId);
}

void CAvatarDownloader::handleNotification(Ntf n)
{
    if (n->type() == cdm::ntAvatarRequested)
        requestAvatar(n->objectId());
}

void CAvatarDownloader::onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                                          const vex::base::CStringUtf8& text)
{
    if (&client != &m_client)
        return;
    m_pending.erase(request.tag);
    if (succeeded)
        post(cdm::ntAvatarDownloaded, request.tag);
    else
        post(cdm::ntAvatarDownloadFailed, request.tag, text.toStdString());
}

void CAvatarDownloader::post(int type, std::uint64_t avatarId, const std::string& tag)
{
    auto n = std::make_unique<cdm::CNotification>(type);
    n->setObjectId(avatarId);
    if (!tag.empty())
        n->setTag(vex::base::CStringUtf8(tag.data(), tag.size()));
    m_dataModel.notifications().push(std::move(n));
}

} // namespace Poker::cc
