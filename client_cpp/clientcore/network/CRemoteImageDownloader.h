#pragma once

#include "CFileCache.h"
#include "INetworkClientEvents.h"
#include "IRemoteImageSource.h"

#include "clientcore/services/notifications/CNotificationSinkBase.h"

#include <QUrl>

#include <string>
#include <unordered_set>

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

class CNetworkClient;

// Fetches pictures that models show by URL into the image cache once, then serves them from
// disk. Results are posted to the data model's notification queue.
class CRemoteImageDownloader : public IQueuedNotificationSink, public INetworkClientEvents, public IRemoteImageSource {
public:
    CRemoteImageDownloader(cdm::CClientDataModel& dataModel, CNotificationPumpBase& pump, CNetworkClient& client,
                           CFileCache& cache);
    ~CRemoteImageDownloader() override;

    QUrl localFileUrl(const QUrl& url) const override;
    void requestImage(const QUrl& url) override;

    void handleNotification(Ntf n) override;
    std::uint32_t handledCategories() override { return 0; }
    void onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                           const vex::base::CStringUtf8& text) override;

private:
    void post(int type, const std::string& url, const std::string& error = {});

    cdm::CClientDataModel& m_dataModel;
    CNotificationSinkBase m_sink;
    CNetworkClient& m_client;
    CFileCache& m_cache;
    std::unordered_set<std::string> m_pending;
};

} // namespace Poker::cc
