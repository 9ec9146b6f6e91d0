#pragma once

#include <cstdint>
#include <span>

namespace Poker::cdm {
class CNotification;
}

namespace Poker::cc {

// The reactions of the core manager to data-model notifications.
enum class CoreRoute : std::uint8_t {
    None,
    LanguageChanged,
    ClientConfigured,
    PlayerOptionsAnswer,
    PlayerLimitsAnswer,
    Response,
    LoginStateChanged,
    AccountChanged,
    UpdateRequired,
    BadCertificate,
    AddressResolver,
    CurrencyListChanged,
    NotifyFromServer,
    ServerDown,
    ConfigureClient,
    SpinPrizePools,
    TfaDetails,
    UpdateLoginToken,
    TournamentRegistrations,
    NotifyAboutReconnect,
    Count
};

// One row of the routing table. The rows are tested in order and the first match wins.
struct CoreRouteRow {
    int notificationType;
    int messageType;          // the request's type (responses) or the message's (received); 0 any
    bool ownRequesterOnly;    // a response counts only when this manager asked
    CoreRoute route;
};

std::span<const CoreRouteRow> coreRoutes();
// The route of a notification of the type about a message of that type (0 none).
CoreRoute coreRouteFor(int notificationType, int messageType, bool ownRequester);
// The message type the routing looks at: the request of a response, else the message.
int routedMessageType(const cdm::CNotification& notification);
const char* coreRouteName(CoreRoute route);

// What a refused login answer asks of the client, as the core sees it.
enum class LoginFailure : std::uint8_t {
    None,
    Failed,
    ActivationRequired,
    TfaRequired,
    PasswordResetRequired,
    PasswordValidityExpired,
    RegistrationRequired,
};

// The classification of an answer (Result or LoginResult of a response notification): the
// specific cases first (codes 7, 10, 14, 15, 16 from the lobby), then a failed login: codes 3 and
// 11 when a phone prefix is configured, 26 (the saved token is no longer valid), and 1 to a Login.
LoginFailure classifyLoginFailure(const cdm::CNotification& notification, bool phonePrefixConfigured);
// The answer's "resultCode" (0 when the notification carries no Result or LoginResult).
int answerResultCode(const cdm::CNotification& notification);

} // namespace Poker::cc
