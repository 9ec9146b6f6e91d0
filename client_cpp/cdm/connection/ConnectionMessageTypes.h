#pragma once

namespace Poker {
class CMessageFactory;
}

namespace Poker::cdm {

// Message types the connection layer itself makes or reads.
enum ConnectionMessageType : int {
    kResult = 1,
    kConnectionClosed = 2,
    kConnectionOpened = 3,
    kLogin = 4,
    kLogout = 5,
    kClientVersion = 6,
    kSitDown = 11,
    kTournamentConfirm = 21,
    kRegisterInTournament = 45,
    kServerConnect = 68,
    kPlayerCommand = 161,
    kTournamentPlayerCommand = 183,
    kClientPing = 277,
    kServerVersion = 669,
};

// Registers, in a factory that lacks them, the types above that the connection, the server
// handle and the dispatcher create or read: Result, ConnectionClosed, ConnectionOpened,
// Login, Logout, ClientVersion, ServerConnect, ClientPing and ServerVersion. A type the
// factory already holds (from the protocol's catalogue) is left as it is. Call it at
// start-up, before messages are made on other threads.
void registerConnectionMessageTypes(CMessageFactory& factory);

} // namespace Poker::cdm
