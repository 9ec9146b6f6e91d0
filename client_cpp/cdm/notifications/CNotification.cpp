#include "cdm/notifications/CNotification.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace Poker::cdm {

using vex::base::CStringUtf8;

namespace {

struct TypeName {
    int type;
    const char* name;
};

// In type order, for a binary search.
constexpr TypeName kTypeNames[] = {
    {1, "ntConnecting"},
    {2, "ntConnected"},
    {3, "ntDisconnected"},
    {4, "ntLanguageChanged"},
    {6, "ntClientConfigured"},
    {9, "ntMessageReceived"},
    {10, "ntResponse"},
    {11, "ntRequestStarted"},
    {12, "ntRequestFinished"},
    {13, "ntRulesConfigReceived"},
    {14, "ntLobbyStateChanged"},
    {15, "ntLoginStateChanged"},
    {16, "ntAccountChanged"},
    {17, "ntAuthStateChanged"},
    {18, "ntBalancesChanged"},
    {19, "ntTableChanged"},
    {20, "ntTableLeft"},
    {21, "ntGoToTable"},
    {22, "ntTablesListChanged"},
    {23, "ntSeatReserved"},
    {24, "ntSeatReservationConfirmed"},
    {25, "ntGameState"},
    {26, "ntGameFullRefresh"},
    {27, "ntNewRound"},
    {28, "ntGameActionsChanged"},
    {29, "ntSeatChanged"},
    {30, "ntTableStateWaitStart"},
    {31, "ntTableStateDeal"},
    {32, "ntTableStateShowdown"},
    {33, "ntTableStateShowResults"},
    {34, "ntTournamentChanged"},
    {35, "ntTournamentInvite"},
    {36, "ntTournamentsListChanged"},
    {37, "ntGrantTicketSatellites"},
    {38, "ntGrantTicketTournaments"},
    {39, "ntTournamentSitDown"},
    {40, "ntTournamentState"},
    {41, "ntTournamentStateChanged"},
    {42, "ntPlayerInTournamentStatus"},
    {44, "ntRebuySucceeded"},
    {45, "ntRebuyFailed"},
    {46, "ntTournamentPlayerCommandSucceeded"},
    {47, "ntTournamentPlayerCommandFailed"},
    {50, "ntUpdateRequired"},
    {51, "ntDisconnectedOnBadCertificate"},
    {52, "ntPlayerTables"},
    {53, "ntSatDown"},
    {54, "ntJackpotAwarded"},
    {55, "ntTournamentPlayersChanged"},
    {56, "ntTournamentPrizeDistribution"},
    {57, "ntTournamentShootoutRoundsChanged"},
    {58, "ntMysteryBountyStat"},
    {59, "ntRebuyNotAvailable"},
    {60, "ntAvatarRequested"},
    {61, "ntAvatarDownloaded"},
    {62, "ntAvatarDownloadFailed"},
    {63, "ntDefaultAvatarChanged"},
    {64, "ntTournamentRegistrationChanged"},
    {65, "ntPlayerOptionsChanged"},
    {67, "ntTablesFiltersChanged"},
    {68, "ntTournamentsFiltersChanged"},
    {70, "ntReportFiltersChanged"},
    {71, "ntTableFormOpened"},
    {72, "ntTableFormClosed"},
    {76, "ntPlayersAwaitingRebuy"},
    {77, "ntInternalPushNotification"},
    {78, "ntTournamentCustomText"},
    {79, "ntCustomTextMessage"},
    {81, "ntDisplayFlagOnAvatarChanged"},
    {83, "ntAutoRebuyOptionsChanged"},
    {85, "ntSessionAuthAvailable"},
    {86, "ntCurrencyListChanged"},
    {87, "ntExchangeRatesChanged"},
    {88, "ntCountriesChanged"},
    {89, "ntGameReplayReceived"},
    {90, "ntGameReplayStored"},
    {91, "ntClubTablesChanged"},
    {92, "ntClubsListChanged"},
    {93, "ntClubMembersChanged"},
    {94, "ntClubMembershipRequestsChanged"},
    {95, "ntClubTablesListChanged"},
    {96, "ntClubTableParticipationRequestsChanged"},
    {97, "ntClubTournamentsChanged"},
    {98, "ntClubTournamentRegistrationRequestsChanged"},
    {99, "ntClubBalanceChanged"},
    {100, "ntClubPlayerBalanceChanged"},
    {101, "ntClubUnionBalanceChanged"},
    {103, "ntClubUnionMembershipRequestsChanged"},
    {104, "ntClubUnionMembersChanged"},
    {105, "ntClubUnionsChanged"},
    {106, "ntClubUnionMembershipDecision"},
    {107, "ntTablePlayingClosed"},
    {108, "ntClubGameDone"},
    {109, "ntClubCashToTable"},
    {110, "ntClubCashFromTable"},
    {111, "ntReferralsChanged"},
    {112, "ntClubUnionJackpotBalanceChanged"},
    {113, "ntFavoritesChanged"},
    {114, "ntCasinoCategoriesChanged"},
    {115, "ntPlayerEndTournament"},
    {116, "ntSecurityPermissionsUpdated"},
    {117, "ntCasinoViewFilterUpdated"},
    {118, "ntMixedGameTypeChanged"},
    {121, "ntBannerPlacesChanged"},
    {123, "ntPlayerStatistic"},
    {124, "ntPlayerLimitsChanged"},
    {125, "ntLobbyPopupText"},
    {126, "ntRemoteImageRequested"},
    {127, "ntRemoteImageDownloaded"},
    {128, "ntRemoteImageDownloadFailed"},
    {129, "ntInternalProductsReceived"},
    {130, "ntInternalPurchaseFinished"},
    {131, "ntCountryDetected"},
    {132, "ntProxySettingsChanged"},
    {133, "ntHttpEndpointActivated"},
};

// Parameters whose values are credentials: the session's authentication, access tokens.
constexpr const char* kSecretParams[] = {"oldAuth", "auth", "oauth_access_token", "token", "password"};

const CStringUtf8& emptyText()
{
    static const CStringUtf8 empty;
    return empty;
}

// The number, or 0 for an absent, empty or malformed text (other exceptions pass through).
template <typename T, typename Parse>
T parsed(const CStringUtf8& text, Parse parse)
{
    if (text.empty())
        return 0;
    try {
        return parse(text);
    } catch (const vex::base::EConversionException&) {
        return 0;
    }
}

} // namespace

const CStringUtf8& CNotification::getParam(const char* key) const
{
    const auto found = m_params.find(key);
    return found == m_params.end() ? emptyText() : found->second;
}

std::int32_t CNotification::getIntParam(const char* key) const
{
    return parsed<std::int32_t>(getParam(key), [](const CStringUtf8& t) { return t.toInt32(); });
}

std::uint32_t CNotification::getUIntParam(const char* key) const
{
    return parsed<std::uint32_t>(getParam(key), [](const CStringUtf8& t) { return t.toUInt32(); });
}

std::int64_t CNotification::getInt64Param(const char* key) const
{
    return parsed<std::int64_t>(getParam(key), [](const CStringUtf8& t) { return t.toInt64(); });
}

std::uint64_t CNotification::getUInt64Param(const char* key) const
{
    return parsed<std::uint64_t>(getParam(key), [](const CStringUtf8& t) { return t.toUInt64(); });
}

void CNotification::setParamInt(const char* key, std::int64_t value)
{
    setParam(key, CStringUtf8::fromInt64(value));
}

void CNotification::setParamUInt(const char* key, std::uint64_t value)
{
    setParam(key, CStringUtf8::fromUInt64(value));
}

bool CNotification::carriesSessionToken(int type) noexcept
{
    return type == ntAuthStateChanged || type == ntSessionAuthAvailable || type == ntLoginStateChanged;
}

bool CNotification::isSecretParam(const char* key) noexcept
{
    return std::any_of(std::begin(kSecretParams), std::end(kSecretParams),
                       [key](const char* secret) { return std::strcmp(secret, key) == 0; });
}

CStringUtf8 CNotification::toString() const
{
    CStringUtf8 text = notificationTypeName(m_type);
    if (carriesSessionToken(m_type))
        return text.append(" (parameters withheld)");
    text.append(" {");
    bool first = true;
    for (const auto& [key, value] : m_params) {
        text.append(first ? "" : ", ").append(key.c_str()).append('=');
        text.append(isSecretParam(key.c_str()) ? CStringUtf8("***") : value);
        first = false;
    }
    return text.append('}');
}

CStringUtf8 notificationTypeName(int type)
{
    const auto found = std::lower_bound(std::begin(kTypeNames), std::end(kTypeNames), type,
                                        [](const TypeName& row, int t) { return row.type < t; });
    if (found != std::end(kTypeNames) && found->type == type)
        return found->name;
    return CStringUtf8("nt").append(type);
}

} // namespace Poker::cdm
