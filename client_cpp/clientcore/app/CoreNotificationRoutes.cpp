#include "clientcore/app/CoreNotificationRoutes.h"

#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"

#include <array>

namespace Poker::cc {

namespace {

using namespace Poker::cdm;

constexpr int kResult = 1;
constexpr int kLogin = 4;
constexpr int kLoginResult = 829;

constexpr CoreRouteRow kRoutes[] = {
    {ntLanguageChanged, 0, false, CoreRoute::LanguageChanged},
    {ntClientConfigured, 0, false, CoreRoute::ClientConfigured},
    // Option, limit and exchange-rate answers belong to whoever asked for them.
    {ntResponse, 385, true, CoreRoute::PlayerOptionsAnswer},
    {ntResponse, 387, true, CoreRoute::PlayerOptionsAnswer},
    {ntResponse, 413, true, CoreRoute::PlayerLimitsAnswer},
    {ntResponse, 385, false, CoreRoute::None},
    {ntResponse, 387, false, CoreRoute::None},
    {ntResponse, 413, false, CoreRoute::None},
    {ntResponse, 0, false, CoreRoute::Response},
    {ntLoginStateChanged, 0, false, CoreRoute::LoginStateChanged},
    {ntAccountChanged, 0, false, CoreRoute::AccountChanged},
    {ntUpdateRequired, 0, false, CoreRoute::UpdateRequired},
    {ntDisconnectedOnBadCertificate, 0, false, CoreRoute::BadCertificate},
    {ntSessionAuthAvailable, 0, false, CoreRoute::AddressResolver},
    {ntCurrencyListChanged, 0, false, CoreRoute::CurrencyListChanged},
    {ntMessageReceived, 32, false, CoreRoute::NotifyFromServer},
    {ntMessageReceived, 89, false, CoreRoute::ServerDown},
    {ntMessageReceived, 7, false, CoreRoute::ConfigureClient},
    {ntMessageReceived, 384, false, CoreRoute::SpinPrizePools},
    {ntMessageReceived, 484, false, CoreRoute::TfaDetails},
    {ntMessageReceived, 767, false, CoreRoute::UpdateLoginToken},
    {ntMessageReceived, 365, false, CoreRoute::TournamentRegistrations},
    {ntMessageReceived, 843, false, CoreRoute::NotifyAboutReconnect},
};

constexpr std::array<const char*, static_cast<std::size_t>(CoreRoute::Count)> kRouteNames{
    "none",           "languageChanged", "clientConfigured", "playerOptionsAnswer", "playerLimitsAnswer",
    "response",       "loginStateChanged", "accountChanged", "updateRequired",     "badCertificate",
    "addressResolver", "currencyListChanged", "notifyFromServer", "serverDown",     "configureClient",
    "spinPrizePools", "tfaDetails",      "updateLoginToken", "tournamentRegistrations", "notifyAboutReconnect",
};

struct SpecificFailure {
    int code;
    LoginFailure failure;
};
constexpr SpecificFailure kSpecificFailures[] = {
    {7, LoginFailure::ActivationRequired},      {10, LoginFailure::TfaRequired},
    {14, LoginFailure::PasswordResetRequired},  {15, LoginFailure::PasswordValidityExpired},
    {16, LoginFailure::RegistrationRequired},
};

bool isAnswer(const cdm::CNotification& n)
{
    return n.type() == ntResponse && n.m_message
           && (n.m_message->typeId() == kResult || n.m_message->typeId() == kLoginResult);
}

} // namespace

std::span<const CoreRouteRow> coreRoutes()
{
    return kRoutes;
}

CoreRoute coreRouteFor(int notificationType, int messageType, bool ownRequester)
{
    for (const CoreRouteRow& row : kRoutes) {
        if (row.notificationType != notificationType || (row.messageType != 0 && row.messageType != messageType))
            continue;
        if (row.ownRequesterOnly && !ownRequester)
            continue;
        return row.route;
    }
    return CoreRoute::None;
}

int routedMessageType(const cdm::CNotification& n)
{
    if (n.type() == ntResponse)
        return n.m_requestMessage ? n.m_requestMessage->typeId() : 0;
    return n.m_message ? n.m_message->typeId() : 0;
}

const char* coreRouteName(CoreRoute route)
{
    const auto index = static_cast<std::size_t>(route);
    return index < kRouteNames.size() ? kRouteNames[index] : "?";
}

int answerResultCode(const cdm::CNotification& n)
{
    return isAnswer(n) ? field::int32(*n.m_message, "resultCode") : 0;
}

LoginFailure classifyLoginFailure(const cdm::CNotification& n, bool phonePrefixConfigured)
{
    if (!isAnswer(n))
        return LoginFailure::None;
    const int code = answerResultCode(n);
    if (n.tag() == "lobby") {
        for (const SpecificFailure& specific : kSpecificFailures) {
            if (specific.code == code)
                return specific.failure;
        }
    }
    if (phonePrefixConfigured && (code == 3 || code == 11))
        return LoginFailure::Failed;
    const bool toLogin = n.m_requestMessage && n.m_requestMessage->typeId() == kLogin;
    return code == 26 || (code == 1 && toLogin) ? LoginFailure::Failed : LoginFailure::None;
}

} // namespace Poker::cc
