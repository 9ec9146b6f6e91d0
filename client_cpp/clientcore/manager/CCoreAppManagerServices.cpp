// The services the core manager makes on first use (once the data model exists) and deletes in
// its stop order: whatever holds a web requestor or the image downloader goes before it.

#include "clientcore/manager/CCoreAppManager.h"

#include "cdm/engine/CClientDataModel.h"
#include "clientcore/app/QtAppStateWatcher.h"
#include "clientcore/location/CGeoLocationProcessor.h"
#include "clientcore/network/CCoreAppConnectionManager.h"
#include "clientcore/network/CAvatarDownloader.h"
#include "clientcore/network/CFileCache.h"
#include "clientcore/network/CRemoteImageDownloader.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"
#include "clientcore/store/CInAppPurchasingService.h"
#include "clientcore/store/CInternalInAppStoreService.h"
#include "clientcore/webapi/CCoreAppIpAddressLocationDetector.h"
#include "clientcore/webapi/CSessionDurationManager.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CMiniConfig.h"

#include <chrono>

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
    const bool wanted = m_configuration.useGeoLocationCheckForLogin || m_configuration.useGeoLocationReporting;
    if (!m_geoLocationProcessor && m_dataModel && wanted) {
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

void CCoreAppManager::startGeoLocation()
{
    CGeoLocationProcessor* processor = geoLocationProcessor();
    if (!processor)
        return;
    processor->addListener(this);
    m_lastGpsReportMs = -1; // the first position after the start is always reported
    recordStep("geo-location processor started");
}

void CCoreAppManager::geoLocationPositionUpdated(CGeoLocationProcessor&, double latitude, double longitude)
{
    if (!m_configuration.useGeoLocationReporting || !m_dataModel)
        return;
    m_dataModel->setGpsCoordinates(latitude, longitude);
    const std::int64_t interval = m_configuration.geoLocationReportingIntervalSeconds;
    if (interval > 0) {
        const std::int64_t now = m_monotonicMs ? m_monotonicMs()
                                               : std::chrono::duration_cast<std::chrono::milliseconds>(
                                                     std::chrono::steady_clock::now().time_since_epoch())
                                                     .count();
        if (m_lastGpsReportMs >= 0 && (now - m_lastGpsReportMs) / 1000 < interval)
            return;
        m_lastGpsReportMs = now;
    }
    reportGpsCoordinates();
}

void CCoreAppManager::reportGpsCoordinates()
{
    m_dataModel->sendGpsCoordinates();
}

void CCoreAppManager::createIpLocationDetector()
{
    m_ipLocationDetector = std::make_unique<CCoreAppIpAddressLocationDetector>(
        *m_dataModel, networkClient(), QString::fromUtf8(m_configuration.ipLocationServiceUrl.c_str()));
    recordStep("location detector created");
}

void CCoreAppManager::startConnecting()
{
    if (!m_connectionManager)
        return;
    m_connectionManager->initializeConnection();
    if (!m_configuration.connection.useWebViewProxyForCountries.empty() && !m_ipLocationDetector)
        createIpLocationDetector();
}

void CCoreAppManager::startConnecting(const CHttpEndpoint& endpoint)
{
    if (m_dataModel)
        m_dataModel->connectToLobby(endpoint);
}

CHttpEndpoint CCoreAppManager::currentEndpoint() const
{
    if (m_connectionManager)
        return m_connectionManager->currentEndpoint();
    const std::vector<CHttpEndpoint> configured = CCoreAppConnectionManager::readLobbyEndpoints(m_configuration.connection);
    return configured.empty() ? CHttpEndpoint() : configured.front();
}

void CCoreAppManager::setSessionDurationManager(std::unique_ptr<CSessionDurationManager> manager)
{
    // The new one is in place before the old one goes: nothing reaches a half-deleted manager.
    std::swap(m_sessionDurationManager, manager);
}

void CCoreAppManager::dropConnectionServices()
{
    m_ipLocationDetector.reset();
    recordStep("location detector deleted");
    m_connectionManager.reset();
    recordStep("connection manager deleted");
    m_appStateWatcher.reset();
    recordStep("state watcher deleted");
    if (m_sessionDurationManager) {
        m_sessionDurationManager.reset();
        recordStep("session-duration manager deleted");
    }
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
