#pragma once

#include "appmanager/AppFlowTypes.h"

namespace Poker::cdm {
class CNotification;
}

namespace Poker::cc {

class CTableOpeningFlow;
class IAppFlowHost;
class IFormsManager;

// From a seat request to a playing seat: the play-now answer opens or raises the tables the server
// picked and records the seats to take; the sat-down reaction sends the player's standing
// auto-action choices for the table and tells QML. GUI thread only.
class CSeatingFlow {
public:
    CSeatingFlow(IAppFlowHost& host, IFormsManager& forms, CTableOpeningFlow& opening)
        : m_host(host), m_forms(forms), m_opening(opening)
    {
    }

    void onPlayNowAnswer(const PlayNowAnswer& answer);
    void onSatDown(const cdm::CNotification& notification);

    // The value of the first ";"-separated part of the strategy that starts with the prefix.
    static QString strategyPart(const QString& strategy, const QString& prefix, bool* found = nullptr);

private:
    void explainRefusal(const PlayNowAnswer& answer);
    void handleAcceptedSeats(const PlayNowAnswer& answer);
    void requestListsForGameTypes(const QString& strategy);

    IAppFlowHost& m_host;
    IFormsManager& m_forms;
    CTableOpeningFlow& m_opening;
};

} // namespace Poker::cc
