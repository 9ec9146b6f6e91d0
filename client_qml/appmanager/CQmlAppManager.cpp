#include "appmanager/CQmlAppManager.h"

#include "appmanager/ConfigurationOptions.h"
#include "appmanager/CQmlAppFlows.h"
#include "appmanager/CQmlSessionDurationHost.h"
#include "appmanager/QtText.h"
#include "config/CPokerConfiguration.h"

#include "clientcore/app/CStringsSource.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/webapi/CSessionDurationManagerImpl.h"

#include <QMetaMethod>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

QVariantMap zeroMargins()
{
    return QVariantMap{{QStringLiteral("left"), 0}, {QStringLiteral("right"), 0}, {QStringLiteral("top"), 0},
                       {QStringLiteral("bottom"), 0}};
}


// True when the object has a method of that name taking the six alert arguments.
bool hasAlertFunction(const QObject& object, const char* functionName)
{
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == functionName && method.parameterCount() == 6)
            return true;
    }
    return false;
}

// The core's callbacks take only whether the answer was yes.
CQmlAppManager::AlertCodeCallback acceptedOnly(CCoreAppManager::AlertCallback callback)
{
    return [callback = std::move(callback)](bool accepted, int) {
        if (callback)
            callback(accepted);
    };
}

} // namespace

CQmlAppManager::CQmlAppManager(QObject* parent)
    : QObject(parent),
      m_mainWindowSafeAreaMargins(zeroMargins()),
      m_mainWindowVerticalSafeAreaMargins(m_mainWindowSafeAreaMargins),
      m_mainWindowInvertedVerticalSafeAreaMargins(m_mainWindowSafeAreaMargins),
      m_mainWindowHorizontalSafeAreaMargins(m_mainWindowSafeAreaMargins),
      m_mainWindowInvertedHorizontalSafeAreaMargins(m_mainWindowSafeAreaMargins)
{
    m_sessionDurationHost = std::make_unique<CQmlSessionDurationHost>(*this);
    qRegisterMetaType<Qt::ScreenOrientation>("Qt::ScreenOrientation");
}

// The waiting callbacks go with the core part without being called. The core part outlives the
// members here, so its session-duration manager goes first, while its host is still there.
CQmlAppManager::~CQmlAppManager()
{
    setSessionDurationManager(nullptr);
}

void CQmlAppManager::publishOn(QQmlEngine& engine)
{
    const QString name = QStringLiteral("appManager");
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    engine.rootContext()->setContextProperty(name, this);
    engine.globalObject().setProperty(name, engine.newQObject(this));
}

// ---- main window and form

QObject* CQmlAppManager::mainWindow() const
{
    return m_mainWindow.data();
}

void CQmlAppManager::setMainWindow(QObject* window)
{
    m_mainWindow = qobject_cast<QQuickWindow*>(window);
    emit mainWindowChanged();
    if (!m_mainWindow)
        return;
    QTimer::singleShot(100, this, [this] {
        updateSafeAreaMargins();
        if (m_mainWindow && m_mainWindow->screen())
            connect(m_mainWindow->screen(), &QScreen::orientationChanged, this,
                    &CQmlAppManager::onScreenOrientationChanged, Qt::UniqueConnection);
    });
}

QObject* CQmlAppManager::mainForm() const
{
    return m_mainForm.data();
}

void CQmlAppManager::setMainForm(QObject* form)
{
    m_mainForm = qobject_cast<QQuickItem*>(form);
    emit mainFormChanged();
}

QQuickItem* CQmlAppManager::aliveMainForm() const
{
    return m_mainForm.data();
}

// ---- flags

void CQmlAppManager::setFlag(bool& flag, bool value, void (CQmlAppManager::*signal)())
{
    if (flag == value)
        return;
    flag = value;
    emit(this->*signal)();
}

void CQmlAppManager::setContextBannerAfterRegistrationWasShown(bool shown)
{
    setFlag(m_contextBannerAfterRegistration, shown, &CQmlAppManager::contextBannerAfterRegistrationWasShownChanged);
}

void CQmlAppManager::setContextBannerAfterLoginWasShown(bool shown)
{
    setFlag(m_contextBannerAfterLogin, shown, &CQmlAppManager::contextBannerAfterLoginWasShownChanged);
}

void CQmlAppManager::setContextBannerForUnauthorizedUsersWasShown(bool shown)
{
    setFlag(m_contextBannerForUnauthorizedUsers, shown,
            &CQmlAppManager::contextBannerForUnauthorizedUsersWasShownChanged);
}

void CQmlAppManager::setNewAccountCreated(bool created)
{
    setFlag(m_newAccountCreated, created, &CQmlAppManager::newAccountCreatedChanged);
}

void CQmlAppManager::setPictureInPictureAllowed(bool allowed)
{
    setFlag(m_isPictureInPictureAllowed, allowed, &CQmlAppManager::isPictureInPictureAllowedChanged);
}

void CQmlAppManager::setShouldShowPincodeAfterLogin(bool show)
{
    if (m_shouldShowPincodeAfterLogin == show)
        return;
    setFlag(m_shouldShowPincodeAfterLogin, show, &CQmlAppManager::shouldShowPincodeAfterLoginChanged);
    CSettingsStore().setBool("ShouldShowPincodeForm", show);
}

// ---- alerts

void CQmlAppManager::showAlert(const CStringUtf8& text, const CStringUtf8& caption, AlertCodeCallback callback,
                               bool fromMainForm, const char* functionName, const CStringUtf8& buttonCaption1,
                               const CStringUtf8& buttonCaption2)
{
    const std::uint64_t key = alertCallbacks().add(CAlertCallbacks::CodeCallback(std::move(callback)));
    QQuickItem* form = aliveMainForm();
    bool called = false;
    if (form && hasAlertFunction(*form, functionName)) {
        called = QMetaObject::invokeMethod(
            form, functionName, Qt::DirectConnection, Q_ARG(QVariant, QVariant(qs(text))),
            Q_ARG(QVariant, QVariant(qs(caption))), Q_ARG(QVariant, QVariant(qs(buttonCaption1))),
            Q_ARG(QVariant, QVariant(qs(buttonCaption2))), Q_ARG(QVariant, QVariant(qulonglong(key))),
            Q_ARG(QVariant, QVariant(fromMainForm)));
    }
    // Nobody to ask: answered at once, as an OK would be.
    if (!called)
        callAlertResultFunction(key, 0);
}

void CQmlAppManager::callAlertResultFunction(qulonglong key, int code)
{
    // An unknown key (answered already, of an earlier start, or made up) finds nothing.
    alertCallbacks().answer(key, code);
}

void CQmlAppManager::showInfoAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AlertCallback callback,
                                          bool fromMainForm, const CStringUtf8& button)
{
    showAlert(text, caption, acceptedOnly(std::move(callback)), fromMainForm, "showInfoAlertMessage", button);
}

void CQmlAppManager::showWarningAlertMessage(const CStringUtf8& text, const CStringUtf8& caption,
                                             AlertCallback callback, bool fromMainForm, const CStringUtf8& button)
{
    showAlert(text, caption, acceptedOnly(std::move(callback)), fromMainForm, "showWarningAlertMessage", button);
}

void CQmlAppManager::showErrorAlertMessage(const CStringUtf8& text, const CStringUtf8& caption, AlertCallback callback,
                                           bool fromMainForm, const CStringUtf8& button)
{
    showAlert(text, caption, acceptedOnly(std::move(callback)), fromMainForm, "showErrorAlertMessage", button);
}

void CQmlAppManager::showYesNoQuestionDialog(const CStringUtf8& text, const CStringUtf8& caption,
                                             AlertCallback callback, const CStringUtf8& yes, const CStringUtf8& no,
                                             bool fromMainForm)
{
    showAlert(text, caption, acceptedOnly(std::move(callback)), fromMainForm, "showYesNoQuestionDialog", yes, no);
}

void CQmlAppManager::showTableLocationAlert(const CStringUtf8& errorKey, bool isAccessError, bool delayed)
{
    if (m_isLocationAlertShown)
        return;
    m_isLocationAlertShown = true;
    CStringsSource& strings = CStringsSource::global();
    CStringUtf8 first;
    CStringUtf8 second;
    CStringUtf8 helpUrl;
    if (isAccessError) {
        first = strings.hasKey("common-string.button.settings") ? strings.translate("common-string.button.settings")
                                                                : strings.translate("common-string.settings");
        helpUrl = utf8(customOptionUrl(QStringLiteral("RulesEnablingGeoPositioningUrl")));
        second = helpUrl.empty() ? strings.translate("common-string.cancel")
                 : strings.hasKey("common-string.how-to-enable-geo-positioning")
                     ? strings.translate("common-string.how-to-enable-geo-positioning")
                     : strings.translate("common-string.close");
    }
    QTimer::singleShot(delayed ? 1000 : 0, this, [this, errorKey, isAccessError, first, second, helpUrl] {
        CStringUtf8 text = CStringsSource::global().translate("error-message.table-no-gps-coordinates");
        text = utf8(qs(text).replace(QStringLiteral("%1"), qs(CStringsSource::global().translate(errorKey))));
        QPointer<CQmlAppManager> self(this);
        showAlert(text, "Velmora", [self, isAccessError, helpUrl](bool, int code) {
            if (!self)
                return;
            if (isAccessError && code == 1)
                openLocationPrivacySettings();
            else if (isAccessError && code == -1 && !helpUrl.empty())
                self->openUrlInSystemBrowser(helpUrl);
            self->m_isLocationAlertShown = false;
        }, false, "showYesNoQuestionDialog", first, second);
    });
}

// ---- core overrides

bool CQmlAppManager::checkModeIsOne() const
{
    return screenOrientation() == 1;
}

CStringUtf8 CQmlAppManager::clientVersion() const
{
    return configuration().clientVersion;
}

CStringUtf8 CQmlAppManager::defaultText() const
{
    const std::string version = clientVersion().toStdString();
    const std::size_t dot = version.rfind('.');
    const std::string build = dot == std::string::npos ? version : version.substr(dot + 1);
    return build.empty() ? CCoreAppManager::defaultText() : CStringUtf8(build.c_str());
}

bool CQmlAppManager::startApp(bool prepareContent, bool withIpLocation, const CStringUtf8& activationMessage)
{
    alertCallbacks().clear();
    // The core reads its configuration while it starts.
    watchConfiguration(*common::configurationSingletonRef());
    return CCoreAppManager::startApp(prepareContent, withIpLocation, activationMessage);
}

void CQmlAppManager::createSessionDurationManager()
{
    // Version 1 of the limit counts between two stamps; any other, per UTC day.
    const bool periodMode = m_configurationSource
                            && m_configurationSource->property("responsibleGamingSessionDurationVersion").toInt() == 1;
    setSessionDurationManager(std::make_unique<CSessionDurationManagerImpl>(*m_sessionDurationHost, periodMode));
}

void CQmlAppManager::watchConfiguration(common::CPokerConfiguration* configuration)
{
    disconnect(m_configurationWatch);
    m_configurationSource = configuration;
    if (configuration)
        m_configurationWatch = connect(configuration, &common::CPokerConfiguration::configurationChanged, this,
                                       &CQmlAppManager::reloadConfiguration);
    reloadConfiguration();
}

void CQmlAppManager::reloadConfiguration()
{
    if (!m_configurationSource)
        return;
    m_flowSettings = flowSettingsFrom(*m_configurationSource, isDesktop());
    readCoreConfiguration(*m_configurationSource, configuration());
}

void CQmlAppManager::applyLanguage()
{
    CCoreAppManager::applyLanguage();
    applyQtLocale();
    emit currentLanguageSelected();
}

void CQmlAppManager::loadStrings()
{
    CCoreAppManager::loadStrings();
    applyQtLocale();
}

void CQmlAppManager::addAdditionalRegistrationUrlParam(const CStringUtf8& key, const CStringUtf8& value)
{
    CCoreAppManager::addAdditionalRegistrationUrlParam(key, value);
    emit additionalRegistrationUrlParamsChanged();
}

void CQmlAppManager::clearAdditionalRegistrationUrlParams()
{
    CCoreAppManager::clearAdditionalRegistrationUrlParams();
    emit additionalRegistrationUrlParamsChanged();
}

void CQmlAppManager::onOpenPokerUrl(QUrl)
{
    // Part of the interface QML sees; nothing opens poker addresses here.
}

void CQmlAppManager::exportLogs()
{
    // Part of the interface the debug menu calls; the logs stay where they are.
}

} // namespace Poker::cc
