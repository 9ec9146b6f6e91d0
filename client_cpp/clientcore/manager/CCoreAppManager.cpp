#include "clientcore/manager/CCoreAppManager.h"

#include "base/Exceptions.h"
#include "base/config/CLegacyInit.h"
#include "base/config/CSSLInitializer.h"
#include "base/config/CSocketInitializer.h"
#include "base/logging/CLogger.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "clientcore/app/CStringsSource.h"
#include "clientcore/app/QtAppStateWatcher.h"
#include "clientcore/app/CoreTables.h"
#include "clientcore/manager/CAddressResolverReport.h"
#include "clientcore/location/CGeoLocationProcessor.h"
#include "clientcore/network/CAvatarDownloader.h"
#include "clientcore/network/CCoreAppConnectionManager.h"
#include "clientcore/network/CFileCache.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CRemoteImageDownloader.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"
#include "clientcore/services/notifications/CNotificationSinkBase.h"
#include "clientcore/services/device/DeviceLabel.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/services/timers/CTimerRecord.h"
#include "clientcore/store/CInAppPurchasingService.h"
#include "clientcore/store/CInternalInAppStoreService.h"
#include "clientcore/webapi/CCoreAppIpAddressLocationDetector.h"
#include "clientcore/webapi/CGoogleAnalytics.h"
#include "clientcore/webapi/CWebEngage.h"
#include "clientcore/webapi/CSessionDurationManager.h"
#include "clientcore/webapi/CWebServicesDataItem.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/converters/CValueTextConverter.h"
#include "protocol/messages/CMessageFactory.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <utility>

namespace Poker::cc {

namespace {

using vex::base::CStringUtf8;

vex::base::logging::CLogger& log()
{
    return coreLogger(CoreLog::CoreAppManager);
}

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

constexpr int kAppWillBeClosedWaitMs = 500;

} // namespace

CCoreAppManager::CCoreAppManager()
    : CPersistentGameOptions(m_optionsHost),
      m_optionsHost([this] { return m_dataModel.get(); }, m_configuration, requester(),
                    [this] { return sessionDurationManager(); }),
      m_serverOptions(*this, m_optionsHost),
      m_limitRequests([this](const LimitRequest& request) { return sendLimitChange(request); },
                      [this] { return responsibleGamingEnabled() && m_dataModel->session().isLoggedIn(); }, requester(),
                      [this](std::int32_t moneyType) -> const CPlayerLimitsInfo* {
                          const auto found = m_playerLimits.find(moneyType);
                          return found == m_playerLimits.end() ? nullptr : &found->second;
                      }),
      m_context(std::make_unique<QObject>())
{
    m_initializers.add(new vex::base::config::CSocketInitializer(), true);
    m_initializers.add(new vex::base::config::CSSLInitializer(), true);
    m_initializers.add(new vex::base::config::CLegacyInit(), true);
}

CCoreAppManager::~CCoreAppManager()
{
    m_reconnectTimer.reset();
    m_loginRetryTimer.reset();
    dropConnectionServices();
    // Kept from the stop to here so that the exit event and the last queued ones could leave.
    m_analytics.reset();
    m_webEngage.reset();
    dropServices();
    if (m_networkClient && m_addressResolverReceiver)
        m_networkClient->cancelAllOf(m_addressResolverReceiver.get());
    if (IAppManagerLink::instance() == this)
        IAppManagerLink::setInstance(nullptr);
    dropDataModel();
}

void CCoreAppManager::dropDataModel()
{
    // The sink first (nothing more reaches the manager), then the pump, which leaves the model's
    // worker under the worker's lock, so no pass is inside it when it goes; then the model.
    m_notificationSink.reset();
    m_notificationPump.reset();
    m_dataModel.reset();
}

void CCoreAppManager::recordStep(const char* step)
{
    m_lifecycleSteps.emplace_back(step);
}

bool CCoreAppManager::startApp(bool prepareContent, bool withIpLocation, const CStringUtf8& activationMessage)
{
    m_startTimer.start();
    try {
        m_initializers.init();
        // The value texts (game types and the rest) the options and models look up.
        static const bool convertersRegistered = (CValueTextConverter::registerBuiltInTables(), true);
        (void)convertersRegistered;
        recordStep("libraries initialised");
        if (!CCoreSimpleAppManager::startApp(prepareContent, withIpLocation, activationMessage))
            return false;
        recordStep("simple manager started");
        IAppManagerLink::setInstance(this);
        createDataModel();
        loadLocalPlayerNotes();
        initDisplayOptions();
        initImageFolders();
        initHandsHistoryFolder();
    } catch (const std::exception& e) {
        qWarning().noquote() << "CCoreAppManager::startApp(): error starting Poker subsystem: " + QString::fromUtf8(e.what());
        throw;
    }
    VEX_LOG_INFO(log(), "The app manager has been started.");
    startGeoLocation();
    if (withIpLocation && !m_configuration.connection.useWebViewProxyForCountries.empty())
        createIpLocationDetector();
    if (responsibleGamingEnabled()) {
        createSessionDurationManager();
        if (m_sessionDurationManager)
            recordStep("session-duration manager created");
    }
    VEX_LOG_INFO(log(), "Start-up trace: app manager ready after " << static_cast<std::int64_t>(m_startTimer.elapsed()) << " ms");
    return true;
}

void CCoreAppManager::stopApp()
{
    VEX_LOG_INFO(log(), "The app manager is being stopped");
    recordStep("stopping");
    dropConnectionServices();
    stopTracking();
    dropServices();
    m_loginRetryTimer.reset();
    m_reconnectTimer.reset();
    recordStep("timers stopped");
    // No notification reaches the manager from here on.
    m_notificationSink.reset();
    recordStep("notification sink deleted");
    if (m_dataModel && m_dataModel->isLobbyConnected()) {
        m_dataModel->requestAppWillBeClosed(requester());
        QThread::msleep(kAppWillBeClosedWaitMs); // the worker thread sends it meanwhile
        recordStep("closing announced");
    }
    CCoreSimpleAppManager::stopApp();
    playerNotes().clear(); // the notes are the logged-in player's: none outlive the run
    recordStep("simple manager stopped");
    m_notificationPump.reset();
    recordStep("notification pump deleted");
    m_dataModel.reset();
    recordStep("data model deleted");
    if (IAppManagerLink::instance() == this)
        IAppManagerLink::setInstance(nullptr);
    if (m_initializers.isInitialized())
        m_initializers.shutdown();
    recordStep("libraries shut down");
}

CStringUtf8 CCoreAppManager::readResourceText(const CStringUtf8& path)
{
    QFile file(QString::fromUtf8(path.c_str()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return utf8(QString::fromUtf8(file.readAll()));
}

std::unique_ptr<cdm::CClientDataModel> CCoreAppManager::makeDataModel(const CStringUtf8& clientCertificate,
                                                                      const CStringUtf8& caCertificate)
{
    CMessageFactory& factory = CMessageFactory::instance();
    cdm::registerConnectionMessageTypes(factory);
    return std::make_unique<cdm::CClientDataModel>(factory, cdm::CClientDataModel::Options{}, clientCertificate,
                                                   caCertificate);
}

void CCoreAppManager::createDataModel()
{
    // Empty texts leave the connection to the system's trust store, with peer and host checks.
    const CStringUtf8 caCertificate = readResourceText(kCaCertificateResource);
    const CStringUtf8 clientCertificate = readResourceText(kClientCertificateResource);
    VEX_LOG_INFO(log(), "TLS trust: " << (caCertificate.empty() ? "the system's certificate store" : kCaCertificateResource)
                                      << (clientCertificate.empty() ? ", no client certificate" : ", client certificate"));
    const CStringUtf8 language = CStringsSource::global().language();
    if (m_dataModel) {
        // Some hold the model or its pump.
        dropConnectionServices();
        dropServices();
    }
    dropDataModel();
    m_dataModel = makeDataModel(clientCertificate, caCertificate);
    m_dataModel->setClientIdentity(m_configuration.clientVersion.empty() ? CStringUtf8(clientVersionText)
                                                                         : m_configuration.clientVersion,
                                   language.empty() ? CStringUtf8("en") : language, m_configuration.clientSkinKey);
    m_dataModel->setKeepAliveEnabled(m_configuration.useServersPing);
    if (m_configuration.serversPingIntervalSecs != 0)
        m_dataModel->setPingInterval(m_configuration.serversPingIntervalSecs);
    m_dataModel->setPostIpResolverRequest(m_configuration.postIpResolverRequest);
    m_notificationPump = std::make_unique<CNotificationPumpBase>(m_dataModel.get(), false);
    m_notificationSink = std::make_unique<CNotificationSinkBase>(m_dataModel.get(), m_notificationPump.get(), true);
    m_notificationSink->subscribe(&m_notificationReceiver);
    if (!m_holdNotifications)
        m_notificationPump->releasePause();
    // A credential: kept enciphered. An older plain value that does not decipher is taken as it is.
    CSettingsStore settings;
    CStringUtf8 lastAuth = settings.getEncryptedString("LastSessionAuth");
    if (lastAuth.empty())
        lastAuth = settings.getString("LastSessionAuth");
    m_dataModel->setSessionAuth(lastAuth);
    recordStep("data model created");
    m_appStateWatcher = std::make_unique<QtAppStateWatcher>();
    CConnectionConfig connection = m_configuration.connection;
    connection.useGoogleAnalytics = m_configuration.useGoogleAnalytics;
    connection.useWebengage = m_configuration.useWebengage;
    m_connectionManager = std::make_unique<CCoreAppConnectionManager>(m_dataModel.get(), m_notificationPump.get(),
                                                                      &networkClient(), std::move(connection));
    recordStep("state watcher and connection manager created");
}

void CCoreAppManager::loadLocalPlayerNotes()
{
    try {
        playerNotes().loadFile(applicationFolderPath() + "PlayerNotes.xml");
    } catch (const vex::base::EException& e) {
        VEX_LOG_WARN(log(), "Unable to load player notes: " << e.what());
    }
}

void CCoreAppManager::initDisplayOptions()
{
    CSettingsStore settings;
    if (settings.contains("ChineseLeavedCardsDisplayOption"))
        gui::CGameOptionsHolder::setChineseLeavedCardsDisplayOption(settings.getInt("ChineseLeavedCardsDisplayOption", 0));
    if (settings.contains("ChinesePocketCardsSortOrder"))
        gui::CGameOptionsHolder::setChinesePocketCardsSortOrder(settings.getInt("ChinesePocketCardsSortOrder", 0));
    recordStep("display options read");
}

void CCoreAppManager::initImageFolders()
{
    for (const char* name : {"avatars", "images"}) {
        const CStringUtf8 path = dataFolderPath() + name;
        if (!QDir().mkpath(QString::fromUtf8(path.c_str())))
            throw vex::base::EOSError(CStringUtf8("Cannot create ") + path);
    }
    recordStep("image folders ready");
}

void CCoreAppManager::initHandsHistoryFolder()
{
    m_handsHistory = {};
    if (m_configuration.disableLocalHandsHistory) {
        m_handsHistory.days = -1;
    } else {
        CStringUtf8 defaultFolder;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (m_configuration.saveHandsHistoryByDefault && !documents.isEmpty()) {
            CStringUtf8 base = utf8(documents);
            if (!base.endsWith("/"))
                base.append("/");
            defaultFolder = base + "Velmora/" + translate("dlg.hands-history-options.default-folder-name") + "/";
        }
        CSettingsStore settings;
        m_handsHistory.folder = settings.getString("HandsHistoryDir", defaultFolder);
        m_handsHistory.days = settings.getInt("HandsHistoryDays", 30);
        m_handsHistory.save = !m_handsHistory.folder.empty()
                              && settings.getBool("SaveHandsHistory", m_configuration.saveHandsHistoryByDefault);
    }
    recordStep("hands history options read");
}

void CCoreAppManager::applyLanguage()
{
    CCoreSimpleAppManager::applyLanguage();
    if (!m_dataModel)
        return;
    m_dataModel->notifications().push(
        std::make_unique<cdm::CNotification>(cdm::ntLanguageChanged, CStringsSource::global().language()));
    m_dataModel->reloadLocalizedData();
}

void CCoreAppManager::showInfoAlert(const CStringUtf8& text, const CStringUtf8& caption, bool fromMainForm)
{
    showInfoAlertMessage(text, caption, {}, fromMainForm, {});
}

void CCoreAppManager::showWarningAlert(const CStringUtf8& text, const CStringUtf8& caption, bool fromMainForm)
{
    showWarningAlertMessage(text, caption, {}, fromMainForm, {});
}

void CCoreAppManager::showErrorAlert(const CStringUtf8& text, const CStringUtf8& caption, bool fromMainForm)
{
    showErrorAlertMessage(text, caption, {}, fromMainForm, {});
}

void CCoreAppManager::quitApplication()
{
    QCoreApplication::quit();
}

void CCoreAppManager::openUrlInSystemBrowser(const CStringUtf8& url)
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(url.c_str())));
}

CStringUtf8 CCoreAppManager::translate(const char* key) const
{
    return CStringsSource::global().translate(key);
}

void CCoreAppManager::defer(int ms, std::function<void()> function)
{
    QTimer::singleShot(ms, m_context.get(), [this, function = std::move(function)] {
        if (applicationManagerInstance() == this)
            function();
    });
}

bool CCoreAppManager::isOwnRequester(const void* candidate) const noexcept
{
    const void* sink = static_cast<const IQueuedNotificationSink*>(m_notificationSink.get());
    return candidate != nullptr && (candidate == requester() || candidate == this || candidate == sink);
}

void CCoreAppManager::releaseNotifications()
{
    m_holdNotifications = false;
    if (m_notificationPump && m_notificationPump->isPaused())
        m_notificationPump->releasePause();
}

CNetworkClient& CCoreAppManager::networkClient()
{
    if (!m_networkClient)
        m_networkClient = std::make_unique<CNetworkClient>();
    return *m_networkClient;
}

CWebServicesRequestor* CCoreAppManager::webServicesRequestor()
{
    if (!m_webApiRequestor && m_dataModel) {
        m_webApiRequestor = std::make_unique<CWebServicesRequestor>(networkClient(), *this, "webApiUrl", "webApiUrl",
                                                                    CWebServicesRequestor::WebApi);
        m_webApiRequestor->addListener(this);
    }
    return m_webApiRequestor.get();
}

CWebServicesRequestor* CCoreAppManager::api2ServicesRequestor()
{
    if (!m_api2Requestor && m_dataModel) {
        m_api2Requestor = std::make_unique<CWebServicesRequestor>(networkClient(), *this, "Api2Url", "Api2Url",
                                                                  CWebServicesRequestor::Api2);
        m_api2Requestor->addListener(this);
    }
    return m_api2Requestor.get();
}

CStringUtf8 CCoreAppManager::configuredUrl(const CStringUtf8& optionName)
{
    return m_dataModel ? m_dataModel->miniConfig().getCustomOptionUrl(optionName, {}) : CStringUtf8();
}

std::vector<CWebApiEndpoint> CCoreAppManager::endpointGroup(const CStringUtf8& groupName)
{
    std::vector<CWebApiEndpoint> group;
    if (!m_dataModel)
        return group;
    for (const auto& [url, ping] : m_dataModel->miniConfig().getEndpointPairs(groupName))
        group.push_back(CWebApiEndpoint{false, false, url, ping});
    return group;
}

CStringUtf8 CCoreAppManager::language()
{
    return CStringsSource::global().language();
}

void CCoreAppManager::webServiceRequestDidFinish(CWebServicesRequestor& requestor, int type, int id, bool succeeded,
                                                 const CWebServicesDataItem& response)
{
    if (&requestor != m_webApiRequestor.get() && &requestor != m_api2Requestor.get())
        return;
    VEX_LOG_INFO(log(), "Web Service request finished. Type: " << type << ", ID: " << id
                                                               << ", succeeded: " << (succeeded ? "yes" : "no"));
    if (succeeded && type == wrBannerPlaces) {
        m_bannerPlaces = bannerPlacesFrom(response);
        if (m_dataModel)
            cdm::postNotification(m_dataModel->notifications(), cdm::ntBannerPlacesChanged);
    }
}

std::vector<CBannerPlace> CCoreAppManager::bannerPlacesFrom(const CWebServicesDataItem& answer)
{
    std::vector<CBannerPlace> places;
    for (const auto& [key, item] : answer.child("data").child("items").children) {
        if (!item.has("attributes"))
            continue;
        const CWebServicesDataItem& attributes = item.child("attributes");
        places.push_back({attributes.getInt("id"), attributes.child("code").value, attributes.getBool("has-active-banners")});
    }
    return places;
}

const CBannerPlace* CCoreAppManager::findBannerPlace(const CStringUtf8& code) const
{
    const CStringUtf8 wanted = code.toLower();
    for (const CBannerPlace& place : m_bannerPlaces) {
        if (place.code.toLower() == wanted)
            return &place;
    }
    return nullptr;
}

std::int32_t CCoreAppManager::bannerPlaceIdByCode(const CStringUtf8& code) const
{
    const CBannerPlace* place = findBannerPlace(code);
    return place ? place->id : 0;
}

bool CCoreAppManager::bannerPlaceHasActiveBanners(const CStringUtf8& code) const
{
    const CBannerPlace* place = findBannerPlace(code);
    return place && place->hasActiveBanners;
}

std::int32_t CCoreAppManager::maxTableDialogs() const
{
    return std::min(m_maxTableDialogs, m_configuration.maxTableDialogsNumber);
}

std::vector<std::int64_t> CCoreAppManager::spinPrizePools(std::uint64_t tournamentId) const
{
    const auto found = m_spinPrizePools.find(tournamentId);
    return found == m_spinPrizePools.end() ? std::vector<std::int64_t>() : found->second;
}

// ---- web client URLs

WebClientContext CCoreAppManager::webClientContext() const
{
    WebClientContext context;
    context.externalAuthorization = m_externalAuthorizationUrlParams;
    context.persistent = m_persistentUrlParams;
    context.language = CStringsSource::global().language();
    context.tzMinutes = utcOffsetMinutes();
    context.skin = m_configuration.clientSkinKey;
    context.clientType = clientTypeName();
    context.deviceId = device::readMachineGuid();
    context.clientId = m_configuration.webApiClientId;
    context.design = isPhone() ? "phone" : (isTablet() ? "tablet" : "desktop");
    if (m_dataModel) {
        const CMiniConfig& config = m_dataModel->miniConfig();
        context.isTrusted = [&config](const CStringUtf8& url) { return config.isTrustedUrl(url); };
        context.auth = m_dataModel->sessionAuth();
        context.webApiUrl = config.getCustomOptionUrl("webApiUrl", {});
        context.api2Url = config.getCustomOptionUrl("Api2Url", {});
        context.sentryDsn = config.getCustomOptionString("Html5ClientSentryDSN");
        context.playerId = m_dataModel->session().isLoggedIn() ? m_dataModel->account().playerId() : 0;
    }
    return context;
}

CStringUtf8 CCoreAppManager::decorateWebClientUrl(const CStringUtf8& url, const UrlParamList& params) const
{
    return Poker::cc::decorateWebClientUrl(url, params, webClientContext());
}

CStringUtf8 CCoreAppManager::buildWebUrl(const CStringUtf8& page, const CStringUtf8& base, const CStringUtf8& optionsKey,
                                         const UrlParamList& params) const
{
    CStringUtf8 result;
    if (!urlScheme(page).empty()) {
        result = page;
    } else if (base.empty() && (!page.empty() || !optionsKey.empty())) {
        const CStringUtf8 option = optionsKey.empty() ? CStringUtf8("BannerPlaceURL") : optionsKey;
        const CStringUtf8 optionUrl = m_dataModel ? m_dataModel->miniConfig().getCustomOptionUrl(option, {}) : CStringUtf8();
        result = makeOptionUrl(optionUrl, page);
    } else if (!base.empty() || !page.empty()) {
        result = makeOptionUrl(base, page);
    }
    if (result.empty())
        return result;
    UrlParamList all = params;
    if (!m_configuration.bonusCode.empty())
        all.emplace_back("bonusCode", m_configuration.bonusCode);
    return decorateWebClientUrl(result, all);
}

void CCoreAppManager::addAdditionalRegistrationUrlParam(const CStringUtf8& key, const CStringUtf8& value)
{
    setUrlParam(m_additionalRegistrationUrlParams, key, value);
}

void CCoreAppManager::clearAdditionalRegistrationUrlParams()
{
    m_additionalRegistrationUrlParams.clear();
}

void CCoreAppManager::setExternalAuthorizationUrlParam(const CStringUtf8& key, const CStringUtf8& value)
{
    setUrlParam(m_externalAuthorizationUrlParams, key, value);
}

void CCoreAppManager::setPersistentUrlParam(const CStringUtf8& key, const CStringUtf8& value)
{
    setUrlParam(m_persistentUrlParams, key, value);
}

void CCoreAppManager::clearCachedRecordLists()
{
    m_externalAuthorizationUrlParams.clear();
    m_persistentUrlParams.clear();
}

} // namespace Poker::cc
