#include "clientcore/services/notifications/CNotificationSinkBase.h"

#include "base/logging/CLogger.h"
#include "base/system/exceptionText.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/engine/TableRequestTypes.h"
#include "cdm/notifications/CNotification.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"
#include "clientcore/services/notifications/IAppManagerLink.h"

#include <QTimer>

#include <unordered_set>

namespace Poker::cc {

namespace {

VEX_LOG_CATEGORY(logger, "CC.NotificationSinkBase")

using namespace cdm; // notification type numbers
using Sink = IQueuedNotificationSink;

// Message types the predicates look at besides the data model's own request and result types.
enum MessageType : int {
    mtSubscribeTournament = 184,
    mtGetClubTablesList = 508,
    mtGetClubTournamentsList = 560,
    mtLoginResult = 829,
};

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

int typeOf(const std::shared_ptr<CMessage>& message) { return message ? message->typeId() : 0; }

int resultCodeOf(Sink::Ntf n) { return field::int32(*n->m_message, "resultCode"); }

std::string responseText(Sink::Ntf n) { return field::text(*n->m_message, "text").toStdString(); }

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

CNotificationSinkBase::CNotificationSinkBase(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump, bool trackBusy)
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
    const bool anyPending = m_dataModel && m_dataModel->hasPendingRequests();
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
            // Reported once until the next login clears the mark (the GUI thread alone sets it).
            if (m_dataModel->session().authorizationRequiredShown())
                return;
            m_dataModel->session().setAuthorizationRequiredShown(true);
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
    const bool authorized = m_dataModel->session().isLoggedIn();
    auto dataReady = [this] {
        if (receiverLive() && m_receiver->isSessionHookEnabled())
            m_receiver->onSessionDataReady();
    };
    switch (n->type()) {
    case ntLoginStateChanged:
        if (authorized) {
            if (!m_dataModel->account().registerInfo().nickName.empty())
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
    if (n->type() != ntResponse || !n->m_message || !n->m_requester)
        return false;
    return (n->m_requester == static_cast<const Sink*>(this) && isLiveSink(this))
           || (n->m_requester == m_receiver && receiverLive());
}

bool CNotificationSinkBase::isRequestFailed(Ntf n)
{
    if (!isOwnRequest(n) || n->m_message->typeId() != kResult)
        return false;
    const int code = resultCodeOf(n);
    if (code != 1 && code != 6)
        return false;
    if (isOneOf(typeOf(n->m_requestMessage),
                {rtUnreserveSeat, rtTableSitDownBuyInRange, rtSubscribeTable, mtSubscribeTournament}))
        return false;
    // A table closed meanwhile explains the failure; it is not reported.
    const CMessage* request = n->m_requestMessage.get();
    if (request && request->type().hasField("tableId") && m_dataModel
        && m_dataModel->tables().isTableClosed(field::id(*request, "tableId")))
        return false;
    return true;
}

bool CNotificationSinkBase::isRequestFailedPermissionDenied(Ntf n)
{
    return isOwnRequest(n) && n->m_message->typeId() == kResult && resultCodeOf(n) == 34
           && typeOf(n->m_requestMessage) != rtUnreserveSeat;
}

bool CNotificationSinkBase::isLoginFailed(Ntf n)
{
    if (!isOwnRequest(n) || !isOneOf(n->m_message->typeId(), {kResult, mtLoginResult}))
        return false;
    const int code = resultCodeOf(n);
    const bool failed = code == 3 || code == 11 || (code == 1 && typeOf(n->m_requestMessage) == kLogin);
    // With a phone prefix configured a refused login is retried with it, not reported.
    IAppManagerLink* app = IAppManagerLink::instance();
    return failed && (!app || app->phoneNumberLogonPrefix().empty()) && n->tag() == "lobby";
}

bool CNotificationSinkBase::isLoginResultCode(Ntf n, int code)
{
    return isOwnRequest(n) && isOneOf(n->m_message->typeId(), {kResult, mtLoginResult}) && resultCodeOf(n) == code
           && n->tag() == "lobby";
}

bool CNotificationSinkBase::isAuthorizationRequired(Ntf n)
{
    return isOwnRequest(n) && n->m_message->typeId() == kResult && resultCodeOf(n) == 4 && n->tag() == "lobby";
}

bool CNotificationSinkBase::isRequestPending(Ntf n)
{
    return isOwnRequest(n) && n->m_message->typeId() == kResult && resultCodeOf(n) == 8;
}

void CNotificationSinkBase::trackFailure(Ntf n)
{
    // The application manager reports only what its analytics switches allow.
    IAppManagerLink* app = IAppManagerLink::instance();
    if (!app || !n->m_message)
        return;
    const std::string text = responseText(n);
    app->trackException(text, false);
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
    } else if (IAppManagerLink* app = IAppManagerLink::instance(); app && n->m_message) {
        app->showInfoAlert(responseText(n), app->localizedText("common-string.server"));
    }
    trackFailure(n);
}

void CNotificationSinkBase::showNotificationText(Ntf n)
{
    if (!n->m_message)
        return;
    m_pendingError = responseText(n);
    IAppManagerLink* app = IAppManagerLink::instance();
    const std::string caption = app ? app->localizedText("common-string.server") : "common-string.server";
    VEX_LOG_ERROR(logger(), caption.c_str() << ": " << m_pendingError.c_str());
    if (isOneOf(typeOf(n->m_requestMessage),
                {rtSitDown, rtGetTableState, rtPlayerCommand, mtGetClubTablesList, mtGetClubTournamentsList}))
        return;
    QTimer::singleShot(0, this, &CNotificationSinkBase::showErrorMessage);
}

void CNotificationSinkBase::showErrorMessage()
{
    IAppManagerLink* app = IAppManagerLink::instance();
    if (m_pendingError.empty() || !app)
        return;
    if (m_pendingError == app->localizedText("error-message.request-timeout-expired"))
        return; // time-outs are logged, never shown
    if (suppressErrorMessage(false))
        return;
    app->showErrorAlertMessage(m_pendingError, app->localizedText("common-string.server"));
}

} // namespace Poker::cc
