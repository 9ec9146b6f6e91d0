#pragma once

#include "clientcore/services/options/IPlayerOptionRequests.h"

#include <cstdint>
#include <vector>

namespace Poker::cc {

class CSessionDurationManager;

// The configuration switches the player options follow.
struct PlayerOptionsSwitches {
    bool useChatMessagePopups = false;
    bool useChangeCashButtons = false;
    bool useTableFundsToBbConversion = false;
    bool savePlayerChatColorOnServer = false;
    bool useResponsibleGaming = false;
};

// What the persistent player options need from the data model and the application: the request
// senders, the login state, the notification queue. The application core implements it over the
// data model; tests over a recorder. GUI thread.
class IPlayerOptionsHost : public IPlayerOptionRequests {
public:
    // The data model's authorized flag.
    virtual bool isLoggedIn() const = 0;
    // The logged-in player's id, 0 when nobody is logged in.
    virtual std::uint64_t loggedInPlayerId() const = 0;
    // True while the lobby session is established (connected and configured).
    virtual bool isLobbySessionEstablished() const = 0;
    // The flags of the logged-in player's level (bit 1: may change the chat colour).
    virtual std::uint32_t playerLevelFlags() const = 0;
    // Responsible gaming offered to this player by the server.
    virtual bool isResponsibleGamingAvailable() const = 0;
    virtual const PlayerOptionsSwitches& switches() const = 0;
    // Queues a notification of the type alone (objectId 0 for none) for the GUI receivers.
    virtual void pushNotification(int type, std::uint64_t objectId) = 0;
    // Every key of the option requests still waiting for their answer.
    virtual std::vector<vex::base::CStringUtf8> pendingOptionKeys() const = 0;
    // The session-duration limits, null when the application runs without them.
    virtual CSessionDurationManager* sessionDurationManager() = 0;
};

} // namespace Poker::cc
