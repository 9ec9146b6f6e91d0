// The session, language, URL and device operations QML calls.
#include "appmanager/CQmlAppManager.h"

#include "appmanager/QtText.h"

#include "appmanager/IFormsManager.h"
#include "crash/CCrashReporter.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "clientcore/app/CStringsSource.h"
#include "clientcore/app/LanguageChoice.h"
#include "clientcore/services/notifications/IQueuedNotificationSink.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/webapi/CSessionDurationManager.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"

#include <QClipboard>
#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImageWriter>
#include <QQuickItem>
#include <QJSValue>
#include <QJSValueIterator>
#include <QLocale>
#include <QTimer>
#include <QUuid>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

constexpr int kLogoutRequest = 5;
constexpr int kSngRematchRequest = 706;
const char* const kDefaultImageName = "tmp-image.jpeg";



} // namespace

// ---- URLs, custom options and banners

bool CQmlAppManager::isBrowserUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

UrlParamList CQmlAppManager::urlParamsFrom(const QVariant& originalParams)
{
    UrlParamList params;
    if (!originalParams.isValid() || originalParams.isNull() || !originalParams.canConvert<QJSValue>())
        return params;
    const QJSValue array = originalParams.value<QJSValue>();
    if (!array.isArray())
        return params;
    // The length is read again after every element, as a script array may change under us.
    for (quint32 i = 0; i < array.property(QStringLiteral("length")).toUInt(); ++i) {
        const QJSValue element = array.property(i);
        if (!element.isObject() || element.isArray())
            continue;
        QJSValueIterator it(element);
        if (!it.hasNext())
            continue;
        it.next();
        const QString value = it.value().toString();
        if (!it.name().isEmpty() && !value.isEmpty())
            params.push_back({utf8(it.name()), utf8(value)});
    }
    return params;
}

QString CQmlAppManager::buildUrl(QString originalUrl, QString baseUrl, QString urlOptionsKey, QVariant originalParams)
{
    UrlParamList params = urlParamsFrom(originalParams);
    const CStringUtf8 url = buildWebUrl(utf8(originalUrl), utf8(baseUrl), utf8(urlOptionsKey), params);
    if (url.empty())
        return {};
    if (!configuration().bonusCode.empty())
        params.push_back({"bonusCode", configuration().bonusCode});
    return qs(decorateWebClientUrl(url, params));
}

QString CQmlAppManager::customOptionUrl(QString optionKey)
{
    if (!dataModel())
        return {};
    return qs(dataModel()->miniConfig().getCustomOptionUrl(utf8(optionKey), {}));
}

QString CQmlAppManager::customOptionValue(QString optionKey)
{
    if (!dataModel())
        return {};
    return qs(dataModel()->miniConfig().getCustomOptionString(utf8(optionKey)));
}

QString CQmlAppManager::webApiUrl()
{
    return customOptionUrl(QStringLiteral("webApiUrl"));
}

void CQmlAppManager::openLinkInBrowser(QString url)
{
    openUrlInSystemBrowser(utf8(url));
}

bool CQmlAppManager::openCustomOptionUrlInBrowser(QString optionUrlKey)
{
    const QString url = customOptionUrl(optionUrlKey);
    if (url.isEmpty())
        return false;
    openUrlInSystemBrowser(decorateWebClientUrl(utf8(url)));
    return true;
}

void CQmlAppManager::openUrlInSystemBrowser(const CStringUtf8& url)
{
    // Only web pages go to the browser: a file, script or custom-scheme address from a server
    // option or a page would otherwise run with the player's rights.
    const QUrl address(qs(url), QUrl::TolerantMode);
    if (!isBrowserUrl(address)) {
        qWarning().noquote() << "CQmlAppManager: not opening a non-web address in the browser:" << address.scheme();
        return;
    }
    launchBrowser(address);
}

void CQmlAppManager::launchBrowser(const QUrl& url)
{
    // The wait cursor shows that something is opening; the GUI thread is not blocked for it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QDesktopServices::openUrl(url);
    QTimer::singleShot(1000, this, [] { QGuiApplication::restoreOverrideCursor(); });
}

void CQmlAppManager::analyticsPushScreenview(QString screenName)
{
    qDebug().noquote() << "screen_view" << screenName;
}

int CQmlAppManager::getBannerPlaceIdByCode(QString code)
{
    return bannerPlaceIdByCode(utf8(code));
}

bool CQmlAppManager::hasBannerPlace(QString code)
{
    return getBannerPlaceIdByCode(code) != 0;
}

bool CQmlAppManager::isBannerPlaceHasActiveBanners(QString code)
{
    return bannerPlaceHasActiveBanners(utf8(code));
}

QVariantMap CQmlAppManager::additionalRegistrationUrlParamsMap() const
{
    QVariantMap map;
    for (const UrlParam& param : additionalRegistrationUrlParams())
        map.insert(qs(param.first), qs(param.second));
    return map;
}

// ---- logout and the saved login

bool CQmlAppManager::performLogout(bool checkSeats)
{
    cdm::CClientDataModel* model = dataModel();
    if (!model || !model->session().isLoggedIn() || model->isRequestPending(kLogoutRequest))
        return false;
    if (checkSeats && m_formsManager && m_formsManager->hasSeatAtAnyTable() && aliveMainForm()) {
        m_formsManager->makeFormForeground(aliveMainForm(), true);
        QPointer<CQmlAppManager> self(this);
        showYesNoQuestionDialog(translate("confirmation-message.logout"), translate("Logout"),
                                [self](bool yes) {
                                    if (self && yes)
                                        self->logoutNow();
                                },
                                {}, {}, true);
        return true;
    }
    logoutNow();
    return true;
}

void CQmlAppManager::logoutNow()
{
    if (!dataModel())
        return;
    // The time played so far is kept on the server before the session ends.
    if (responsibleGamingEnabled())
        if (CSessionDurationManager* sessions = sessionDurationManager())
            sessions->saveSessionSeconds();
    dataModel()->logout(requester());
}

void CQmlAppManager::removeUserLoginToken()
{
    CSettingsStore settings;
    settings.remove("UserLoginToken");
    if (settings.contains("Pincode"))
        settings.remove("UserLoginToken");
    for (const char* key : {"Pincode", "PincodeCounter", "PincodeFinger"})
        settings.remove(key);
    if (dataModel() && dataModel()->session().isLoggedIn())
        performLogout(false);
}

// ---- images, bug report, clipboard

bool CQmlAppManager::isPlainImageName(const QString& fileName)
{
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'))
           && !fileName.contains(QLatin1String("..")) && !fileName.contains(QChar(0));
}

QString CQmlAppManager::temporaryImagePath(QString fileName)
{
    // A name from QML must stay inside the images folder.
    if (!isPlainImageName(fileName))
        return {};
    return qs(imagePath(utf8(fileName)));
}

QString CQmlAppManager::temporaryImagePath()
{
    return temporaryImagePath(QString::fromLatin1(kDefaultImageName));
}

QString CQmlAppManager::temporaryImagePath(QImage image, QString fileName)
{
    const QString path = temporaryImagePath(fileName);
    if (path.isEmpty() || image.isNull())
        return {};
    QImageWriter writer(path);
    return writer.write(image) ? writer.fileName() : QString();
}

QString CQmlAppManager::temporaryImagePath(QImage image)
{
    return temporaryImagePath(image, QString::fromLatin1(kDefaultImageName));
}

void CQmlAppManager::reportBug(QString eventMessage, QString feedbackMessage, QString username, QVariant screenshot)
{
    common::CCrashReporter& reporter = common::CCrashReporter::instance();
    if (!reporter.isInitialised())
        return;
    QString path;
    const QImage image = screenshot.value<QImage>();
    if (!image.isNull())
        path = temporaryImagePath(image, QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(".png"));
    reporter.reportBug(username, QString(), eventMessage, feedbackMessage, path);
}

void CQmlAppManager::copyToClipboard(QString text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

QString CQmlAppManager::getFileNameFromUrl(QUrl url)
{
    return url.fileName(QUrl::FullyDecoded);
}

// ---- play money, terms, rematch

void CQmlAppManager::setPlayMoneyRefillLock(const QDateTime& refilledAtUtc, int delaySeconds)
{
    m_playMoneyRefilledAt = refilledAtUtc;
    m_playMoneyUnlockDelay = delaySeconds;
}

int CQmlAppManager::updateAndGetSecondsUntilMoneyRefillUnlock()
{
    if (!dataModel() || !dataModel()->session().isLoggedIn() || !m_playMoneyRefilledAt.isValid())
        return 0;
    const QDateTime unlock = m_playMoneyRefilledAt.addSecs(m_playMoneyUnlockDelay);
    const qint64 remaining = QDateTime::currentDateTimeUtc().secsTo(unlock);
    if (remaining < 1) {
        setPlayMoneyRefillLock({}, 0);
        return 0;
    }
    return static_cast<int>(remaining);
}

void CQmlAppManager::requestRefillPlayMoney()
{
    if (dataModel() && dataModel()->session().isLoggedIn())
        dataModel()->requestAddPlayMoney(requester());
}

void CQmlAppManager::requestAcceptTermsOfUse(id_type termsId)
{
    if (dataModel())
        dataModel()->requestAcceptTermsOfUse(termsId, requester());
}

void CQmlAppManager::requestSngRematch(id_type tournamentId, bool decision)
{
    if (!dataModel())
        return;
    std::shared_ptr<CMessage> message = dataModel()->newRequest(kSngRematchRequest);
    cdm::request::setId(*message, "tournamentId", tournamentId);
    cdm::request::setBool(*message, "isAgreed", decision);
    dataModel()->registerAndSend(message, requester());
}

void CQmlAppManager::reportMouseEmulation()
{
    constexpr int kMouseEmulation = 4;
    if (dataModel())
        dataModel()->requestProhibitedProcessesDetected(kMouseEmulation, {}, requester());
}

const void* CQmlAppManager::notificationSinkOf(QObject* object) const
{
    if (const auto* sink = dynamic_cast<const IQueuedNotificationSink*>(object))
        return sink;
    if (object) {
        if (const auto* model = dynamic_cast<const IQueuedNotificationSink*>(object->property("model").value<QObject*>()))
            return model;
    }
    return requester();
}

// ---- language

QString CQmlAppManager::currentLanguageIsoCode() const
{
    return qs(toSettingsLocale(CStringsSource::global().language()));
}

void CQmlAppManager::setCurrentLanguageIsoCode(const QString& code)
{
    QString language = code.toLower();
    if (language == QLatin1String("en"))
        language.clear();
    CStringsSource::global().setLanguage(utf8(language));
    applyLanguage();
}

bool CQmlAppManager::isCurrentLanguageSelected() const
{
    return CSettingsStore().contains("AppLocale");
}

void CQmlAppManager::setCurrentLanguageSelected(bool selected)
{
    if (selected == isCurrentLanguageSelected())
        return;
    CSettingsStore settings;
    if (selected)
        settings.setString("AppLocale", "+");
    else
        settings.remove("AppLocale");
    emit currentLanguageSelected();
}

void CQmlAppManager::applyQtLocale()
{
    const QString name = qs(toSettingsLocale(CStringsSource::global().language()));
    qDebug() << "Qt Locale:" << name;
    QLocale::setDefault(QLocale(name));
    emit currentLanguageIsoCodeChanged();
}

} // namespace Poker::cc
