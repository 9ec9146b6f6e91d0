#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"
#include "clientcore/app/CoreNotificationRoutes.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CVHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Poker::cc {
namespace {

using namespace Poker::cdm;

TEST(CoreRouting, NotificationTypeToReaction)
{
    struct Case {
        int notification;
        int message; // request type of a response, message type of a received message
        bool own;
        CoreRoute route;
    };
    const Case cases[] = {
        {ntLanguageChanged, 0, false, CoreRoute::LanguageChanged},
        {ntClientConfigured, 0, false, CoreRoute::ClientConfigured},
        {ntLoginStateChanged, 0, false, CoreRoute::LoginStateChanged},
        {ntAccountChanged, 0, false, CoreRoute::AccountChanged},
        {ntUpdateRequired, 0, false, CoreRoute::UpdateRequired},
        {ntDisconnectedOnBadCertificate, 0, false, CoreRoute::BadCertificate},
        {85, 0, false, CoreRoute::AddressResolver},
        {86, 0, false, CoreRoute::CurrencyListChanged},
        // Options (385, 387) and limits (413) answers only when this manager asked.
        {ntResponse, 385, true, CoreRoute::PlayerOptionsAnswer},
        {ntResponse, 387, true, CoreRoute::PlayerOptionsAnswer},
        {ntResponse, 413, true, CoreRoute::PlayerLimitsAnswer},
        {ntResponse, 385, false, CoreRoute::None},
        {ntResponse, 413, false, CoreRoute::None},
        // Any other answer goes to the general reaction, whoever asked.
        {ntResponse, 4, false, CoreRoute::Response},
        {ntResponse, 412, true, CoreRoute::Response},
        {ntMessageReceived, 32, false, CoreRoute::NotifyFromServer},
        {ntMessageReceived, 89, false, CoreRoute::ServerDown},
        {ntMessageReceived, 7, false, CoreRoute::ConfigureClient},
        {ntMessageReceived, 384, false, CoreRoute::SpinPrizePools},
        {ntMessageReceived, 484, false, CoreRoute::TfaDetails},
        {ntMessageReceived, 767, false, CoreRoute::UpdateLoginToken},
        {ntMessageReceived, 365, false, CoreRoute::TournamentRegistrations},
        {ntMessageReceived, 843, false, CoreRoute::NotifyAboutReconnect},
        {ntMessageReceived, 829, false, CoreRoute::None},
        {ntConnected, 0, false, CoreRoute::None},
        {ntTableChanged, 0, false, CoreRoute::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coreRouteFor(c.notification, c.message, c.own), c.route)
            << c.notification << "/" << c.message << " own " << c.own << " -> " << coreRouteName(coreRouteFor(c.notification, c.message, c.own));
}

// An answer notification: the response (Result 1 or LoginResult 829) with its code to a request.
std::unique_ptr<cdm::CNotification> answer(int responseType, int code, int requestType, const char* tag)
{
    CMessageFactory& factory = CMessageFactory::instance();
    auto n = std::make_unique<cdm::CNotification>(ntResponse);
    n->setTag(tag);
    n->m_message = factory.createInstance(responseType);
    n->m_message->fieldHolder<CVHolder<int>>("resultCode")->set(code);
    n->m_requestMessage = factory.createInstance(requestType);
    return n;
}

TEST(CoreRouting, LoginFailureClassification)
{
    struct Case {
        int response;
        int code;
        int request;
        const char* tag;
        bool phonePrefix;
        LoginFailure expected;
    };
    constexpr int kLogin = 4, kOther = 20, kResult = 1, kLoginResult = 829;
    const Case cases[] = {
        {kLoginResult, 7, kLogin, "lobby", false, LoginFailure::ActivationRequired},
        {kResult, 10, kOther, "lobby", false, LoginFailure::TfaRequired},
        {kLoginResult, 14, kLogin, "lobby", true, LoginFailure::PasswordResetRequired},
        {kLoginResult, 15, kLogin, "lobby", false, LoginFailure::PasswordValidityExpired},
        {kLoginResult, 16, kLogin, "lobby", false, LoginFailure::RegistrationRequired},
        // The specific cases hold only for the lobby.
        {kLoginResult, 7, kLogin, "game", false, LoginFailure::None},
        // 3 and 11 are the core's only with a phone prefix, whatever the request.
        {kLoginResult, 3, kLogin, "lobby", false, LoginFailure::None},
        {kLoginResult, 3, kLogin, "lobby", true, LoginFailure::Failed},
        {kResult, 11, kOther, "game", true, LoginFailure::Failed},
        // 26 (saved token refused) always; 1 only as the answer to a Login.
        {kLoginResult, 26, kLogin, "", false, LoginFailure::Failed},
        {kResult, 1, kLogin, "lobby", false, LoginFailure::Failed},
        {kResult, 1, kOther, "lobby", false, LoginFailure::None},
        {kResult, 0, kLogin, "lobby", true, LoginFailure::None},
    };
    for (const Case& c : cases) {
        const auto n = answer(c.response, c.code, c.request, c.tag);
        EXPECT_EQ(classifyLoginFailure(*n, c.phonePrefix), c.expected)
            << c.response << " code " << c.code << " to " << c.request << " tag " << c.tag;
    }
    // Not an answer at all: a received LoginResult.
    auto received = answer(kLoginResult, 26, kLogin, "lobby");
    auto asReceived = std::make_unique<cdm::CNotification>(ntMessageReceived);
    asReceived->m_message = received->m_message;
    EXPECT_EQ(classifyLoginFailure(*asReceived, true), LoginFailure::None);
}

} // namespace
} // namespace Poker::cc
