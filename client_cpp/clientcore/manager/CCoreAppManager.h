#pragma once

#include "base/CStringUtf8.h"
#include "base/config/CLibraryRegistry.h"
#include "clientcore/app/CAlertCallbacks.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/app/CoreConfiguration.h"
#include "clientcore/app/CoreNotificationRoutes.h"
#include "clientcore/app/WebClientUrl.h"
#include "clientcore/manager/CCoreNotificationReceiver.h"
#include "clientcore/manager/CDataModelOptionsHost.h"
#include "clientcore/services/options/CLimitRequests.h"
#include "clientcore/services/options/CPersistentGameOptions.h"
#include "clientcore/manager/CServerPlayerOptions.h"
#include "clientcore/services/notifications/IAppManagerLink.h"
#include "clientcore/services/settings/CryptByteArray.h"
#include "clientcore/services/timers/ITimerEvents.h"
#include "clientcore/location/IGeoLocationProcessorEvents.h"
#include "clientcore/webapi/IWebApiEnvironment.h"
#include "clientcore/webapi/IWebServicesRequestorEvents.h"
#include "protocol/records/CPlayerLimitsInfo.h"

#include <QElapsedTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class QObject;

namespace Poker {
class CHttpEndpoint;
class CMessage;
} // namespace Poker

namespace Poker::cdm {
class CClientDataModel;
class CNotification;
} // namespace Poker::cdm

namespace Poker::scl {
class CTimerRecord;
}

namespace Poker::cc {

class CAvatarDownloader;
class CCoreAppConnectionManager;
class CCoreAppIpAddressLocationDetector;
class CFileCache;
class CGeoLocationProcessor;
class CGoogleAnalytics;
class CWebEngage;
class CInAppPurchasingService;
class CInternalInAppStoreService;
class CNetworkClient;
class CNotificationPumpBase;
class CNotificationSinkBase;
class CRemoteImageDownloader;
class CAddressResolverReport;
class CWebServicesRequestor;
class CSessionDurationManager;
class QtAppStateWatcher;

// The hands-history choices the start-up derives from the settings.
struct HandsHistoryOptions {
    bool save = false;
    vex::base::CStringUtf8 folder;
    std::int32_t days = 30;
};

// A place for banners of the web API.
struct CBannerPlace {
    std::int32_t id = 0;
    vex::base::CStringUtf8 code;
    bool hasActiveBanners = false;
};

// The application core between the start-up base and the QML-facing manager: it creates and owns
// the client data model, receives its notifications on the GUI thread and reacts to login, logout,
// account, configuration and server notices, and completes the web client's URLs. Alerts are
// shown by the derived manager (the QML one, or a tool's console). While started it is the
// services' application manager (IAppManagerLink). GUI thread only.
class CCoreAppManager : public CCoreSimpleAppManager,
                       public CPersistentGameOptions,
                       public IWebServicesRequestorEvents,
                       public IGeoLocationProcessorEvents,
                       public IWebApiEnvironment,
                       public scl::ITimerEvents,
                       public IAppManagerLink {
public:
    using AlertCallback = std::function<void(bool)>;

    CCoreAppManager();
    ~CCoreAppManager() override;

    // ---- start and stop
    // The base start, then the data model and the start-up steps. False when another instance runs.
    bool startApp(bool prepareContent, bool withIpLocation, const vex::base::CStringUtf8& activationMessage) override;
    void stopApp() override;
    void applyLanguage() override;
    // Connects to the lobby through the connection manager: the endpoints of "Client.ini", those
    // the server named and those saved from earlier runs, with pings and fail-over.
    virtual void startConnecting();
    // Connects to this endpoint only, in place of the configured ones (a server given on the
    // command line): no fail-over, and the connection manager's saved endpoints stay untouched.
    void startConnecting(const CHttpEndpoint& endpoint);
    // The data model, its pump and sink, the application state watcher and the connection manager.
    virtual void createDataModel();
    // The session-duration limits need the windows of the application: the derived manager makes
    // them (with responsible gaming, when the server enables it) and hands them over.
    virtual void createSessionDurationManager() {}
    void setSessionDurationManager(std::unique_ptr<CSessionDurationManager> manager);
    virtual void initDisplayOptions();
    // The notes an older client kept in "PlayerNotes.xml" beside the program; uploaded at login.
    void loadLocalPlayerNotes();
    virtual void initImageFolders();
    virtual void initHandsHistoryFolder();

    // ---- alerts, implemented by the derived manager
    virtual void showInfoAlertMessage(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption,
                                      AlertCallback callback, bool fromMainForm, const vex::base::CStringUtf8& button) = 0;
    virtual void showWarningAlertMessage(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption,
                                         AlertCallback callback, bool fromMainForm, const vex::base::CStringUtf8& button) = 0;
    virtual void showErrorAlertMessage(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption,
                                       AlertCallback callback, bool fromMainForm, const vex::base::CStringUtf8& button) = 0;
    virtual void showYesNoQuestionDialog(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption,
                                         AlertCallback callback, const vex::base::CStringUtf8& yes,
                                         const vex::base::CStringUtf8& no, bool fromMainForm) = 0;
    void showInfoAlert(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption, bool fromMainForm);
    void showWarningAlert(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption, bool fromMainForm);
    void showErrorAlert(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption, bool fromMainForm);
    // The callbacks of open alerts, by key; the derived manager answers through them.
    CAlertCallbacks& alertCallbacks() noexcept { return m_alertCallbacks; }

    // What leaving the application means (the event loop's end by default).
    virtual void quitApplication();
    // Opens the address with the system's handler.
    virtual void openUrlInSystemBrowser(const vex::base::CStringUtf8& url);

    // ---- notifications
    // Virtual: a derived manager reacts first and then hands the notification on to this one.
    virtual void handleNotification(const cdm::CNotification& notification);
    // The identity this manager sends its requests with: its sink's receiver, so that the sink
    // counts them for the busy cursor and reports their failures.
    const void* requester() const noexcept { return static_cast<const IQueuedNotificationSink*>(&m_notificationReceiver); }
    // The manager, its receiver and its sink are one requester: an answer to any is its own.
    bool isOwnRequester(const void* requester) const noexcept;
    // The notification pump starts paused; the manager releases it when it creates the data model
    // unless start-up holds it (until the main window exists) and releases it itself.
    void holdNotificationsUntilReleased() noexcept { m_holdNotifications = true; }
    void releaseNotifications();
    // Reactions to a failed login; see `classifyLoginFailure`.
    LoginFailure loginFailureOf(const cdm::CNotification& notification) const;
    void onLoginFailed(const cdm::CNotification& notification);
    // Logs in unless already logged in; the login text without surrounding blanks.
    void login(const vex::base::CStringUtf8& login, const vex::base::CStringUtf8& password, const void* requester);

    // ---- player options kept on the server (answers come back to `onPlayerOptionsAnswer`)
    CServerPlayerOptions& serverOptions() noexcept { return m_serverOptions; }
    void requestSeatedPlayersOptions(const std::vector<std::uint64_t>& playerIds)
    {
        m_serverOptions.requestSeatedPlayersOptions(playerIds);
    }
    void removePlayerNote(std::uint64_t playerId) { m_serverOptions.removePlayerNote(playerId); }
    void addFavoriteTable(std::uint64_t tableId) { favorites().addFavoriteTable(tableId); }
    void removeFavoriteTable(std::uint64_t tableId) { favorites().removeFavoriteTable(tableId); }
    bool isFavoriteTable(std::uint64_t tableId) { return favorites().isFavoriteTable(tableId); }
    void setFavoriteSeat(std::int32_t seatKey, std::uint64_t seatIndex) { favorites().setFavoriteSeat(seatKey, seatIndex); }
    std::uint64_t favoriteSeat(std::int32_t seatKey) { return favorites().favoriteSeat(seatKey); }

    // ---- responsible-gaming limits: the message id of the request sent, 0 when none was sent
    using LimitRequest = CLimitRequests::Request;
    std::uint32_t changeGamingLimit(const LimitRequest& request) { return m_limitRequests.changeGamingLimit(request); }
    std::uint32_t changeMttBuyInLimit(const LimitRequest& request) { return m_limitRequests.changeMttBuyInLimit(request); }
    std::uint32_t changeSngBuyInLimit(const LimitRequest& request) { return m_limitRequests.changeSngBuyInLimit(request); }
    std::uint32_t changeAmountLimit(const LimitRequest& request) { return m_limitRequests.changeAmountLimit(request); }
    // `request.value` in seconds.
    std::uint32_t changeTimeRestriction(const LimitRequest& request) { return m_limitRequests.changeTimeRestriction(request); }
    // Asks for the limits of every money type that has them; the ids of the requests sent.
    std::unordered_set<std::uint64_t> requestAllPlayerLimits();
    // The longest session in seconds (-1 removes the limit), through the session-duration limits:
    // their status and the request's handle; (0, 0) without them or while nobody is logged in.
    std::pair<std::int32_t, std::int64_t> changeSessionDurationLimit(std::int32_t seconds);
    // The session-duration limits of the application, null when it runs without them.
    virtual CSessionDurationManager* sessionDurationManager() { return m_sessionDurationManager.get(); }

    // ---- manager flags
    std::int32_t installationKind() const noexcept { return m_installationKind; } // 0 same, 1 updated, 2 new
    virtual void setInstallationKind(std::int32_t kind) { m_installationKind = kind; }
    virtual void setContextBannerAfterRegistrationWasShown(bool shown) { m_contextBannerAfterRegistrationShown = shown; }
    virtual void setContextBannerAfterLoginWasShown(bool shown) { m_contextBannerAfterLoginShown = shown; }
    virtual void setContextBannerForUnauthorizedUsersWasShown(bool shown) { m_contextBannerForUnauthorizedShown = shown; }
    virtual void setNewAccountCreated(bool created) { m_newAccountCreated = created; }
    bool isContextBannerAfterRegistrationWasShown() const noexcept { return m_contextBannerAfterRegistrationShown; }
    bool isContextBannerAfterLoginWasShown() const noexcept { return m_contextBannerAfterLoginShown; }
    bool isContextBannerForUnauthorizedUsersWasShown() const noexcept { return m_contextBannerForUnauthorizedShown; }
    bool isNewAccountCreated() const noexcept { return m_newAccountCreated; }
    // A crash dump of the previous run was found (start-up sets it when analytics is on); the
    // first account update of the next session reports it once and clears it.
    void setCrashDetected(bool detected) noexcept { m_crashDetected = detected; }
    bool crashDetected() const noexcept { return m_crashDetected; }
    // Takes the key made from the player's PIN; the previous one is wiped.
    void setPincodeKey(CryptByteArray key) { m_pincodeKey = std::move(key); }
    const CryptByteArray& pincodeKey() const noexcept { return m_pincodeKey; }

    // ---- web client URLs
    vex::base::CStringUtf8 buildWebUrl(const vex::base::CStringUtf8& page, const vex::base::CStringUtf8& base,
                                       const vex::base::CStringUtf8& optionsKey, const UrlParamList& params) const;
    vex::base::CStringUtf8 decorateWebClientUrl(const vex::base::CStringUtf8& url, const UrlParamList& params = {}) const;
    virtual void addAdditionalRegistrationUrlParam(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value);
    virtual void clearAdditionalRegistrationUrlParams();
    void setExternalAuthorizationUrlParam(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value);
    void setPersistentUrlParam(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value);
    void clearCachedRecordLists();
    const UrlParamList& additionalRegistrationUrlParams() const noexcept { return m_additionalRegistrationUrlParams; }

    // ---- services and accessors
    cdm::CClientDataModel* dataModel() const noexcept { return m_dataModel.get(); }
    CNotificationPumpBase* notificationPump() const noexcept { return m_notificationPump.get(); }
    CNotificationSinkBase* notificationSink() const noexcept { return m_notificationSink.get(); }
    CNetworkClient& networkClient();
    // Created on first use, none before the data model exists (then null).
    CWebServicesRequestor* webServicesRequestor();
    CWebServicesRequestor* api2ServicesRequestor();
    CInternalInAppStoreService* internalInAppStoreService();
    CInAppPurchasingService* inAppPurchasingService(bool forClubs);
    // Made on first use when the login check or the position reports are switched on; null otherwise.
    CGeoLocationProcessor* geoLocationProcessor();
    // Made with the data model (null before it).
    CCoreAppConnectionManager* connectionManager() const noexcept { return m_connectionManager.get(); }
    QtAppStateWatcher* appStateWatcher() const noexcept { return m_appStateWatcher.get(); }
    // Made when countries are configured for the web view's proxy (null otherwise).
    CCoreAppIpAddressLocationDetector* ipLocationDetector() const noexcept { return m_ipLocationDetector.get(); }
    // The analytics and the user tracking clients, made when the client configuration arrives
    // with their switch on (null otherwise).
    CGoogleAnalytics* analytics() const noexcept { return m_analytics.get(); }
    CWebEngage* userTracking() const noexcept { return m_webEngage.get(); }
    // The connection manager's current endpoint; before it exists, the first of "Client.ini".
    CHttpEndpoint currentEndpoint() const;
    // Into the "avatars" and "images" folders of the data folder.
    CAvatarDownloader* avatarDownloader();
    CRemoteImageDownloader* remoteImageDownloader();
    CoreConfiguration& configuration() noexcept { return m_configuration; }
    const CoreConfiguration& configuration() const noexcept { return m_configuration; }
    std::int32_t maxTableDialogs() const;
    std::vector<std::int64_t> spinPrizePools(std::uint64_t tournamentId) const;
    // The first banner place whose code equals the code, ASCII letters compared without case.
    std::int32_t bannerPlaceIdByCode(const vex::base::CStringUtf8& code) const;
    bool bannerPlaceHasActiveBanners(const vex::base::CStringUtf8& code) const;
    const std::vector<CBannerPlace>& bannerPlaces() const noexcept { return m_bannerPlaces; }
    // The places of a banner-places answer ("data", then "items", each with its "attributes").
    static std::vector<CBannerPlace> bannerPlacesFrom(const CWebServicesDataItem& answer);
    // The stored limits of the money type; a default record of that money type when none are stored.
    CPlayerLimitsInfo getPlayerLimit(std::int32_t moneyType) const;
    // Applies a confirmed "ClientChangePlayerLimits" request to the stored limits of its money type.
    void updatePlayerLimitsCache(const CMessage& request);
    std::int32_t tfaType() const noexcept { return m_tfaType; }
    const vex::base::CStringUtf8& tfaInfoText() const noexcept { return m_tfaInfoText; }
    void clearTfaInfoText() { m_tfaInfoText.clear(); }
    const HandsHistoryOptions& handsHistoryOptions() const noexcept { return m_handsHistory; }
    // The options form's choice; the next login and hand use it.
    void setHandsHistoryOptions(const HandsHistoryOptions& options) { m_handsHistory = options; }
    // The clock the hand-history clean-up reads ("YYYY-MM-DD hh:mm:ss", UTC); the system's unless set.
    void setUtcClock(std::function<vex::base::CStringUtf8()> clock) { m_utcClock = std::move(clock); }
    bool reconnectRequested() const noexcept { return m_reconnectRequested; }
    std::uint64_t playerTablesRequestedFor() const noexcept { return m_playerTablesRequestedFor; }
    // Milliseconds from the start of `startApp` to the first login, -1 before it.
    std::int64_t startToLoggedInMs() const noexcept { return m_startToLoggedInMs; }
    // The steps of start and stop as they ran, for the start-up trace.
    const std::vector<vex::base::CStringUtf8>& lifecycleSteps() const noexcept { return m_lifecycleSteps; }
    // The text of a file or resource, empty when it cannot be read.
    static vex::base::CStringUtf8 readResourceText(const vex::base::CStringUtf8& path);
    // The certificate resources the data model's TLS uses when they exist; without them the
    // system's trust store verifies the server (peer and host name).
    static constexpr const char* kCaCertificateResource = ":/certs/ca.crt";
    static constexpr const char* kClientCertificateResource = ":/certs/client.crt";

    // ---- IWebApiEnvironment
    vex::base::CStringUtf8 configuredUrl(const vex::base::CStringUtf8& optionName) override;
    std::vector<CWebApiEndpoint> endpointGroup(const vex::base::CStringUtf8& groupName) override;
    vex::base::CStringUtf8 clientId() override { return m_configuration.webApiClientId; }
    vex::base::CStringUtf8 language() override;
    vex::base::CStringUtf8 decorateUrl(const vex::base::CStringUtf8& url) override { return decorateWebClientUrl(url); }

    // ---- IWebServicesRequestorEvents
    void webServiceRequestDidFinish(CWebServicesRequestor& requestor, int type, int id, bool succeeded,
                                    const CWebServicesDataItem& response) override;

    // ---- IGeoLocationProcessorEvents: positions are stored in the data model and reported to
    // the lobby, at most once per configured interval.
    void geoLocationPositionUpdated(CGeoLocationProcessor& processor, double latitude, double longitude) override;
    // The monotonic milliseconds the report interval is measured in (steady clock unless set).
    void setMonotonicClock(std::function<std::int64_t()> clock) { m_monotonicMs = std::move(clock); }

    // ---- ITimerEvents
    void onTimer(scl::CTimerRecord* record) override;
    void onTimerReleased(scl::CTimerRecord*) override {}

    // ---- IAppManagerLink (installed from start to stop)
    void setBusyCursor(const void* receiver, bool busy) override;
    void showErrorAlertMessage(const std::string& text, const std::string& caption) override;
    void showInfoAlert(const std::string& text, const std::string& caption) override;
    void trackException(const std::string& text, bool fatal) override;
    void trackApplicationFailure(const std::string& text) override;
    std::string localizedText(const std::string& key) override { return translate(key.c_str()).toStdString(); }
    std::string phoneNumberLogonPrefix() override { return m_configuration.phoneNumberLogonPrefix.toStdString(); }
    // Busy cursors set and not yet restored.
    int busyCursorDepth() const noexcept { return m_busyCursorDepth; }

protected:
    // The configuration uses responsible gaming and the server's client configuration enables it.
    bool responsibleGamingEnabled() const;
    // The analytics' report of a crash of the previous run; the core itself only logs it.
    virtual void reportCrashDetected();
    // The analytics' exception and the user tracking's failure event, called only when the
    // configuration switches them on (and, for the failure, a player is logged in); the core logs.
    virtual void reportException(const vex::base::CStringUtf8& text, bool fatal);
    virtual void reportApplicationFailure(const vex::base::CStringUtf8& text);
    // The derived manager's form of the busy cursor (a window's or an item's); the core sets the
    // application's override cursor when there is a GUI application.
    virtual void applyBusyCursor(const void* receiver, bool busy);
    // A hook of tools and tests: the data model for the certificate texts (the manager's own form
    // starts the worker thread).
    virtual std::unique_ptr<cdm::CClientDataModel> makeDataModel(const vex::base::CStringUtf8& clientCertificate,
                                                                 const vex::base::CStringUtf8& caCertificate);
    void recordStep(const char* step);
    // Sink, pump and data model, in that order.
    void dropDataModel();
    // The location detector, the connection manager and the state watcher (all hold the data
    // model or its pump), then the session-duration limits.
    void dropConnectionServices();
    // Sends the data model's position to the lobby (a hook of tests).
    virtual void reportGpsCoordinates();
    // The services made on first use, those that use the web requestors before them.
    void dropServices();
    vex::base::CStringUtf8 translate(const char* key) const;
    // Runs the function from the event loop after `ms`, only while this manager is the live
    // application manager.
    void defer(int ms, std::function<void()> function);

private:
    using Reaction = void (CCoreAppManager::*)(const cdm::CNotification&);
    static const Reaction kReactions[static_cast<std::size_t>(CoreRoute::Count)];

    void onLanguageChanged(const cdm::CNotification& n);
    void onClientConfigured(const cdm::CNotification& n);
    void onPlayerOptionsAnswer(const cdm::CNotification& n);
    void onPlayerLimitsAnswer(const cdm::CNotification& n);
    void onNTResponse(const cdm::CNotification& n);
    void onLoginStateChanged(const cdm::CNotification& n);
    void onAccountChanged(const cdm::CNotification& n);
    void onUpdateRequired(const cdm::CNotification& n);
    void onDisconnectedOnBadCertificate(const cdm::CNotification& n);
    void onIpResolverRequest(const cdm::CNotification& n);
    void onCurrencyListChanged(const cdm::CNotification& n);
    void onNotifyFromServer(const cdm::CNotification& n);
    void onServerDown(const cdm::CNotification& n);
    void onConfigureClient(const cdm::CNotification& n);
    void onSpinTournamentExtendedInfo(const cdm::CNotification& n);
    void onTfaLoginDetails(const cdm::CNotification& n);
    void onUpdateLoginToken(const cdm::CNotification& n);
    void onRegisterInTournamentsResponse(const cdm::CNotification& n);
    void onNotifyAboutReconnect(const cdm::CNotification& n);
    void onLoggedIn();
    void onLoggedOut();
    // After a login: the hand-history files of the player's folder older than the days kept go.
    void removeOldHandHistoryFiles() const;
    void checkReconnect();
    const CBannerPlace* findBannerPlace(const vex::base::CStringUtf8& code) const;
    void retryLoginWithPhonePrefix();
    void startGeoLocation();
    // The analytics and tracking clients: made or reconfigured with the client configuration;
    // at the stop the exit event and whatever is still queued go out before they are deleted.
    void startTracking();
    void stopTracking();
    void createIpLocationDetector();
    void clearSavedLoginToken();
    void requestBannerPlaces();
    WebClientContext webClientContext() const;

    std::uint32_t sendLimitChange(const LimitRequest& request);

    vex::base::config::CLibraryRegistry m_initializers;
    CoreConfiguration m_configuration;
    // Constructed before the options base uses it: the base only keeps the reference.
    CDataModelOptionsHost m_optionsHost;
    CServerPlayerOptions m_serverOptions;
    CLimitRequests m_limitRequests;
    std::int32_t m_installationKind = 0;
    bool m_contextBannerAfterRegistrationShown = false;
    bool m_contextBannerAfterLoginShown = false;
    bool m_contextBannerForUnauthorizedShown = false;
    bool m_newAccountCreated = false;
    bool m_crashDetected = false;
    CryptByteArray m_pincodeKey;
    QElapsedTimer m_startTimer;
    std::unique_ptr<CAddressResolverReport> m_addressResolverReceiver;
    std::unique_ptr<QObject> m_context; // the owner of deferred calls: they end with the manager
    CCoreNotificationReceiver m_notificationReceiver{*this};
    std::unique_ptr<cdm::CClientDataModel> m_dataModel;
    std::unique_ptr<CNotificationPumpBase> m_notificationPump;
    std::unique_ptr<CNotificationSinkBase> m_notificationSink;
    bool m_holdNotifications = false;
    int m_busyCursorDepth = 0;
    std::unique_ptr<CNetworkClient> m_networkClient;
    std::unique_ptr<QtAppStateWatcher> m_appStateWatcher;
    std::unique_ptr<CCoreAppConnectionManager> m_connectionManager;
    std::unique_ptr<CCoreAppIpAddressLocationDetector> m_ipLocationDetector;
    std::unique_ptr<CSessionDurationManager> m_sessionDurationManager;
    std::unique_ptr<CGoogleAnalytics> m_analytics;
    std::unique_ptr<CWebEngage> m_webEngage;
    std::unique_ptr<CWebServicesRequestor> m_webApiRequestor;
    std::unique_ptr<CWebServicesRequestor> m_api2Requestor;
    std::unique_ptr<CGeoLocationProcessor> m_geoLocationProcessor;
    std::unique_ptr<CInAppPurchasingService> m_inAppPurchasing;
    std::unique_ptr<CInAppPurchasingService> m_clubInAppPurchasing;
    std::unique_ptr<CInternalInAppStoreService> m_internalStore;
    std::unique_ptr<CFileCache> m_avatarCache;
    std::unique_ptr<CAvatarDownloader> m_avatarDownloader;
    std::unique_ptr<CFileCache> m_imageCache;
    std::unique_ptr<CRemoteImageDownloader> m_remoteImageDownloader;
    CAlertCallbacks m_alertCallbacks;
    HandsHistoryOptions m_handsHistory;
    std::function<vex::base::CStringUtf8()> m_utcClock;
    std::int32_t m_maxTableDialogs = 2147483647;
    std::map<std::uint64_t, std::vector<std::int64_t>> m_spinPrizePools;
    std::unordered_map<std::int32_t, CPlayerLimitsInfo> m_playerLimits;
    std::int32_t m_tfaType = '_';
    vex::base::CStringUtf8 m_tfaInfoText;
    bool m_bannerPlacesRequested = false;
    std::vector<CBannerPlace> m_bannerPlaces;
    bool m_firstAccountUpdateDone = false;
    bool m_registeredInSession = false;
    std::uint64_t m_playerTablesRequestedFor = 0;
    bool m_reconnectRequested = false;
    std::unique_ptr<scl::CTimerRecord> m_reconnectTimer;
    std::unique_ptr<scl::CTimerRecord> m_loginRetryTimer;
    vex::base::CStringUtf8 m_retryLogin;
    const void* m_retryRequester = nullptr;
    UrlParamList m_externalAuthorizationUrlParams;
    UrlParamList m_persistentUrlParams;
    UrlParamList m_additionalRegistrationUrlParams;
    std::int64_t m_startToLoggedInMs = -1;
    std::function<std::int64_t()> m_monotonicMs;
    std::int64_t m_lastGpsReportMs = -1; // -1: none since the start
    std::vector<vex::base::CStringUtf8> m_lifecycleSteps;
};

} // namespace Poker::cc
