#pragma once

#include "clientcore/services/notifications/IQueuedNotificationSink.h"

#include <QObject>
#include <QPointer>

#include <string>

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

class CNotificationPumpBase;

// The sink a receiver owns: registered with the pump, woken once per notification on the GUI
// thread. It counts the receiver's requests in flight (busy cursor), classifies failed answers with
// predicates the receiver may replace category by category, runs the matching handler (the
// receiver's or its own), runs the session hooks, and finally hands every notification to the
// receiver's `handleNotification`.
class CNotificationSinkBase : public QObject, public IQueuedNotificationSink {
    Q_OBJECT
public:
    // Category mask bits of the two routing switches.
    static constexpr std::uint32_t kRequestsInProgressBit = 0x400;
    static constexpr std::uint32_t kShowTextBit = 0x800;

    // One classification step: predicate with its ask bit, handler with its handler bit.
    struct Step {
        bool (IQueuedNotificationSink::*predicate)(Ntf);
        std::uint32_t askBit;
        void (IQueuedNotificationSink::*handler)(Ntf);
        std::uint32_t handlerBit;
        bool beforeLoginFailureHook;
    };
    static const Step kSteps[11];

    CNotificationSinkBase(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump, bool trackBusy);
    ~CNotificationSinkBase() override;

    void subscribe(IQueuedNotificationSink* receiver);
    void unsubscribe();
    bool isSubscribed() const noexcept { return m_subscribed; }
    int busyCount() const noexcept { return m_busyCount; }
    const std::string& pendingError() const noexcept { return m_pendingError; }

    // Session-close switches.
    bool m_closeOnLoginLoss = false;
    bool m_closeOnLobbyLoss = false;

    static bool isLiveSink(const IQueuedNotificationSink* sink);

    // IQueuedNotificationSink: the sink's own forms.
    void handleNotification(Ntf n) override;
    std::uint32_t handledCategories() override { return 0xffffffffu; }
    bool isRequestFailed(Ntf n) override;
    bool isRequestFailedPermissionDenied(Ntf n) override;
    bool isLoginFailed(Ntf n) override;
    bool isLoginFailedActivationRequired(Ntf n) override { return isLoginResultCode(n, 7); }
    bool isLoginFailedTfaRequired(Ntf n) override { return isLoginResultCode(n, 10); }
    bool isLoginFailedPasswordResetRequired(Ntf n) override { return isLoginResultCode(n, 14); }
    bool isLoginFailedPasswordValidityExpired(Ntf n) override { return isLoginResultCode(n, 15); }
    bool isLoginFailedRegistrationRequired(Ntf n) override { return isLoginResultCode(n, 16); }
    bool isLoginFailedLoginNotFound(Ntf n) override { return isLoginResultCode(n, 24); }
    bool isAuthorizationRequired(Ntf n) override;
    bool isRequestPending(Ntf n) override;
    void onRequestFailed(Ntf n) override;
    void onRequestFailedPermissionDenied(Ntf n) override { CNotificationSinkBase::onRequestFailed(n); }
    void onLoginFailed(Ntf n) override { textTarget()->showNotificationText(n); }
    void onLoginFailedLoginNotFound(Ntf n) override { textTarget()->showNotificationText(n); }
    void onAuthorizationRequired(Ntf n) override { textTarget()->showNotificationText(n); }
    void onRequestPending(Ntf n) override;
    void showNotificationText(Ntf n) override;

    // Notifications handled per wake-up before the sink yields to the event loop.
    static constexpr int kMaxPerWakeUp = 64;

public slots:
    void handleCdmNotification();
    void showErrorMessage();

protected:
    // True when the receiver's QObject must still be alive for the final forwarding.
    virtual bool receiverGuard(QPointer<QObject>& /*guard*/) { return false; }
    // True refuses the pending error dialog.
    virtual bool suppressErrorMessage(bool suppress) { return suppress; }

private:
    bool handleOneNotification();
    bool receiverLive() const;
    IQueuedNotificationSink* textTarget();
    bool isOwnRequest(Ntf n) const;
    bool isLoginResultCode(Ntf n, int code);
    void trackRequests(Ntf n);
    void classify(Ntf n);
    void runSessionHooks(Ntf n);
    void trackFailure(Ntf n);

    cdm::CClientDataModel* m_dataModel;
    CNotificationPumpBase* m_pump;
    IQueuedNotificationSink* m_receiver = nullptr;
    bool m_subscribed = false;
    bool m_trackBusy;
    int m_busyCount = 0;
    std::string m_pendingError;
};

} // namespace Poker::cc
