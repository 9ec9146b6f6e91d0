#include "protocol/records/ServerCallbackEventNames.h"

#include <iterator>

namespace Poker {

namespace {

struct NamePair {
    std::int32_t id;
    const char* name;
};

// Each callback message type id and its event name. 63 is the plain game-done message,
// named beside its callback form 201.
constexpr NamePair kPairs[] = {
    {232, "onPlayerBalanceChanged"},
    {198, "onTournamentStarted"},
    {199, "onTournamentCompleted"},
    {200, "onUserLoggedIn"},
    {455, "onUserLoggedOut"},
    {207, "onPlayerLeftTournament"},
    {234, "onPlayerLeaveTable"},
    {269, "onPlayerSeatedDown"},
    {250, "onGetCash"},
    {252, "onReturnCash"},
    {471, "onGetBalance"},
    {388, "onPlayerEntrySeatedDown"},
    {249, "onPlayerRegistered"},
    {275, "onResendActivationCode"},
    {326, "onEmailChanged"},
    {951, "onProhibitedProcessesDetected"},
    {254, "onPlayerAccountChanged"},
    {255, "onPlayerWinInTournament"},
    {258, "onTournamentStateChanged"},
    {304, "onPlayerRateChanged"},
    {317, "onPlayerUnregisteredFromTournament"},
    {332, "onGeoIPLoginProhibited"},
    {367, "onGrantTicketConvertedToMoney"},
    {635, "onPlayerFeatureActivated"},
    {641, "onPlayerLevelChanged"},
    {644, "onPlayerLevelBoundaryPassed"},
    {266, "onTournamentPlayerSeatedDown"},
    {456, "onLobbySessionDisconnected"},
    {481, "onTFAPreLogin"},
    {482, "onTFALogin"},
    {523, "onCreateClub"},
    {524, "onUpdateClub"},
    {525, "onDestroyClub"},
    {978, "onCloseClub"},
    {526, "onClubMembershipRequest"},
    {527, "onDecisionForClubMembershipRequest"},
    {528, "onAddClubMember"},
    {529, "onDelClubMember"},
    {530, "onCreateTableForClub"},
    {531, "onDestroyTableForClub"},
    {532, "onClubTableParticipationRequest"},
    {533, "onDecisionForClubTableParticipationRequest"},
    {554, "onJackpotAwarded"},
    {580, "onAccountActivated"},
    {581, "onExternalLogin"},
    {614, "onExternalDeckRequest"},
    {671, "onEntityGroupUpdated"},
    {698, "onGameHistoryDone"},
    {697, "onPlayerTournamentTicketUpdated"},
    {705, "onTransactionNotification"},
    {733, "onTournamentCreated"},
    {734, "onTournamentDeleted"},
    {847, "onTournamentUpdated"},
    {866, "onTableClosed"},
    {735, "onTableCreated"},
    {736, "onTableDeleted"},
    {737, "onTableRestarted"},
    {846, "onTableUpdated"},
    {720, "onTournamentInvite"},
    {256, "onP2PTransfer"},
    {201, "onGameDone"},
    {63, "onGameDoneRaw"},
    {454, "onPlayerAddedMoneyToTable"},
    {257, "onTournamentPlayerRegisterResult"},
    {360, "onLobbyNumDisconnectionsExceeded"},
    {411, "onPlayerViolatedSecurityPolicy"},
    {418, "onTablePreparedToHoldingGoldHand"},
    {774, "onPlayerDeleted"},
    {785, "onCaptchaVerificationResult"},
    {779, "onCasinoRoundClosed"},
    {799, "onPlayerRebuyOrAddonMaked"},
    {315, "onRegisterAccountValidation"},
    {768, "onCustomNotification"},
    {819, "onCooperativeBlockUpdated"},
    {820, "onCooperativeBlockDeleted"},
    {834, "onPlayerLimitCreated"},
    {835, "onPlayerLimitUpdated"},
    {836, "onPlayerLimitDeleted"},
    {838, "onTableHistoryChunk"},
    {839, "onTournamentHistoryChunk"},
    {855, "onUpdatePlayerBlockStatus"},
    {883, "onClubChipsRequest"},
    {916, "onDeleteClubChipsRequest"},
    {884, "onDecisionForClubChipsRequest"},
    {885, "onClubAssignRole"},
    {886, "onClubAssignAgent"},
    {887, "onCountryInfoChanged"},
    {888, "onStateInfoChanged"},
    {889, "onSkinInfoChanged"},
    {890, "onCurrencyInfoChanged"},
    {891, "onPlayerLevelInfoChanged"},
    {899, "onMaintenanceMode1Changed"},
    {900, "onMaintenanceMode2Changed"},
    {947, "onClubMemberChipsCredit"},
    {948, "onClubMemberChipsWithdraw"},
    {960, "onSkinBankLimitExceeded"},
    {976, "onCustomMessageConfirmation"},
    {1008, "onClubChipsDepositRequest"},
    {1009, "onClubChipsWithdrawRequest"},
};

ServerCallbackEventNames build()
{
    ServerCallbackEventNames names;
    // The first pair for a key wins.
    for (const auto& pair : kPairs) {
        names.nameById.try_emplace(pair.id, pair.name);
        names.idByName.try_emplace(vex::base::CStringUtf8(pair.name), pair.id);
    }
    return names;
}

} // namespace

const ServerCallbackEventNames& serverCallbackEventNames()
{
    static const ServerCallbackEventNames names = build();
    return names;
}

} // namespace Poker
