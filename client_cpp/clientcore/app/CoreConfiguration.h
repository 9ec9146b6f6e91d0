#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/app/CConnectionConfig.h"

#include <cstdint>

namespace Poker::cc {

// The switches and texts of the application's configuration that the core manager reads. The
// configuration object lives above this layer; the start-up copies these values in before
// `startApp` (tools and tests set what they need).
struct CoreConfiguration {
    bool useServersPing = true;
    std::int32_t serversPingIntervalSecs = 0;
    std::int32_t maxTableDialogsNumber = 2147483647;
    bool postIpResolverRequest = false;
    bool disableLocalHandsHistory = false;
    bool saveHandsHistoryByDefault = false;
    vex::base::CStringUtf8 phoneNumberLogonPrefix;
    bool useRememberMeInsteadRememberPassword = false;
    bool dontSaveLoginToken = false;
    bool useResponsibleGaming = false;
    // Analytics exceptions and the user tracking's failure events.
    bool useGoogleAnalytics = false;
    bool useWebengage = false;
    // The user tracking service's events and user-update endpoints and its key; events go over
    // https only (or to this machine), and nothing is sent while they are empty.
    vex::base::CStringUtf8 trackingEventsUrl;
    vex::base::CStringUtf8 trackingUsersUrl;
    vex::base::CStringUtf8 trackingAuthKey;
    // The geo-location processor: the login check and the position reports.
    bool useGeoLocationCheckForLogin = false;
    bool useGeoLocationReporting = false;
    // Seconds between two position reports; 0 reports every position.
    std::int32_t geoLocationReportingIntervalSeconds = 0;
    // The lobby endpoints' settings and the countries whose players use the web view's proxy
    // (the analytics switches above are copied in when the connection manager is made).
    CConnectionConfig connection;
    // Scheme and host of the country-by-IP service (https only), asked when `connection` names
    // countries for the web view's proxy.
    vex::base::CStringUtf8 ipLocationServiceUrl;
    // Which player options exist in this product (see CPersistentGameOptions).
    bool useChatMessagePopups = false;
    bool useChangeCashButtons = false;
    bool useTableFundsToBbConversion = false;
    bool savePlayerChatColorOnServer = false;
    std::int32_t mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes = 0;
    std::int32_t shortTournamentPlayersRequestSize = 0;
    vex::base::CStringUtf8 clientSkinKey;
    vex::base::CStringUtf8 bonusCode;
    vex::base::CStringUtf8 webApiClientId;
    // The installer's download host; the address is always https with the fixed path.
    vex::base::CStringUtf8 downloadHost = "download.velmora.example";
    vex::base::CStringUtf8 applicationName = "Velmora";
    vex::base::CStringUtf8 clientVersion;
};

} // namespace Poker::cc
