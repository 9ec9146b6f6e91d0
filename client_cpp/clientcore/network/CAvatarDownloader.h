#pragma once

#include "CFileCache.h"
#include "INetworkClientEvents.h"

#include "clientcore/services/notifications/CNotificationSinkBase.h"

#include <QUrl>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

class CNetworkClient;

// Fetches player avatars by numeric id into the avatar cache ("<id % 1000>/<id>.png") once, then
// serves them from disk. Results are posted to the data model's notification queue.
class CAvatarDownloader : public IQueuedNotificationSink, public INetworkClientEvents {
public:
    // The avatar address of the server's client configuration ("AvatarURL", else the files
    // address); empty when the server sent none.
    using AvatarBaseSource = std::function<std::string()>;

    CAvatarDownloader(cdm::CClientDataModel& dataModel, CNotificationPumpBase& pump, CNetworkClient& client,
                      CFileCache& cache, AvatarBaseSource avatarBase);
    ~CAvatarDownloader() override;

    // The local-file URL of the cached avatar (id 0: the default avatar), or an empty URL.
    QUrl avatarUrl(std::uint64_t avatarId) const;
    void requestAvatar(std::uint64_t avatarId);
    std::uint64_t defaultAvatarId() const { return m_defaultAvatarId; }
    // The answer of the web-API's default-avatar request ("data" -> "id"); learned once.
    void setDefaultAvatarId(std::uint64_t avatarId);

    void handleNotification(Ntf n) override;
    std::uint32_t handledCategories() override { return 0; }
    void onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                           const vex::base::CStringUtf8& text) override;

private:
    void post(int type, std::uint64_t avatarId, const std::string& tag = {});

    cdm::CClientDataModel& m_dataModel;
    CNotificationSinkBase m_sink;
    CNetworkClient& m_client;
    CFileCache& m_cache;
    AvatarBaseSource m_avatarBase;
    std::unordered_set<std::uint64_t> m_pending;
    std::uint64_t m_defaultAvatarId = 0;
};

} // namespace Poker::cc
