#pragma once

// moc needs only the names of these; its parser stops at the standard library's concepts.
#ifndef Q_MOC_RUN
#include "clientcore/manager/CCoreAppManager.h"
#include "protocol/serialization/SerializationTypes.h"
#endif
#include "appmanager/AppFlowTypes.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QUrl>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QWindow;

namespace Poker::common {
class CPokerConfiguration;
}

namespace Poker::cc {

class IFormsManager;
class CQmlSessionDurationHost;
struct CQmlAppFlows;

// The application object QML sees as `appManager`: the main window and form, alerts answered by
// the main form, URLs, banners, orientation and safe-area margins, and the session operations.
// The meta-object order of the members below is what QML binds to: properties, signals, slots
// and invokables are declared in their fixed order and must not be reordered. GUI thread only.
class CQmlAppManager : public QObject, public CCoreAppManager {
    Q_OBJECT
    Q_PROPERTY(int maxTableDialogsNumber READ maxTableDialogsNumber CONSTANT)
    Q_PROPERTY(QObject* mainWindow READ mainWindow WRITE setMainWindow NOTIFY mainWindowChanged)
    Q_PROPERTY(QVariantMap mainWindowSafeAreaMargins READ mainWindowSafeAreaMargins NOTIFY mainWindowSafeAreaMarginsChanged)
    Q_PROPERTY(QVariantMap mainWindowVerticalSafeAreaMargins READ mainWindowVerticalSafeAreaMargins NOTIFY mainWindowSafeAreaMarginsChanged)
    Q_PROPERTY(QVariantMap mainWindowInvertedVerticalSafeAreaMargins READ mainWindowInvertedVerticalSafeAreaMargins NOTIFY mainWindowSafeAreaMarginsChanged)
    Q_PROPERTY(QVariantMap mainWindowHorizontalSafeAreaMargins READ mainWindowHorizontalSafeAreaMargins NOTIFY mainWindowSafeAreaMarginsChanged)
    Q_PROPERTY(QVariantMap mainWindowInvertedHorizontalSafeAreaMargins READ mainWindowInvertedHorizontalSafeAreaMargins NOTIFY mainWindowSafeAreaMarginsChanged)
    Q_PROPERTY(QObject* mainForm READ mainForm WRITE setMainForm NOTIFY mainFormChanged)
    Q_PROPERTY(QString currentLanguageIsoCode READ currentLanguageIsoCode WRITE setCurrentLanguageIsoCode NOTIFY currentLanguageIsoCodeChanged)
    Q_PROPERTY(bool isCurrentLanguageSelected READ isCurrentLanguageSelected WRITE setCurrentLanguageSelected NOTIFY currentLanguageSelected)
    Q_PROPERTY(QVariantMap additionalRegistrationUrlParams READ additionalRegistrationUrlParamsMap NOTIFY additionalRegistrationUrlParamsChanged)
    Q_PROPERTY(QString bannerInfoJsonData READ bannerInfoJsonData CONSTANT)
    Q_PROPERTY(bool isContextBannerAfterRegistrationWasShown READ isContextBannerAfterRegistrationWasShown WRITE setContextBannerAfterRegistrationWasShown NOTIFY contextBannerAfterRegistrationWasShownChanged)
    Q_PROPERTY(bool isContextBannerAfterLoginWasShown READ isContextBannerAfterLoginWasShown WRITE setContextBannerAfterLoginWasShown NOTIFY contextBannerAfterLoginWasShownChanged)
    Q_PROPERTY(bool isContextBannerForUnauthorizedUsersWasShown READ isContextBannerForUnauthorizedUsersWasShown WRITE setContextBannerForUnauthorizedUsersWasShown NOTIFY contextBannerForUnauthorizedUsersWasShownChanged)
    Q_PROPERTY(bool isNewAccountCreated READ isNewAccountCreated WRITE setNewAccountCreated NOTIFY newAccountCreatedChanged)
    Q_PROPERTY(bool isPictureInPictureActive READ isPictureInPictureActive NOTIFY isPictureInPictureActiveChanged)
    Q_PROPERTY(bool isPictureInPictureAllowed READ isPictureInPictureAllowed WRITE setPictureInPictureAllowed NOTIFY isPictureInPictureAllowedChanged)
    Q_PROPERTY(bool shouldShowPincodeAfterLogin READ shouldShowPincodeAfterLogin WRITE setShouldShowPincodeAfterLogin NOTIFY shouldShowPincodeAfterLoginChanged)
    Q_PROPERTY(Qt::ScreenOrientation requestedUiOrientation READ requestedUiOrientation WRITE setRequestedUiOrientation NOTIFY requestedUiOrientationChanged)

public:
    // The answer of an alert: accepted is (code == 1); code 1 yes, -1 no, 0 anything else.
    using AlertCodeCallback = std::function<void(bool accepted, int code)>;

    explicit CQmlAppManager(QObject* parent = nullptr);
    ~CQmlAppManager() override;

    // Makes this manager `appManager` of the engine: a property of its root context for QML and a
    // global of its JavaScript, so that library scripts (which see no context) reach it too. Done
    // for every engine the program makes, before it loads anything; the program keeps ownership.
    void publishOn(QQmlEngine& engine);

signals:
    void mainWindowChanged();
    void mainWindowSafeAreaMarginsChanged();
    void mainFormChanged();
    void currentLanguageIsoCodeChanged();
    void currentLanguageSelected();
    void additionalRegistrationUrlParamsChanged();
    void needTablePasswod(id_type tableId, uint playerEntryIdx);
    void needPlayNowConfirmation(id_type tableId, uint playerEntryIdx, int secondsToShow);
    void tournamentRematchAllowed(id_type tournamentId, uint timeoutInSeconds);
    void tournamentRematchPlayerReactedDecision(id_type tournamentId, std::vector<int> playersDecision);
    void tournamentRematchFinalStatusReceived(id_type tournamentId, QString finalStatus);
    void tournamentStateChanged(id_type tournamentId, QString state);
    void bannerPlacesReceived();
    void contextBannerAfterRegistrationWasShownChanged();
    void contextBannerAfterLoginWasShownChanged();
    void contextBannerForUnauthorizedUsersWasShownChanged();
    void newAccountCreatedChanged();
    void isPictureInPictureActiveChanged();
    void isPictureInPictureAllowedChanged();
    void shouldShowPincodeAfterLoginChanged();
    void addPlayMoneyResposeReceived(bool success, int secondsLeft);
    void playerDidSitDown(uint tableId, uint clientIndex, uint playerEntryIdx);
    void playerTermsOfUseAcceptanceResultReceived(bool success, QString messageText);
    void userCustomOptionsChanged();
    void requestedUiOrientationChanged();

public slots:
    void onScreenOrientationChanged(Qt::ScreenOrientation orientation);
    void onOpenPokerUrl(QUrl url);

public:
    Q_INVOKABLE QVariantMap windowSafeAreaMargins(QWindow* win);
    Q_INVOKABLE QString buildUrl(QString originalUrl, QString baseUrl, QString urlOptionsKey, QVariant originalParams);
    Q_INVOKABLE QString customOptionUrl(QString optionKey);
    Q_INVOKABLE QString customOptionValue(QString optionKey);
    Q_INVOKABLE QString webApiUrl();
    Q_INVOKABLE void openLinkInBrowser(QString url);
    Q_INVOKABLE bool openCustomOptionUrlInBrowser(QString optionUrlKey);
    Q_INVOKABLE void callAlertResultFunction(qulonglong key, int code);
    Q_INVOKABLE bool performLogout(bool checkSeats);
    Q_INVOKABLE void checkToNotifyOnPlayerEndTournament(id_type tournamentId, uint playerEntryIdx, bool showInfoForm,
                                                        QObject* ownerForm);
    Q_INVOKABLE void requestSngRematch(id_type tournamentId, bool decision);
    Q_INVOKABLE void analyticsPushScreenview(QString screenName);
    Q_INVOKABLE int getBannerPlaceIdByCode(QString code);
    Q_INVOKABLE bool hasBannerPlace(QString code);
    Q_INVOKABLE bool isBannerPlaceHasActiveBanners(QString code);
    Q_INVOKABLE QString temporaryImagePath(QString fileName);
    Q_INVOKABLE QString temporaryImagePath();
    Q_INVOKABLE QString temporaryImagePath(QImage image, QString fileName);
    Q_INVOKABLE QString temporaryImagePath(QImage image);
    Q_INVOKABLE void reportBug(QString eventMessage, QString feedbackMessage, QString username, QVariant screenshot);
    Q_INVOKABLE QSize getScreenNativeSize(QWindow* window);
    Q_INVOKABLE int updateAndGetSecondsUntilMoneyRefillUnlock();
    Q_INVOKABLE void requestRefillPlayMoney();
    Q_INVOKABLE void requestAcceptTermsOfUse(id_type termsId);
    Q_INVOKABLE void copyToClipboard(QString text);
    Q_INVOKABLE QString getFileNameFromUrl(QUrl url);
    Q_INVOKABLE void exportLogs();

    // ---- property accessors
    int maxTableDialogsNumber() const { return maxTableDialogs(); }
    QObject* mainWindow() const;
    void setMainWindow(QObject* window);
    QVariantMap mainWindowSafeAreaMargins() const { return m_mainWindowSafeAreaMargins; }
    QVariantMap mainWindowVerticalSafeAreaMargins() const { return m_mainWindowVerticalSafeAreaMargins; }
    QVariantMap mainWindowInvertedVerticalSafeAreaMargins() const { return m_mainWindowInvertedVerticalSafeAreaMargins; }
    QVariantMap mainWindowHorizontalSafeAreaMargins() const { return m_mainWindowHorizontalSafeAreaMargins; }
    QVariantMap mainWindowInvertedHorizontalSafeAreaMargins() const { return m_mainWindowInvertedHorizontalSafeAreaMargins; }
    QObject* mainForm() const;
    void setMainForm(QObject* form);
    QString currentLanguageIsoCode() const;
    void setCurrentLanguageIsoCode(const QString& code);
    bool isCurrentLanguageSelected() const;
    void setCurrentLanguageSelected(bool selected);
    QVariantMap additionalRegistrationUrlParamsMap() const;
    QString bannerInfoJsonData() const { return m_bannerInfoJsonData; }
    bool isContextBannerAfterRegistrationWasShown() const { return m_contextBannerAfterRegistration; }
    virtual void setContextBannerAfterRegistrationWasShown(bool shown);
    bool isContextBannerAfterLoginWasShown() const { return m_contextBannerAfterLogin; }
    virtual void setContextBannerAfterLoginWasShown(bool shown);
    bool isContextBannerForUnauthorizedUsersWasShown() const { return m_contextBannerForUnauthorizedUsers; }
    virtual void setContextBannerForUnauthorizedUsersWasShown(bool shown);
    bool isNewAccountCreated() const { return m_newAccountCreated; }
    virtual void setNewAccountCreated(bool created);
    bool isPictureInPictureActive() const { return m_isPictureInPictureActive; }
    bool isPictureInPictureAllowed() const { return m_isPictureInPictureAllowed; }
    void setPictureInPictureAllowed(bool allowed);
    bool shouldShowPincodeAfterLogin() const { return m_shouldShowPincodeAfterLogin; }
    void setShouldShowPincodeAfterLogin(bool show);
    Qt::ScreenOrientation requestedUiOrientation() const;
    void setRequestedUiOrientation(Qt::ScreenOrientation orientation);

    // ---- alerts
    // Calls the main form's function by name with (text, caption, button1, button2, key,
    // fromMainForm); the callback then waits under the key for `callAlertResultFunction`. Without
    // a main form, or when the call cannot be made, the callback runs at once with (false, 0).
    void showAlert(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption, AlertCodeCallback callback,
                   bool fromMainForm, const char* functionName, const vex::base::CStringUtf8& buttonCaption1 = {},
                   const vex::base::CStringUtf8& buttonCaption2 = {});
    void showInfoAlertMessage(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption,
                              AlertCallback callback, bool fromMainForm, const vex::base::CStringUtf8& button) override;
    void showWarningAlertMessage(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption,
                                 AlertCallback callback, bool fromMainForm, const vex::base::CStringUtf8& button) override;
    void showErrorAlertMessage(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption,
                               AlertCallback callback, bool fromMainForm, const vex::base::CStringUtf8& button) override;
    void showYesNoQuestionDialog(const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& caption,
                                 AlertCallback callback, const vex::base::CStringUtf8& yes,
                                 const vex::base::CStringUtf8& no, bool fromMainForm) override;
    // The location alert before a table opens; one location alert at a time.
    void showTableLocationAlert(const vex::base::CStringUtf8& errorKey, bool isAccessError, bool delayed);
    bool isLocationAlertShown() const noexcept { return m_isLocationAlertShown; }
    // The location checks' answers: a region the server refused logs the player out and says why;
    // a positioning error (access refused) logs out and offers the system's location settings, or,
    // with location needed only at the tables, shows the table alert a second later.
    void geoLocationChecked(CGeoLocationProcessor& processor, double latitude, double longitude, bool isValidRegion,
                            const std::string& errorText) override;
    void geoLocationFailed(CGeoLocationProcessor& processor, const std::string& errorKey, bool isAccessError) override;
    std::size_t waitingAlertCount() { return alertCallbacks().size(); }

    // ---- core overrides
    bool checkModeIsOne() const override;
    vex::base::CStringUtf8 defaultText() const override;
    bool startApp(bool prepareContent, bool withIpLocation, const vex::base::CStringUtf8& activationMessage) override;
    void applyLanguage() override;
    void loadStrings() override;
    void addAdditionalRegistrationUrlParam(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value) override;
    void clearAdditionalRegistrationUrlParams() override;
    void openUrlInSystemBrowser(const vex::base::CStringUtf8& url) override;
    // With responsible gaming on: the session-duration manager, working through this manager.
    void createSessionDurationManager() override;

    // The forms manager the flows open windows through (not owned; null until start-up sets it).
    void setFormsManager(IFormsManager* formsManager);
    IFormsManager* formsManager() const noexcept { return m_formsManager; }
    // Reads the flows' settings and the core's configuration from the configuration object, now
    // and again whenever the object announces a change or the server's client configuration
    // arrives (`startApp` watches the process-wide one).
    void watchConfiguration(common::CPokerConfiguration* configuration);
    // The configuration switches and limits the table flows read.
    FlowSettings& flowSettings() noexcept { return m_flowSettings; }
    const FlowSettings& flowSettings() const noexcept { return m_flowSettings; }
    // The QML side's reaction to a notification first, then the core's (answers only when this
    // manager asked).
    void handleNotification(const cdm::CNotification& notification) override;
    // Opens (or refuses) a table window; see CTableOpeningFlow::requestTableDlgShow.
    bool requestTableDlgShow(std::uint64_t tableId, unsigned entryIdx, bool openForm, int seatIdx,
                             const QString& password, QObject* parentForm = nullptr);
    // A casino game asked for; see CTableOpeningFlow::requestShowCasinoForm. Always false.
    bool requestShowCasinoForm(bool loggedIn);
    // Whether `additional` more spin-and-go registrations fit; on false `text` says why (and is
    // shown with `showAlert`). See CTableOpeningFlow.
    bool checkSpinAndGoRegistrationLimit(unsigned additional, bool showAlert, QString& text);
    int activeSpinAndGoRegistrationsCount() const;
    // The player-tables lookup after a login whose answer reopens the player's tables: the
    // core's when it sent one, else the manager's own (sent once per login); 0 when none.
    std::uint64_t playerTablesLookup() const noexcept;
    // The session's login actions ran: set by a login, cleared by a logout that leaves no stored
    // credentials (a failed automatic login with them is still the same session).
    bool loginActionsDone() const noexcept { return m_loginActionsDone; }

    // ---- session helpers
    // Forgets the saved login token and the stored PIN, then logs out.
    virtual void removeUserLoginToken();
    void applyQtLocale();
    // Tells the server that mouse input looked emulated (called by the window's event watch).
    void reportMouseEmulation();
    // The requester identity of data-model requests sent for `object`: its notification sink
    // when it is one, else the sink of the form model it holds as "model" (a form window's
    // receiver), else the manager's own. An identity no receiver answers to would drop the answer.
    const void* notificationSinkOf(QObject* object) const;
    void setBannerInfoJsonData(const QString& json) { m_bannerInfoJsonData = json; }
    // The play-money refill lock: the time of the last refill (UTC) and its delay in seconds.
    void setPlayMoneyRefillLock(const QDateTime& refilledAtUtc, int delaySeconds);
    // The safe-area margins re-read from the main window and filed under its orientation.
    void updateSafeAreaMargins();

    // A self-exclusion in the answer to a limits request for all money types ('_'): its start and
    // end are real dates and the end lies after the start.
    static bool isSelfExclusionActive(const CPlayerLimitsInfo& limits, int requestMoneyType);

    // True for the addresses the system browser may open: http and https only.
    static bool isBrowserUrl(const QUrl& url);
    // True for a plain file name inside the images folder (no folder parts, no "..").
    static bool isPlainImageName(const QString& fileName);
    // The query items QML hands over: an array of one-property objects, first property only.
    static UrlParamList urlParamsFrom(const QVariant& originalParams);

protected:
    // Opens an address that passed `isBrowserUrl`; tests record instead.
    virtual void launchBrowser(const QUrl& url);
    // The settings key and client version the manager reads; tests point them elsewhere.
    virtual vex::base::CStringUtf8 clientVersion() const;

private:
    void logoutNow();
    void reloadConfiguration();
    void applyRequestedOrientation(int mode);
    QQuickItem* aliveMainForm() const;
    void setFlag(bool& flag, bool value, void (CQmlAppManager::*signal)());

    void handleQmlSide(const cdm::CNotification& notification);
    void afterLoginStateChanged();
    void handleAnswer(const cdm::CNotification& notification);
    void handleMessage(const cdm::CNotification& notification);
    void onLoginStateChanged(const cdm::CNotification& notification);
    void onAccountChanged(const cdm::CNotification& notification);
    void onAddPlayMoneyAnswer(const cdm::CNotification& notification);
    void onPlayerEndTournament(const cdm::CNotification& notification);
    void onPlayerLimitsAnswer(const cdm::CNotification& notification);

    IFormsManager* m_formsManager = nullptr;
    // Made before and dropped after the session-duration manager, which works through it.
    std::unique_ptr<CQmlSessionDurationHost> m_sessionDurationHost;
    std::unique_ptr<CQmlAppFlows> m_flows;
    FlowSettings m_flowSettings;
    QPointer<common::CPokerConfiguration> m_configurationSource;
    QMetaObject::Connection m_configurationWatch;
    std::uint64_t m_playerTablesLookup = 0;
    bool m_loginActionsDone = false;
    QPointer<QQuickWindow> m_mainWindow;
    QPointer<QQuickItem> m_mainForm;
    bool m_isLocationAlertShown = false;
    bool m_isPictureInPictureActive = false;
    bool m_isPictureInPictureAllowed = false;
    bool m_shouldShowPincodeAfterLogin = true;
    QVariantMap m_mainWindowSafeAreaMargins;
    QVariantMap m_mainWindowVerticalSafeAreaMargins;
    QVariantMap m_mainWindowInvertedVerticalSafeAreaMargins;
    QVariantMap m_mainWindowHorizontalSafeAreaMargins;
    QVariantMap m_mainWindowInvertedHorizontalSafeAreaMargins;
    QSet<int> m_requestedOrientationsSeen;
    bool m_contextBannerAfterRegistration = false;
    bool m_contextBannerAfterLogin = false;
    bool m_contextBannerForUnauthorizedUsers = false;
    bool m_newAccountCreated = false;
    QString m_bannerInfoJsonData;
    QDateTime m_playMoneyRefilledAt;
    int m_playMoneyUnlockDelay = 0;
};

} // namespace Poker::cc
