#pragma once

#include "protocol/messages/MessageRow.h"

#include <span>

namespace Poker::catalogue {

// The families of message types, each in its own unit, in registration order.
std::span<const MessageRow> sessionAndTableMessages();
std::span<const MessageRow> registrationAndCashMessages();
std::span<const MessageRow> accountAndAdministrationMessages();
std::span<const MessageRow> lobbyAndTournamentMessages();
std::span<const MessageRow> handshakeAndConfigurationMessages();
std::span<const MessageRow> externalMoneyAndAuthenticationMessages();
std::span<const MessageRow> tournamentStateAndHistoryMessages();
std::span<const MessageRow> playerCommandAndSeatMessages();
std::span<const MessageRow> webCallbackAndLookupMessages();
std::span<const MessageRow> moneyAndAccountCallbackMessages();
std::span<const MessageRow> discoveryListsAndChatMessages();
std::span<const MessageRow> grantTicketAndSpinMessages();
std::span<const MessageRow> userDetailsAndLimitsMessages();
std::span<const MessageRow> cacheCurrencyAndTranslationMessages();
std::span<const MessageRow> bountyAndTwoFactorMessages();
std::span<const MessageRow> clubAndMembershipMessages();
std::span<const MessageRow> clubParticipationAndHistoryMessages();
std::span<const MessageRow> clubCallbackAndLoginResultMessages();
std::span<const MessageRow> clubUnionAndOtherGamesMessages();
std::span<const MessageRow> batchFeatureAndSpectatorMessages();
std::span<const MessageRow> lifecycleAndFrontEndMessages();
std::span<const MessageRow> myGamesAndCasinoRoundMessages();
std::span<const MessageRow> notificationAndTemplateMessages();
std::span<const MessageRow> massSitDownAndClubChipsMessages();
std::span<const MessageRow> shareRulesAndCasinoGamesMessages();
std::span<const MessageRow> termsCacheAndBaccaratMessages();

// Every family in registration order.
struct Family {
    const char* name;
    std::span<const MessageRow> (*types)();
};
inline constexpr Family kFamilies[] = {
    {"SessionAndTable", &sessionAndTableMessages},
    {"RegistrationAndCash", &registrationAndCashMessages},
    {"AccountAndAdministration", &accountAndAdministrationMessages},
    {"LobbyAndTournament", &lobbyAndTournamentMessages},
    {"HandshakeAndConfiguration", &handshakeAndConfigurationMessages},
    {"ExternalMoneyAndAuthentication", &externalMoneyAndAuthenticationMessages},
    {"TournamentStateAndHistory", &tournamentStateAndHistoryMessages},
    {"PlayerCommandAndSeat", &playerCommandAndSeatMessages},
    {"WebCallbackAndLookup", &webCallbackAndLookupMessages},
    {"MoneyAndAccountCallback", &moneyAndAccountCallbackMessages},
    {"DiscoveryListsAndChat", &discoveryListsAndChatMessages},
    {"GrantTicketAndSpin", &grantTicketAndSpinMessages},
    {"UserDetailsAndLimits", &userDetailsAndLimitsMessages},
    {"CacheCurrencyAndTranslation", &cacheCurrencyAndTranslationMessages},
    {"BountyAndTwoFactor", &bountyAndTwoFactorMessages},
    {"ClubAndMembership", &clubAndMembershipMessages},
    {"ClubParticipationAndHistory", &clubParticipationAndHistoryMessages},
    {"ClubCallbackAndLoginResult", &clubCallbackAndLoginResultMessages},
    {"ClubUnionAndOtherGames", &clubUnionAndOtherGamesMessages},
    {"BatchFeatureAndSpectator", &batchFeatureAndSpectatorMessages},
    {"LifecycleAndFrontEnd", &lifecycleAndFrontEndMessages},
    {"MyGamesAndCasinoRound", &myGamesAndCasinoRoundMessages},
    {"NotificationAndTemplate", &notificationAndTemplateMessages},
    {"MassSitDownAndClubChips", &massSitDownAndClubChipsMessages},
    {"ShareRulesAndCasinoGames", &shareRulesAndCasinoGamesMessages},
    {"TermsCacheAndBaccarat", &termsCacheAndBaccaratMessages},
};

} // namespace Poker::catalogue
