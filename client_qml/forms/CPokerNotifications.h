#pragma once

#include "clientcore/services/notifications/CNotificationSinkBase.h"
#include "forms/IFormModelContext.h"

namespace Poker::models {

// Makes its owner a receiver of queued data-model notifications (through a private sink) and
// answers the three questions every screen asks. The receiver's own predicates are not consulted
// (category mask 0): the sink classifies failures itself.
class CPokerNotifications : public Poker::cc::IQueuedNotificationSink {
public:
    CPokerNotifications();
    ~CPokerNotifications() override;
    CPokerNotifications(const CPokerNotifications&) = delete;
    CPokerNotifications& operator=(const CPokerNotifications&) = delete;

    bool isLobbyConnected() const { return m_lobbyConnected; }
    // Connected and logged in.
    bool isAuthorized() const;
    // Connected, not logged in, and no automatic login to expect: the user must be asked.
    bool isNotAuthorized() const;
    // A notification of the type still waits for this receiver in the pump.
    bool hasPendingNotification(int type);

    void handleNotification(Ntf) override {}
    std::uint32_t handledCategories() override { return 0; }

protected:
    IFormModelContext& m_context;
    Poker::cc::CNotificationSinkBase m_sink;
    bool m_lobbyConnected;
};

} // namespace Poker::models
