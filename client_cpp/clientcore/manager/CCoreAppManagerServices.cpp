// The services the core manager makes on first use (once the data model exists) and deletes in
// its stop order: whatever holds a web requestor or the image downloader goes before it.

#include "clientcore/manager/CCoreAppManager.h"

#include "cdm/engine/CClientDataModel.h"
#include "clientcore/location/CGeoLocationProcessor.h"
#include "clientcore/network/CAvatarDownloader.h"
#include "clientcore/network/CFileCache.h"
#include "clientcore/network/CRemoteImageDownloader.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"
#include "clientcore/store/CInAppPurchasingService.h"
#include "clientcore/store/CInternalInAppStoreService.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "protocol/config/CMiniConfig.h"

namespace Poker::cc {

CInternalInAppStoreService* CCoreAppManager::internalInAppStoreService()
{
    if (!m_internalStore && m_dataModel)
        m_internalStore = std::make_unique<CInternalInAppStoreService>(*m_dataModel, *api2ServicesRequestor());
    return m_internalStore.get();
}

CInAppPurchasingService* CCoreAppManager::inAppPurchasingService(bool forClubs)
{
    std::unique_ptr<CInAppPurchasingService>& service = forClubs ? m_clubInAppPurchasing : m_inAppPurchasing;
    if (!service && m_dataModel) {
        service = std::make_unique<CInAppPurchasingService>(forClubs, *webServicesRequestor());
        service->attachNotifications(*m_dataModel, *m_notificationPump);
        service->setImageSource(remoteImageDownloader());
    }
    return service.get();
}

CGeoLocationProcessor* CCoreAppManager::geoLocationProcessor()
{
    if (!m_geoLocationProcessor && m_dataModel) {
        CGeoLocationProcessor::Config config;
        config.loginCheck = m_configuration.useGeoLocationCheckForLogin;
        config.reporting = m_configuration.useGeoLocationReporting;
        config.clientId = m_configuration.webApiClientId.toStdString();
        m_geoLocationProcessor = std::make_unique<CGeoLocationProcessor>(*webServicesRequestor(), config);
    }
    return m_geoLocationProcessor.get();
}

CAvatarDownloader* CCoreAppManager::avatarDownloader()
{
    if (!m_avatarDownloader && m_dataModel) {
        m_avatarCache = std::make_unique<CFileCache>(dataFolderPath() + "avatars", true);
        cdm::CClientDataModel* model = m_dataModel.get();
        m_avatarDownloader = std::make_unique<CAvatarDownloader>(
            *model, *m_notificationPump, networkClient(), *m_avatarCache,
            [model] { return model->miniConfig().getAvatarsUrl().toStdString(); });
    }
    return m_avatarDownloader.get();
}

CRemoteImageDownloader* CCoreAppManager::remoteImageDownloader()
{
    if (!m_remoteImageDownloader && m_dataModel) {
        m_imageCache = std::make_unique<CFileCache>(dataFolderPath() + "images", false);
        m_remoteImageDownloader =
            std::make_unique<CRemoteImageDownloader>(*m_dataModel, *m_notificationPump, networkClient(), *m_imageCache);
    }
    return m_remoteImageDownloader.get();
}

void CCoreAppManager::dropServices()
{
    m_geoLocationProcessor.reset();
    recordStep("geo-location processor deleted");
    m_inAppPurchasing.reset();
    m_clubInAppPurchasing.reset();
    m_internalStore.reset();
    recordStep("store services deleted");
    m_avatarDownloader.reset();
    m_avatarCache.reset();
    m_remoteImageDownloader.reset();
    m_imageCache.reset();
    recordStep("downloaders deleted");
    m_webApiRequestor.reset();
    m_api2Requestor.reset();
    recordStep("web requestors deleted");
}

} // namespace Poker::cc
