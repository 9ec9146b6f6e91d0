#include "clientcore/services/notifications/CNotificationSinkBase.h"

#include "base/logging/CLogger.h"
#include "base/system/exceptionText.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"

#include <QTimer>

#include <unordered_set>

namespace Poker::cc {

namespace {

VEX_LOG_CATEGORY(logger, "CC.NotificationSinkBase")

using namespace standin; // notification and message type numbers
using Sink = IQueuedNotificationSink;

std::unordered_set<const Sink*>& liveSinks()
{
    static std::unordered_set<const Sink*> set; // GUI thread only
    return set;
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

int typeOf(const std::shared_ptr<const CMessageView>& message) { return message ? message->typeId : 0; }

} // namespace

// Tried in this order: the specific login failures before the general one.
const CNotificationSinkBase::Step CNotificationSinkBase::kSteps[11] = {
    {&Sink::isRequestFailed, 0x1, &Sink::onRequestFailed, 0x20, false},
    {&Sink::isRequestFailedPermissionDenied, 0x800000, &Sink::onRequestFailedPermissionDenied, 0x1000000, false},
    {&Sink::isLoginFailedActivationRequired, 0x4, &Sink::onLoginFailedActivationRequired, 0x80, true},
    {&Sink::isLoginFailedLoginNotFound, 0x200000, &Sink::onLoginFailedLoginNotFound, 0x400000, true},
    {&Sink::isLoginFailedTfaRequired, 0x2000, &Sink::onLoginFailedTfaRequired, 0x4000, true},
    {&Sink::isLoginFailedPasswordResetRequired, 0x8000, &Sink::onLoginFailedPasswordResetRequired, 0x10000, true},
    {&Sink::isLoginFailedPasswordValidityExpired, 0x20000, &Sink::onLoginFailedPasswordValidityExpired, 0x40000,
     true},
    {&Sink::isLoginFailedRegistrationRequired, 0x80000, &Sink::onLoginFailedRegistrationRequired, 0x100000, true},
    {&Sink::isLoginFailed, 0x2, &Sink::onLoginFailed, 0x40, true},
    {&Sink::isAuthorizationRequired, 0x8, &Sink::onAuthorizationRequired, 0x100, false},
    {&Sink::isRequestPending, 0x10, &Sink::onRequestPending, 0x200, false},
};
constexpr std::size_t kAuthorizationStep = 9;

CNotificationSinkBase::CNotificationSinkBase(CClientDataModel* dataModel, CNotificationPumpBase* pump, bool trackBusy)
    : m_dataModel(dataModel), m_pump(pump), m_trackBusy(trackBusy)
{
    liveSinks().insert(this);
}

CNotificationSinkBase::~CNotificationSinkBase()
{
    unsubscribe();
    liveSinks().erase(this);
}

bool CNotificationSinkBase::isLiveSink(const IQueuedNotificationSink* sink) { return liveSinks().count(sink) != 0; }

void CNotificationSinkBase::subscribe(IQueuedNotificationSink* receiver)
{
    if (!isLiveSink(this) || !receiver)
        return;
    unsubscribe();
    m_receiver = receiver;
    m_subscribed = true;
    liveSinks().insert(receiver);
    if (m_pump)
        m_pump->registerSink(this);
}

void CNotificationSinkBase::unsubscribe()
{
    if (!isLiveSink(this) || !m_subscribed)
        return;
    m_subscribed = false;
    liveSinks().erase(m_receiver);
    if (m_pump)
        m_pump->unregisterSink(this);
    m_receiver = nullptr;
}

bool CNotificationSinkBase::receiverLive() const { return m_receiver && isLiveSink(m_receiver); }

IQueuedNotificationSink* CNotificationSinkBase::textTarget()
{
    if (receiverLive() && (m_receiver->handledCategories() & kShowTextBit))
        return m_receiver;
    return this;
}

void CNotificationSinkBase::handleCdmNotification()
{
    // Takes what is queued, a bounded number at a time so that other events still interleave; a
    // receiver may destroy this sink from its handler.
    const QPointer<CNotificationSinkBase> self(this);
    for (int handled = 0; handled < kMaxPerWakeUp; ++handled) {
        if (!handleOneNotification() || !self)
            return;
    }
    QMetaObject::invokeMethod(this, &CNotificationSinkBase::handleCdmNotification, Qt::QueuedConnection);
}

bool CNotificationSinkBase::handleOneNotification()
{
    if (!isLiveSink(this))
        return false;
    if (!m_subscribed) {
        VEX_LOG_WARN(logger(), "CNotificationSinkBase::handleCdmNotification() called with detached sink, ignored.");
        return false;
    }
    const std::shared_ptr<const CNotification> notification = m_pump ? m_pump->takePendingFor(this) : nullptr;
    if (!notification)
        return false;
    const CNotification* n = notification.get();
    QPointer<QObject> guard;
    const bool guarded = receiverLive() && receiverGuard(guard);

    // A failing predicate or handler (a catalogue mismatch) must not leave the slot, and the
    // receiver still gets the notification.
    try {
        if (n->type() == ntRequestStarted || n->type() == ntRequestFinished)
            trackRequests(n);
        else
            classify(n);
    } catch (...) {
        VEX_LOG_ERROR(logger(), "CNotificationSinkBase::handleCdmNotification(): notification "
                                  << n->type() << vex::base::system::currentExceptionText());
    }

    if (receiverLive() && isLiveSink(this) && (!guarded || guard)) {
        try {
            m_receiver->handleNotification(n);
        } catch (...) {
            VEX_LOG_ERROR(logger(), "CNotificationSinkBase: handleNotification of notification "
                                      << n->type() << vex::base::system::currentExceptionText());
        }
    }
    return true;
}

void CNotificationSinkBase::trackRequests(Ntf n)
{
    const bool anyPending = m_dataModel && m_dataModel->m_hasPendingRequests.load();
    if (receiverLive() && (m_receiver->handledCategories() & kRequestsInProgressBit))
        m_receiver->onRequestsInProgressChanged(anyPending);
    else
        onRequestsInProgressChanged(anyPending);

    const bool ours = n->m_requester && (n->m_requester == static_cast<const Sink*>(this) || n->m_requester == m_receiver);
    if (!m_trackBusy || !ours)
        return;
    IAppManagerLink* app = IAppManagerLink::instance();
    if (n->type() == ntRequestStarted) {
        if (++m_busyCount == 1 && app)
            app->setBusyCursor(m_receiver, true);
    } else if (--m_busyCount <= 0) {
        m_busyCount = 0;
        if (app)
            app->setBusyCursor(m_receiver, false);
    }
}

void CNotificationSinkBase::classify(Ntf n)
{
    const bool live = receiverLive();
    const std::uint32_t mask = live ? m_receiver->handledCategories() : 0;
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        const Step& step = kSteps[i];
        Sink* asker = live && (mask & step.askBit) ? m_receiver : static_cast<Sink*>(this);
        if (!(asker->*step.predicate)(n))
            continue;
        if (step.beforeLoginFailureHook && receiverLive() && m_receiver->isSessionHookEnabled())
            m_receiver->onBeforeLoginFailure();
        if (i == kAuthorizationStep && m_dataModel) {
            if (m_dataModel->m_authorizationRequiredReported.exchange(true))
                return; // reported once until the next login
        }
        Sink* handler = receiverLive() && (mask & step.handlerBit) ? m_receiver : static_cast<Sink*>(this);
        (handler->*step.handler)(n);
        return;
    }
    runSessionHooks(n);
}

void CNotificationSinkBase::runSessionHooks(Ntf n)
{
    if (!m_dataModel)
        return;
    const bool authorized = m_dataModel->m_authorized.load();
    auto dataReady = [this] {
        if (receiverLive() && m_receiver->isSessionHookEnabled())
            m_receiver->onSessionDataReady();
    };
    switch (n->type()) {
    case ntLoginStateChanged:
        if (authorized) {
            if (!m_dataModel->m_registrationNick.empty())
                dataReady();
        } else if (m_closeOnLoginLoss && receiverLive()) {
            m_receiver->onSessionClosed();
        }
        break;
    case ntAccountChanged:
        if (authorized && n->intParam() != 0)
            dataReady();
        break;
    case ntDisconnected:
        if (n->tag() == "lobby" && m_closeOnLobbyLoss && receiverLive())
            m_receiver->onSessionClosed();
        break;
    default:
        break;
    }
}

void CNotificationSinkBase::handleNotification(Ntf n)
{
    if (receiverLive())
        m_receiver->handleNotification(n);
}

bool CNotificationSinkBase::isOwnRequest(Ntf n) const
{
    if (n->type() != ntResponse || !n->m_response || !n->m_requester)
        return false;
    return (n->m_requester == static_cast<const Sink*>(this) && isLiveSink(this))
           || (n->m_requester == m_receiver && receiverLive());
}

bool CNotificationSinkBase::isRequestFailed(Ntf n)
{
    if (!isOwnRequest(n) || n->m_response->typeId != mtResult)
        return false;
    const std::int64_t code = n->m_response->intField("resultCode");
    if (code != 1 && code != 6)
        return false;
    if (isOneOf(typeOf(n->m_request),
                {mtUnreserveSeat, mtTableSitDownBuyInRangeRequest, mtSubscribeTable, mtSubscribeTournament}))
        return false;
    if (n->m_request && n->m_request->hasField("tableId") && m_dataModel
        && m_dataModel->m_closedTables.count(n->m_request->intField("tableId")))
        return false;
    return true;
}

bool CNotificationSinkBase::isRequestFailedPermissionDenied(Ntf n)
{
    return isOwnRequest(n) && n->m_response->typeId == mtResult && n->m_response->intField("resultCode") == 34
           && typeOf(n->m_request) != mtUnreserveSeat;
}

bool CNotificationSinkBase::isLoginFailed(Ntf n)
{
    if (!isOwnRequest(n) || !isOneOf(n->m_response->typeId, {mtResult, mtLoginResult}))
        return false;
    const std::int64_t code = n->m_response->intField("resultCode");
    const bool failed = code == 3 || code == 11 || (code == 1 && typeOf(n->m_request) == mtLogin);
    return failed && (!m_dataModel || m_dataModel->m_phoneNumberLogonPrefix.empty()) && n->tag() == "lobby";
}

bool CNotificationSinkBase::isLoginResultCode(Ntf n, std::int64_t code)
{
    return isOwnRequest(n) && isOneOf(n->m_response->typeId, {mtResult, mtLoginResult})
           && n->m_response->intField("resultCode") == code && n->tag() == "lobby";
}

bool CNotificationSinkBase::isAuthorizationRequired(Ntf n)
{
    return isOwnRequest(n) && n->m_response->typeId == mtResult && n->m_response->intField("resultCode") == 4
           && n->tag() == "lobby";
}

bool CNotificationSinkBase::isRequestPending(Ntf n)
{
    return isOwnRequest(n) && n->m_response->typeId == mtResult && n->m_response->intField("resultCode") == 8;
}

void CNotificationSinkBase::trackFailure(Ntf n)
{
    IAppManagerLink* app = IAppManagerLink::instance();
    if (!app || !m_dataModel || !n->m_response)
        return;
    const std::string text = n->m_response->textField("text");
    if (m_dataModel->m_useGoogleAnalytics)
        app->trackException(text, false);
    if (m_dataModel->m_useWebengage)
        app->trackApplicationFailure(text);
}

void CNotificationSinkBase::onRequestFailed(Ntf n)
{
    textTarget()->showNotificationText(n);
    trackFailure(n);
}

void CNotificationSinkBase::onRequestPending(Ntf n)
{
    if (receiverLive() && (m_receiver->handledCategories() & kShowTextBit)) {
        m_receiver->showNotificationText(n);
    } else if (IAppManagerLink* app = IAppManagerLink::instance(); app && n->m_response) {
        app->showInfoAlert(n->m_response->textField("text"), app->translate("common-string.server"));
    }
    trackFailure(n);
}

void CNotificationSinkBase::showNotificationText(Ntf n)
{
    if (!n->m_response)
        return;
    m_pendingError = n->m_response->textField("text");
    IAppManagerLink* app = IAppManagerLink::instance();
    const std::string caption = app ? app->translate("common-string.server") : "common-string.server";
    VEX_LOG_ERROR(logger(), caption.c_str() << ": " << m_pendingError.c_str());
    if (isOneOf(typeOf(n->m_request),
                {mtSitDown, mtGetTableState, mtPlayerCommand, mtGetClubTablesList, mtGetClubTournamentsList}))
        return;
    QTimer::singleShot(0, this, &CNotificationSinkBase::showErrorMessage);
}

void CNotificationSinkBase::showErrorMessage()
{
    IAppManagerLink* app = IAppManagerLink::instance();
    if (m_pendingError.empty() || !app)
        return;
    if (m_pendingError == app->translate("error-message.request-timeout-expired"))
        return; // time-outs are logged, never shown
    if (suppressErrorMessage(false))
        return;
    app->showErrorAlertMessage(m_pendingError, app->translate("common-string.server"));
}

} // namespace Poker::cc
