// The core manager's reactions to the data model's notifications and the server's notices.

#include "clientcore/manager/CCoreAppManager.h"

#include "clientcore/webapi/CGoogleAnalytics.h"
#include "clientcore/webapi/CWebEngage.h"

#include "base/Format.h"
#include "base/logging/CLogger.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "clientcore/handhistory/HandHistoryFiles.h"
#include "clientcore/manager/CAddressResolverReport.h"
#include "clientcore/app/CoreTables.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/network/CPhonePrefixLoginRetry.h"
#include "clientcore/network/INetworkClientEvents.h"
#include "clientcore/services/settings/CSavedCredentials.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/services/timers/CTimerRecord.h"
#include "clientcore/webapi/CSessionDurationManager.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "base/CDateTime.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/serialization/CIdListHolder.h"

#include <QTimer>

#include <atomic>
#include <cmath>
#include <set>
#include <string>

namespace Poker::cc {

namespace {

using vex::base::CStringUtf8;
using namespace Poker::cdm;

vex::base::logging::CLogger& log()
{
    return coreLogger(CoreLog::CoreAppManager);
}

constexpr double kAllowedClockSkewSeconds = 900.0;
constexpr int kReconnectCheckMs = 1000;
constexpr int kDeferredNoticeMs = 1000;
constexpr const char* kInstallerPath = "/downloads/win/VelmoraSetup.exe";

// The certificate-violation alert is shown once per process, whichever manager sees it.
std::atomic<bool> g_badCertificateShown{false};

struct TfaText {
    int type;
    const char* key;
    const char* field; // the message field that fills "%1"; null for none
};
constexpr TfaText kTfaTexts[] = {
    {'E', "info-message.tfa.email-sent", "email"},
    {'G', "info-message.tfa.gauth-sent", nullptr},
    {'S', "info-message.tfa.sms-sent", "phone"},
};

} // namespace

void CAddressResolverReport::onRequestFinished(CNetworkClient&, const CNetworkRequest&, bool succeeded,
                                               const CStringUtf8& text)
{
    if (succeeded)
        VEX_LOG_INFO(log(), "Address resolver report sent");
    else
        VEX_LOG_WARN(log(), "Address resolver report failed: " << text);
}

const CCoreAppManager::Reaction CCoreAppManager::kReactions[static_cast<std::size_t>(CoreRoute::Count)] = {
    nullptr,
    &CCoreAppManager::onLanguageChanged,
    &CCoreAppManager::onClientConfigured,
    &CCoreAppManager::onPlayerOptionsAnswer,
    &CCoreAppManager::onPlayerLimitsAnswer,
    &CCoreAppManager::onNTResponse,
    &CCoreAppManager::onLoginStateChanged,
    &CCoreAppManager::onAccountChanged,
    &CCoreAppManager::onUpdateRequired,
    &CCoreAppManager::onDisconnectedOnBadCertificate,
    &CCoreAppManager::onIpResolverRequest,
    &CCoreAppManager::onCurrencyListChanged,
    &CCoreAppManager::onNotifyFromServer,
    &CCoreAppManager::onServerDown,
    &CCoreAppManager::onConfigureClient,
    &CCoreAppManager::onSpinTournamentExtendedInfo,
    &CCoreAppManager::onTfaLoginDetails,
    &CCoreAppManager::onUpdateLoginToken,
    &CCoreAppManager::onRegisterInTournamentsResponse,
    &CCoreAppManager::onNotifyAboutReconnect,
};

void CCoreAppManager::handleNotification(const cdm::CNotification& n)
{
    if (loginFailureOf(n) == LoginFailure::Failed)
        onLoginFailed(n);
    const CoreRoute route = coreRouteFor(n.type(), routedMessageType(n), isOwnRequester(n.m_requester));
    if (const Reaction reaction = kReactions[static_cast<std::size_t>(route)])
        (this->*reaction)(n);
}

LoginFailure CCoreAppManager::loginFailureOf(const cdm::CNotification& n) const
{
    return classifyLoginFailure(n, !m_configuration.phoneNumberLogonPrefix.empty());
}

void CCoreAppManager::login(const CStringUtf8& login, const CStringUtf8& password, const void* loginRequester)
{
    if (!m_dataModel || m_dataModel->session().isLoggedIn())
        return;
    CSavedCredentials saved;
    saved.load();
    const bool remember = m_configuration.useRememberMeInsteadRememberPassword && saved.m_savePassword;
    m_dataModel->login(login.trim(), password, {}, '_', remember, loginRequester);
}

// ---- login failures

void CCoreAppManager::onLoginFailed(const cdm::CNotification& n)
{
    if (answerResultCode(n) == 26)
        clearSavedLoginToken();
    // The retry goes out as this manager's own request; another requester's login is not repeated
    // for it, as nothing tells whether that requester still exists.
    if (!m_dataModel || m_configuration.phoneNumberLogonPrefix.empty() || !isOwnRequester(n.m_requester))
        return;
    {
        vex::base::CCriticalSectionLocker lock(m_dataModel->miniConfig().m_lock);
        if (!m_dataModel->miniConfig().m_usePhoneAsLoginAtAuthentication)
            return;
    }
    const auto prefixed = CPhonePrefixLoginRetry::prefixedLogin(m_configuration.phoneNumberLogonPrefix.toStdString(),
                                                                m_dataModel->session().login().toStdString());
    if (!prefixed)
        return;
    m_retryLogin = CStringUtf8(prefixed->c_str());
    m_retryRequester = n.m_requester;
    m_loginRetryTimer = std::make_unique<scl::CTimerRecord>(this, -1);
    m_loginRetryTimer->start(0, false);
}

void CCoreAppManager::retryLoginWithPhonePrefix()
{
    if (m_retryLogin.empty() || !m_dataModel)
        return;
    login(m_retryLogin, m_dataModel->session().password(), m_retryRequester);
}

void CCoreAppManager::clearSavedLoginToken()
{
    CSettingsStore().remove("UserLoginToken");
}

// ---- notifications of the session

void CCoreAppManager::onLanguageChanged(const cdm::CNotification&)
{
    m_bannerPlacesRequested = false;
    requestBannerPlaces();
}

void CCoreAppManager::requestBannerPlaces()
{
    // The banner places come from the web API once the configuration names it.
    if (m_bannerPlacesRequested || configuredUrl("webApiUrl").empty())
        return;
    if (CWebServicesRequestor* requestor = webServicesRequestor()) {
        const auto started = requestor->executeRequest(wrBannerPlaces);
        if (started.id != 0)
            m_bannerPlacesRequested = true;
        else
            VEX_LOG_ERROR(log(), "Error request for banner places. Web API error: " << started.error);
    }
}

void CCoreAppManager::onClientConfigured(const cdm::CNotification&)
{
    if (m_webApiRequestor)
        m_webApiRequestor->initialize();
    if (m_api2Requestor)
        m_api2Requestor->initialize();
    initDisplayOptions();
    startTracking();
    m_maxTableDialogs = m_dataModel ? m_dataModel->miniConfig().getCustomOptionInt("MaxTableDialogsNumber", 2147483647)
                                    : 2147483647;
    VEX_LOG_INFO(log(), "Client configured");
}

void CCoreAppManager::onLoginStateChanged(const cdm::CNotification& n)
{
    if (n.tag() == "fake" || !m_dataModel)
        return;
    m_bannerPlacesRequested = false;
    requestBannerPlaces();
    if (m_dataModel->session().isLoggedIn())
        onLoggedIn();
    else
        onLoggedOut();
    if (m_dataModel->serverProtocolVersion() >= 370)
        m_dataModel->requestPlayerPermissions(0, 0, requester());
}

void CCoreAppManager::onLoggedIn()
{
    if (m_startToLoggedInMs < 0 && m_startTimer.isValid()) {
        m_startToLoggedInMs = m_startTimer.elapsed();
        VEX_LOG_INFO(log(), "Start-up trace: logged in after " << m_startToLoggedInMs << " ms");
    }
    CSettingsStore().setEncryptedString("LastSessionAuth", m_dataModel->sessionAuth());
    m_dataModel->requestLobbyState(requester());
    if (m_dataModel->serverProtocolVersion() >= 449)
        m_dataModel->requestUserDetails(requester());
    m_dataModel->requestBalance(requester());
    uploadPlayerNotes(m_optionsHost.loggedInPlayerId());
    loadPlayerSpecificOptions();
    m_optionsHost.requestPlayerOptions(playerOptionKeys());
    removeOldHandHistoryFiles();
}

void CCoreAppManager::removeOldHandHistoryFiles() const
{
    if (!m_handsHistory.save)
        return;
    const CStringUtf8 folder =
        hh::handsHistoryPlayerFolder(m_handsHistory.folder, m_dataModel->session().login(),
                                     m_dataModel->account().registerInfo().nickName, m_dataModel->account().playerId());
    if (!folder.empty())
        hh::removeOldHandHistoryFiles(folder, m_handsHistory.days, m_utcClock ? m_utcClock() : vex::base::utcNowAsString());
}

void CCoreAppManager::onLoggedOut()
{
    if (!m_dataModel->session().hasCredentials())
        m_firstAccountUpdateDone = false;
    m_playerTablesRequestedFor = 0;
    m_registeredInSession = false;
    m_serverOptions.reset();
    favorites().tables().ids().clear();
}

void CCoreAppManager::onAccountChanged(const cdm::CNotification&)
{
    if (!m_firstAccountUpdateDone) {
        const bool loggedIn = m_dataModel->session().isLoggedIn();
        const std::uint64_t playerId = loggedIn ? m_dataModel->account().playerId() : 0;
        if (m_configuration.useGoogleAnalytics && m_analytics) {
            if (m_registeredInSession)
                m_analytics->trackSignUp("password", true);
            m_analytics->trackLogin(true);
        }
        if (m_configuration.useWebengage && m_webEngage && loggedIn) {
            if (m_registeredInSession)
                m_webEngage->trackRegistered(playerId);
            m_webEngage->trackLoginSuccess(playerId);
        }
        requestAllPlayerLimits();
        if (m_crashDetected && loggedIn) {
            if (m_configuration.useGoogleAnalytics && m_analytics)
                m_analytics->trackException("Crash detected", true);
            if (m_configuration.useWebengage && m_webEngage)
                m_webEngage->trackFailure(playerId, "Crash detected");
            reportCrashDetected();
            m_crashDetected = false;
        }
    }
    m_firstAccountUpdateDone = true;
}

void CCoreAppManager::reportCrashDetected()
{
    VEX_LOG_INFO(log(), "Crash detected");
}

void CCoreAppManager::onCurrencyListChanged(const cdm::CNotification&)
{
    if (!m_dataModel)
        return;
    const int saved = CSettingsStore().getInt("Lobby/DisplayMoneyType", '_');
    if (saved != '_' && saved != m_dataModel->displayMoneyType())
        VEX_LOG_INFO(log(), "Saved display money type " << saved << " waits for the currency list");
}

void CCoreAppManager::onPlayerOptionsAnswer(const cdm::CNotification& n)
{
    if (!n.m_requestMessage || !n.m_message)
        return;
    try {
        m_serverOptions.onPlayerOptionsAnswer(*n.m_requestMessage, *n.m_message);
    } catch (const vex::base::EException& e) {
        VEX_LOG_ERROR(log(), "Player options answer to " << n.m_requestMessage->typeName() << " not applied: " << e.what());
    }
}

std::uint32_t CCoreAppManager::sendLimitChange(const LimitRequest& request)
{
    return static_cast<std::uint32_t>(m_dataModel->requestChangePlayerLimits(
        request.operation, request.active, request.moneyType, request.value, request.requester, request.start,
        request.end));
}

std::pair<std::int32_t, std::int64_t> CCoreAppManager::changeSessionDurationLimit(std::int32_t seconds)
{
    CSessionDurationManager* sessions = sessionDurationManager();
    if (!sessions || !m_dataModel || !m_dataModel->session().isLoggedIn())
        return {0, 0};
    const SessionDurationChangeResult result = sessions->requestChangeMaxSessionSeconds(seconds);
    return {result.code, result.handle.value_or(0)};
}

std::unordered_set<std::uint64_t> CCoreAppManager::requestAllPlayerLimits()
{
    constexpr int kLogout = 5;
    std::unordered_set<std::uint64_t> sent;
    if (!responsibleGamingEnabled() || m_dataModel->isRequestPending(kLogout))
        return sent;
    for (std::int32_t moneyType : CLimitRequests::moneyTypesWithLimits(m_dataModel->currencies()))
        sent.insert(m_dataModel->requestPlayerLimits(moneyType, requester()));
    return sent;
}

bool CCoreAppManager::responsibleGamingEnabled() const
{
    if (!m_configuration.useResponsibleGaming || !m_dataModel)
        return false;
    vex::base::CCriticalSectionLocker lock(m_dataModel->miniConfig().m_lock);
    return m_dataModel->miniConfig().m_enablePlayerResponsibleGaming;
}

void CCoreAppManager::onPlayerLimitsAnswer(const cdm::CNotification& n)
{
    constexpr int kPlayerLimits = 414;
    if (!responsibleGamingEnabled() || !n.m_message || n.m_message->typeId() != kPlayerLimits || !n.m_requestMessage)
        return;
    const CPlayerLimitsInfo& limits = field::record<CPlayerLimitsInfo>(*n.m_message, "playerLimits");
    const int moneyType = field::int32(*n.m_requestMessage, "moneyType");
    if (limits.m_playerId != 0 && limits.m_moneyType == moneyType)
        m_playerLimits[moneyType] = limits;
    else
        m_playerLimits.erase(moneyType);
    auto changed = std::make_unique<cdm::CNotification>(ntPlayerLimitsChanged, n.m_requestMessage->id());
    changed->setParamInt("moneyType", moneyType);
    m_dataModel->notifications().push(std::move(changed));
}

CPlayerLimitsInfo CCoreAppManager::getPlayerLimit(std::int32_t moneyType) const
{
    if (const auto found = m_playerLimits.find(moneyType); found != m_playerLimits.end())
        return found->second;
    CPlayerLimitsInfo empty;
    empty.m_moneyType = static_cast<char>(moneyType);
    return empty;
}

void CCoreAppManager::updatePlayerLimitsCache(const CMessage& request)
{
    if (!responsibleGamingEnabled())
        return;
    const bool active = field::flag(request, "active");
    const int moneyType = field::int32(request, "moneyType");
    const int limitType = field::int32(request, "operation");
    const std::int64_t value = active ? field::int64(request, "value") : 0;
    auto [entry, created] = m_playerLimits.try_emplace(moneyType);
    if (created)
        entry->second.m_moneyType = static_cast<char>(moneyType);
    if (limitType < 1 || limitType > 6)
        return;
    if (!active) {
        entry->second.m_limits.erase(limitType);
        return;
    }
    CPlayerLimitsInfo::CLimit limit;
    if (limitType == 1) { // cooling off: from now for `value` minutes
        const std::int64_t now = static_cast<std::int64_t>(vex::base::CDateTime::nowSeconds());
        limit.m_start = vex::base::CDateTime::fromTime(now);
        limit.m_end = vex::base::CDateTime::fromTime(now + value * 60);
    } else {
        limit.m_amount = value;
    }
    entry->second.m_limits[limitType] = limit;
}

void CCoreAppManager::onNTResponse(const cdm::CNotification& n)
{
    const int code = answerResultCode(n);
    const int request = n.m_requestMessage ? n.m_requestMessage->typeId() : 0;
    if (code == 5) {
        clearCachedRecordLists();
        clearSavedLoginToken();
    } else if (code == 0 && request == 36) {
        m_registeredInSession = true;
    } else if (code == 0 && request == 412) {
        updatePlayerLimitsCache(*n.m_requestMessage);
    }
    if (m_reconnectRequested)
        checkReconnect();
}

// ---- server notices

void CCoreAppManager::onUpdateRequired(const cdm::CNotification& n)
{
    CStringUtf8 version = m_configuration.applicationName;
    const CStringUtf8 clientVersion = m_configuration.clientVersion.empty() ? CStringUtf8(clientVersionText)
                                                                            : m_configuration.clientVersion;
    if (!clientVersion.empty()) {
        if (!version.endsWith(" "))
            version.append(" ");
        version.append(clientVersion);
    }
    const bool critical = n.getIntParam("isCritical") != 0;
    const CStringUtf8 downloadUrl = CStringUtf8("https://") + m_configuration.downloadHost + kInstallerPath;
    showYesNoQuestionDialog(vex::base::format(translate("common-string.ask-install-new-version"), version), "Velmora",
                            [this, critical, downloadUrl](bool yes) {
                                if (yes)
                                    openUrlInSystemBrowser(downloadUrl);
                                if (yes || critical)
                                    quitApplication();
                            },
                            {}, {}, true);
}

void CCoreAppManager::onDisconnectedOnBadCertificate(const cdm::CNotification&)
{
    if (g_badCertificateShown.exchange(true))
        return;
    showErrorAlertMessage(translate("common-string.connection-state.disconnected-on-bad-sert"), "Velmora",
                          [this](bool) { quitApplication(); }, true, {});
}

void CCoreAppManager::onIpResolverRequest(const cdm::CNotification& n)
{
    if (!m_dataModel)
        return;
    const CStringUtf8 url = m_dataModel->miniConfig().getCustomOptionUrl("AddressResolverURL", {});
    if (url.empty())
        return;
    // The form carries the session token: it goes over TLS only.
    if (!url.toLower().startsWith("https://")) {
        VEX_LOG_WARN(log(), "Address resolver report not sent: the address is not https");
        return;
    }
    auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::Post, url);
    request->addFormDataPart("auth", QByteArray(n.tag().data(), static_cast<qsizetype>(n.tag().size())));
    request->addFormDataPart("channel", "clients");
    request->addFormDataPart("server", n.intParam() != 0 ? "LS" : "GS");
    if (!m_addressResolverReceiver)
        m_addressResolverReceiver = std::make_unique<CAddressResolverReport>();
    networkClient().executeRequest(std::move(request), m_addressResolverReceiver.get(), true, false, false, false);
}

void CCoreAppManager::onNotifyFromServer(const cdm::CNotification& n)
{
    const CStringUtf8 text = field::text(*n.m_message, "message");
    const int code = field::int32(*n.m_message, "resultCode");
    if (text.empty() || code == 32 || code == 35)
        return;
    if (code != 4 && code != 27 && code != 28) {
        showInfoAlertMessage(text, translate("common-string.server"), {}, false, {});
        return;
    }
    if (m_dataModel)
        m_dataModel->session().setAuthorizationRequiredShown(true);
    if (code == 27)
        clearSavedLoginToken();
    defer(kDeferredNoticeMs, [this, text] { showInfoAlertMessage(text, translate("common-string.server"), {}, false, {}); });
}

void CCoreAppManager::onServerDown(const cdm::CNotification& n)
{
    const bool lobby = n.tag() == "lobby";
    showWarningAlertMessage(translate(lobby ? "info-message.lobby-server.stopped" : "info-message.game-server.stopped"),
                            translate(lobby ? "common-string.server" : "common-string.gameserver"), {}, true, {});
}

void CCoreAppManager::onConfigureClient(const cdm::CNotification&)
{
    if (!m_dataModel)
        return;
    double offset = 0;
    {
        vex::base::CCriticalSectionLocker lock(m_dataModel->miniConfig().m_lock);
        offset = m_dataModel->miniConfig().m_serverTimeOffset;
    }
    const double skew = std::fabs(offset);
    if (skew <= kAllowedClockSkewSeconds)
        return;
    const CStringUtf8 text = vex::base::format(translate("error-message.wrong-system-time"), static_cast<std::int64_t>(skew));
    VEX_LOG_WARN(log(), "The local clock differs from the server's by " << static_cast<std::int64_t>(skew) << " s");
    defer(0, [this, text] { showWarningAlertMessage(text, translate("common-string.server"), {}, true, {}); });
}

void CCoreAppManager::onSpinTournamentExtendedInfo(const cdm::CNotification& n)
{
    const auto& pools = field::list<::Poker::int64>(*n.m_message, "allPossiblePrizePools");
    m_spinPrizePools[field::id(*n.m_message, "tournamentId")] = std::vector<std::int64_t>(pools.begin(), pools.end());
}

void CCoreAppManager::onTfaLoginDetails(const cdm::CNotification& n)
{
    m_tfaType = field::int32(*n.m_message, "tfaType");
    m_tfaInfoText.clear();
    for (const TfaText& entry : kTfaTexts) {
        if (entry.type == m_tfaType)
            m_tfaInfoText = vex::base::format(translate(entry.key), entry.field ? field::text(*n.m_message, entry.field) : CStringUtf8());
    }
}

void CCoreAppManager::onUpdateLoginToken(const cdm::CNotification& n)
{
    const CStringUtf8 token = field::text(*n.m_message, "loginToken");
    CSavedCredentials saved;
    saved.load();
    saved.m_loginToken = token;
    if (!m_configuration.dontSaveLoginToken)
        saved.save();
    if (m_dataModel)
        m_dataModel->setSavedLoginToken(token, saved.m_savePassword && m_configuration.useRememberMeInsteadRememberPassword);
}

void CCoreAppManager::onRegisterInTournamentsResponse(const cdm::CNotification& n)
{
    const auto& ids = n.m_message->fieldHolder<CIdListHolder>("tournamentIdxs")->elements();
    const std::set<std::uint64_t> distinct(ids.begin(), ids.end());
    // The data model has no tournament requests yet: the registrations are logged.
    for (const std::uint64_t id : distinct)
        VEX_LOG_INFO(log(), "Registered in tournament " << id);
}

// ---- reconnect notice

void CCoreAppManager::onNotifyAboutReconnect(const cdm::CNotification&)
{
    m_reconnectRequested = true;
    if (!m_reconnectTimer) {
        m_reconnectTimer = std::make_unique<scl::CTimerRecord>(this, -1);
        m_reconnectTimer->start(kReconnectCheckMs, true);
    }
}

void CCoreAppManager::checkReconnect()
{
    if (!m_reconnectRequested || !m_dataModel || m_dataModel->hasPendingRequests())
        return;
    m_reconnectRequested = false;
    m_reconnectTimer.reset();
    VEX_LOG_INFO(log(), "Reconnecting as the server asked");
    m_dataModel->dropLobbyConnection();
}

void CCoreAppManager::onTimer(scl::CTimerRecord* record)
{
    if (record == m_loginRetryTimer.get()) {
        // Safe inside its own firing: the Qt timer is released and deleted later.
        m_loginRetryTimer.reset();
        retryLoginWithPhonePrefix();
    } else if (record == m_reconnectTimer.get()) {
        checkReconnect();
    }
}

} // namespace Poker::cc
