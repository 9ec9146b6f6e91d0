#include "protocol/config/MiniConfigKeys.h"

#include "base/Exceptions.h"
#include "protocol/config/CLocalConfigValues.h"
#include "protocol/converters/TournamentTables.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/money/MoneyTables.h"

#include <algorithm>
#include <cstring>

namespace Poker::miniconfig {

namespace {

const KeyRow kRows[] = {
    {"ClientTitle", Kind::Str, &CMiniConfig::m_clientTitle, "", Read::Special, List::DocumentOrder, Commit::Always, nullptr},
    {"AvatarUrl", Kind::Str, &CMiniConfig::m_avatarUrl, "", Read::Special, List::DocumentOrder, Commit::Always, nullptr},
    {"FilesUrl", Kind::Str, &CMiniConfig::m_filesUrl, "", Read::Special, List::DocumentOrder, Commit::Always, nullptr},
    {"ClientAutoLogoutTimeout", Kind::UInt, &CMiniConfig::m_clientAutoLogoutTimeout, "900", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"TmpDisconnectTimeout", Kind::UInt, &CMiniConfig::m_tmpDisconnectTimeout, "30", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"JackpotMoneyType", Kind::MoneyTypeStr, &CMiniConfig::m_jackpotMoneyType, "82", Read::Special, List::DocumentOrder, Commit::Always, nullptr},
    {"ClientTrustedHosts", Kind::StrList, &CMiniConfig::m_clientTrustedHosts, "", Read::Special, List::DocumentOrder, Commit::WhenNotEmpty, nullptr},
    {"ForbiddenProcesses.win", Kind::StrList, &CMiniConfig::m_forbiddenProcesses, "", Read::Special, List::DocumentOrder, Commit::Always, nullptr},
    {"RegistrationRequireMinimumFields", Kind::Bool, &CMiniConfig::m_registrationRequireMinimumFields, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"RegistrationRequireEmail", Kind::Bool, &CMiniConfig::m_registrationRequireEmail, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"EnableGuests", Kind::Bool, &CMiniConfig::m_enableGuests, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"RequireAccountActivation", Kind::Bool, &CMiniConfig::m_requireAccountActivation, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AntibotEnabled", Kind::Bool, &CMiniConfig::m_antibotEnabled, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseDisplayNameInsteadOfNickInClient", Kind::Bool, &CMiniConfig::m_useDisplayNameInsteadOfNickInClient, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseNickAsLoginAtAuthentication", Kind::Bool, &CMiniConfig::m_useNickAsLoginAtAuthentication, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseEmailAsLoginAtAuthentication", Kind::Bool, &CMiniConfig::m_useEmailAsLoginAtAuthentication, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UsePhoneAsLoginAtAuthentication", Kind::Bool, &CMiniConfig::m_usePhoneAsLoginAtAuthentication, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MaxPasswordLength", Kind::UInt, &CMiniConfig::m_maxPasswordLength, "20", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MinPasswordLength", Kind::UInt, &CMiniConfig::m_minPasswordLength, "5", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MaxNicknameLength", Kind::UInt, &CMiniConfig::m_maxNicknameLength, "16", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MinNicknameLength", Kind::UInt, &CMiniConfig::m_minNicknameLength, "4", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MaxNameLength", Kind::UInt, &CMiniConfig::m_maxNameLength, "60", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MinNameLength", Kind::UInt, &CMiniConfig::m_minNameLength, "6", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AllowOnlyAlphanumericCharactersInPlayerName", Kind::Bool, &CMiniConfig::m_allowOnlyAlphanumericCharactersInPlayerName, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MaxBonusCodeLength", Kind::UInt, &CMiniConfig::m_maxBonusCodeLength, "100", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MaxDbLongStrLength", Kind::UInt, &CMiniConfig::m_maxDbLongStrLength, "4095", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MaxPlayersInList", Kind::UInt, &CMiniConfig::m_maxPlayersInList, "5000", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MaxChatStringLength", Kind::UInt, &CMiniConfig::m_maxChatStringLength, "127", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AllowPlayersToChatAtTableTheyLeftTournamentAt", Kind::Bool, &CMiniConfig::m_allowPlayersToChatAtTableTheyLeftTournamentAt, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AllowPlayersNotRegisteredInTournamentToChatAtAnyTable", Kind::Bool, &CMiniConfig::m_allowPlayersNotRegisteredInTournamentToChatAtAnyTable, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"EnableXMLExtensionInChat", Kind::Bool, &CMiniConfig::m_enableXMLExtensionInChat, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"EnableChatBot", Kind::Bool, &CMiniConfig::m_enableChatBot, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"TableChatHistoryLastSeconds", Kind::UInt, &CMiniConfig::m_tableChatHistoryLastSeconds, "1800", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseBalancePartitioningBetweenClubs", Kind::Bool, &CMiniConfig::m_useBalancePartitioningBetweenClubs, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseClubsUnions", Kind::Bool, &CMiniConfig::m_useClubsUnions, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseClubsLevels", Kind::Bool, &CMiniConfig::m_useClubsLevels, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseClubsChipsPurchaseWindowInsteadShop", Kind::Bool, &CMiniConfig::m_useClubsChipsPurchaseWindowInsteadShop, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UsePrivateGamesInUnion", Kind::Bool, &CMiniConfig::m_usePrivateGamesInUnion, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AllowClubPurchaseChipsInUnion", Kind::Bool, &CMiniConfig::m_allowClubPurchaseChipsInUnion, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ForceUseWinnersOnlyRakeSchemeForClubs", Kind::Bool, &CMiniConfig::m_forceUseWinnersOnlyRakeSchemeForClubs, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ResetBalanceForUnionMemberClubs", Kind::Bool, &CMiniConfig::m_resetBalanceForUnionMemberClubs, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseClubPurchaseTablePlayTime", Kind::Bool, &CMiniConfig::m_useClubPurchaseTablePlayTime, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AllowClubPurchaseTablePlayTimeInUnion", Kind::Bool, &CMiniConfig::m_allowClubPurchaseTablePlayTimeInUnion, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MinimalClubLevelForPurchaseTablePlayTime", Kind::UInt, &CMiniConfig::m_minimalClubLevelForPurchaseTablePlayTime, "3", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AllowConfigureMixedGames", Kind::Bool, &CMiniConfig::m_allowConfigureMixedGames, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseInfiniteUnionBalance", Kind::Bool, &CMiniConfig::m_useInfiniteUnionBalance, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseInfiniteClubBalance", Kind::Bool, &CMiniConfig::m_useInfiniteClubBalance, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AllowTransferFromUnionToClub", Kind::Bool, &CMiniConfig::m_allowTransferFromUnionToClub, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseSeparateJackpotBankForUnion", Kind::Bool, &CMiniConfig::m_useSeparateJackpotBankForUnion, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AllowJackpotOnlyWithUnionSeparateJackpotBank", Kind::Bool, &CMiniConfig::m_allowJackpotOnlyWithUnionSeparateJackpotBank, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"DefaultClubsJackpotMinBankToEnable", Kind::Funds, &CMiniConfig::m_defaultClubsJackpotMinBankToEnable, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseTournamentsInfoExForClubTournamentsList", Kind::Bool, &CMiniConfig::m_useTournamentsInfoExForClubTournamentsList, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseSubAgents", Kind::Bool, &CMiniConfig::m_useSubAgents, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubLobbyInAppStoreDefaultTab", Kind::UInt, &CMiniConfig::m_clubLobbyInAppStoreDefaultTab, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubMaxAllowedTablesCreatedByTemplate", Kind::UInt, &CMiniConfig::m_clubMaxAllowedTablesCreatedByTemplate, "1", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubMaxAnteValueInBB", Kind::Float, &CMiniConfig::m_clubMaxAnteValueInBB, "15", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubEnableKnockoutAsPartOfBuyIn", Kind::Bool, &CMiniConfig::m_clubEnableKnockoutAsPartOfBuyIn, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubDefaultPotTypeForGameCreation", Kind::Enum, &CMiniConfig::m_clubDefaultPotTypeForGameCreation, "70", Read::Loop, List::DocumentOrder, Commit::Always, &potTypeConverter},
    {"ClubCreateTableDefaultGameType", Kind::Enum, &CMiniConfig::m_clubCreateTableDefaultGameType, "0", Read::Loop, List::DocumentOrder, Commit::Always, &gameTypeConverter},
    {"ClubTableDefaultRunItTwiceEnabled", Kind::Bool, &CMiniConfig::m_clubTableDefaultRunItTwiceEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTableDefaultInsuranceEnabled", Kind::Bool, &CMiniConfig::m_clubTableDefaultInsuranceEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTableDefaultGameDurationSeconds", Kind::UInt, &CMiniConfig::m_clubTableDefaultGameDurationSeconds, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTableDefaultRequireBuyInConfirmationEnabled", Kind::Bool, &CMiniConfig::m_clubTableDefaultRequireBuyInConfirmationEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTableDefaultGPSRestrictionEnabled", Kind::Bool, &CMiniConfig::m_clubTableDefaultGPSRestrictionEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTableDefaultIPRestrictionEnabled", Kind::Bool, &CMiniConfig::m_clubTableDefaultIPRestrictionEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTableDefaultAnonymousEnabled", Kind::Bool, &CMiniConfig::m_clubTableDefaultAnonymousEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTableDefaultStraddleEnabled", Kind::Bool, &CMiniConfig::m_clubTableDefaultStraddleEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTableDefaultAllInOrFoldEnabled", Kind::Bool, &CMiniConfig::m_clubTableDefaultAllInOrFoldEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTableDefaultAutoOpenEnabled", Kind::Bool, &CMiniConfig::m_clubTableDefaultAutoOpenEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTableDefaultAutoStartEnabled", Kind::Bool, &CMiniConfig::m_clubTableDefaultAutoStartEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTableDefaultAutoStartNumPlayers", Kind::UInt, &CMiniConfig::m_clubTableDefaultAutoStartNumPlayers, "2", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTournamentDefaultPlayTimeSeconds", Kind::UInt, &CMiniConfig::m_clubTournamentDefaultPlayTimeSeconds, "3300", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTournamentDefaultBreakTimeSeconds", Kind::UInt, &CMiniConfig::m_clubTournamentDefaultBreakTimeSeconds, "300", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTournamentDefaultProgressiveKnockoutPart", Kind::Float, &CMiniConfig::m_clubTournamentDefaultProgressiveKnockoutPart, "0.5", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubSnGDefaultAuthorizeToRegisterEnabled", Kind::Bool, &CMiniConfig::m_clubSnGDefaultAuthorizeToRegisterEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubSnGDefaultGPSRestrictionEnabled", Kind::Bool, &CMiniConfig::m_clubSnGDefaultGPSRestrictionEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubSnGDefaultIPRestrictionEnabled", Kind::Bool, &CMiniConfig::m_clubSnGDefaultIPRestrictionEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubMTTDefaultAuthorizeToRegisterEnabled", Kind::Bool, &CMiniConfig::m_clubMTTDefaultAuthorizeToRegisterEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubMTTDefaultGPSRestrictionEnabled", Kind::Bool, &CMiniConfig::m_clubMTTDefaultGPSRestrictionEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubMTTDefaultIPRestrictionEnabled", Kind::Bool, &CMiniConfig::m_clubMTTDefaultIPRestrictionEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ClubTournamentAllowedRebuyTimes", Kind::UIntList, &CMiniConfig::m_clubTournamentAllowedRebuyTimes, "1,2,3,0", Read::Loop, List::DocumentOrder, Commit::WhenNotEmpty, nullptr},
    {"ClubTournamentAllowedReentries", Kind::UIntList, &CMiniConfig::m_clubTournamentAllowedReentries, "1,2,3", Read::Loop, List::DocumentOrder, Commit::WhenNotEmpty, nullptr},
    {"ClubTournamentAllowedAddonMultiplier", Kind::FloatList, &CMiniConfig::m_clubTournamentAllowedAddonMultiplier, "0,1,2,3", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"ClubTournamentBountyKnockoutParts", Kind::StrList, &CMiniConfig::m_clubTournamentBountyKnockoutParts, "1/4,1/2", Read::Loop, List::DocumentOrder, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedSeats", Kind::UIntList, &CMiniConfig::m_tableAllowedSeats, "6", Read::Loop, List::Sorted, Commit::Always, nullptr},
    {"TableAllowedSpeeds", Kind::UIntList, &CMiniConfig::m_tableAllowedSpeeds, "5", Read::Loop, List::Sorted, Commit::Always, nullptr},
    {"TableAllowedLowBets", Kind::FundsList, &CMiniConfig::m_tableAllowedLowBets, "10000", Read::Loop, List::Sorted, Commit::Always, nullptr},
    {"TableAllowedAntesInBB", Kind::FloatList, &CMiniConfig::m_tableAllowedAntesInBB, "0.1,0.2,0.3", Read::Loop, List::Sorted, Commit::Always, nullptr},
    {"TableAllowedBuyInsInBB", Kind::UIntList, &CMiniConfig::m_tableAllowedBuyInsInBB, "50,100,150,200", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedPlayTimeSeconds", Kind::UIntList, &CMiniConfig::m_tableAllowedPlayTimeSeconds, "3600,7200,10800,14400", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableExtendPlayTimeSeconds", Kind::UIntList, &CMiniConfig::m_tableExtendPlayTimeSeconds, "3600,7200,10800,14400", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedMaxBetCapsInBB", Kind::UIntList, &CMiniConfig::m_tableAllowedMaxBetCapsInBB, "5,10,50,100", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableMaxPlayTimeSeconds", Kind::UInt, &CMiniConfig::m_tableMaxPlayTimeSeconds, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"TableAllowedRummyPointsEntryFee", Kind::FundsList, &CMiniConfig::m_tableAllowedRummyPointsEntryFee, "80,160,400,800", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedRummyDealsEntryFee", Kind::FundsList, &CMiniConfig::m_tableAllowedRummyDealsEntryFee, "50,100,150,200,300,500", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedRummyPoolEntryFee", Kind::FundsList, &CMiniConfig::m_tableAllowedRummyPoolEntryFee, "50,100,150,200,300,500", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedPracticeRummyPointsEntryFee", Kind::FundsList, &CMiniConfig::m_tableAllowedPracticeRummyPointsEntryFee, "80,160,400,800", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedPracticeRummyDealsEntryFee", Kind::FundsList, &CMiniConfig::m_tableAllowedPracticeRummyDealsEntryFee, "50,100,150,200,300,500", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedPracticeRummyPoolEntryFee", Kind::FundsList, &CMiniConfig::m_tableAllowedPracticeRummyPoolEntryFee, "50,100,150,200,300,500", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedChineseUnits", Kind::FundsList, &CMiniConfig::m_tableAllowedChineseUnits, "10000", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedVPIPHands", Kind::UIntList, &CMiniConfig::m_tableAllowedVPIPHands, "100,300,500", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedVPIP", Kind::FloatList, &CMiniConfig::m_tableAllowedVPIP, "0.25,0.3,0.4,0.45", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedGameTypesForVPIP", Kind::EnumList, &CMiniConfig::m_tableAllowedGameTypesForVPIP, "72,79", Read::Loop, List::DocumentOrder, Commit::WhenNotEmpty, &gameTypeConverter},
    {"TableAllowedInsuranceTypes", Kind::EnumList, &CMiniConfig::m_tableAllowedInsuranceTypes, "0,1,2", Read::Loop, List::DocumentOrder, Commit::WhenNotEmpty, &insuranceTypeConverter},
    {"TableAllowedCalltime", Kind::UIntList, &CMiniConfig::m_tableAllowedCalltime, "0,60,120,180,240,300,600,1200,1800,2400,3600", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedCalltimeFreezeTime", Kind::UIntList, &CMiniConfig::m_tableAllowedCalltimeFreezeTime, "0,60,120,180,240,300,600,1200,1800,2400,3600", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TableAllowedCalltimeFreezeFactor", Kind::UIntList, &CMiniConfig::m_tableAllowedCalltimeFreezeFactor, "1,2,3,4,5,6,7,8,9,10", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TournamentAllowedBuyIns", Kind::FundsList, &CMiniConfig::m_tournamentAllowedBuyIns, "100,200,500", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TournamentAllowedStartingChips", Kind::FundsList, &CMiniConfig::m_tournamentAllowedStartingChips, "1000,2000,5000", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TournamentAllowedMaxPlayers", Kind::UIntList, &CMiniConfig::m_tournamentAllowedMaxPlayers, "", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TournamentSnGAllowedMaxPlayers", Kind::UIntList, &CMiniConfig::m_tournamentSnGAllowedMaxPlayers, "", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TournamentAllowedLevelTimeSeconds", Kind::UIntList, &CMiniConfig::m_tournamentAllowedLevelTimeSeconds, "180,300,480,600", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TournamentAllowedPostAddonLevelTimeSeconds", Kind::UIntList, &CMiniConfig::m_tournamentAllowedPostAddonLevelTimeSeconds, "180,300,480,600", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"TournamentAllowedLevelsBeforeBreak", Kind::UIntList, &CMiniConfig::m_tournamentAllowedLevelsBeforeBreak, "1,2,3,4,5,6,7,8,9,10", Read::Loop, List::Sorted, Commit::WhenNotEmpty, nullptr},
    {"UnregisterDisabledPeriodSngAfterRegistrationInSeconds", Kind::UInt, &CMiniConfig::m_unregisterDisabledPeriodSngAfterRegistrationInSeconds, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"SynchronizedBreakInSeconds", Kind::UInt, &CMiniConfig::m_synchronizedBreakInSeconds, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ShowSatellitesDuringLateRegistering", Kind::Bool, &CMiniConfig::m_showSatellitesDuringLateRegistering, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"SecondsToWaitRebuy", Kind::UInt, &CMiniConfig::m_secondsToWaitRebuy, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"PrizeDistribution", Kind::Enum, &CMiniConfig::m_prizeDistribution, "84", Read::Loop, List::DocumentOrder, Commit::Always, &tournamentPrizeDistributionConverter},
    {"EarlyBirdsBonusChipPercentage", Kind::Float, &CMiniConfig::m_earlyBirdsBonusChipPercentage, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseTicketForRegistrationIfPresent", Kind::Bool, &CMiniConfig::m_useTicketForRegistrationIfPresent, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"PrefereTicketWithNearExpirationDate", Kind::Bool, &CMiniConfig::m_prefereTicketWithNearExpirationDate, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseStagedTournamentUnionEntryStage", Kind::Bool, &CMiniConfig::m_useStagedTournamentUnionEntryStage, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ReturnBountyKnockoutRewardToWinner", Kind::Bool, &CMiniConfig::m_returnBountyKnockoutRewardToWinner, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"EnableRunningTournamentCancelling", Kind::Bool, &CMiniConfig::m_enableRunningTournamentCancelling, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseTournamentDigitGroupSeparator", Kind::Bool, &CMiniConfig::m_useTournamentDigitGroupSeparator, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"TournamentDigitGroupingType", Kind::CharEnum, &CMiniConfig::m_tournamentDigitGroupingType, "65", Read::Loop, List::DocumentOrder, Commit::Always, &digitGroupingTypeConverter},
    {"TournamentDigitGroupSeparator", Kind::Str, &CMiniConfig::m_tournamentDigitGroupSeparator, ",", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"LobbyDigitGroupingType", Kind::CharEnum, &CMiniConfig::m_lobbyDigitGroupingType, "95", Read::Loop, List::DocumentOrder, Commit::Always, &digitGroupingTypeConverter},
    {"LobbyDigitGroupSeparator", Kind::Str, &CMiniConfig::m_lobbyDigitGroupSeparator, "", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"StakesFilterThresholdsUseSBInsteadBB", Kind::Bool, &CMiniConfig::m_stakesFilterThresholdsUseSBInsteadBB, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"HideRakeAtTable", Kind::Bool, &CMiniConfig::m_hideRakeAtTable, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ForceSubtractRakeFromPotState", Kind::Bool, &CMiniConfig::m_forceSubtractRakeFromPotState, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseFixedRakeForAOF", Kind::Bool, &CMiniConfig::m_useFixedRakeForAOF, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"TimerStartsWithCardDistributionAnimation", Kind::Bool, &CMiniConfig::m_timerStartsWithCardDistributionAnimation, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ForceShowOpponentGameStatistic", Kind::Bool, &CMiniConfig::m_forceShowOpponentGameStatistic, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"StudBringInPart", Kind::Float, &CMiniConfig::m_studBringInPart, "0.5", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AutoplayForLastNotAllinPlayer", Kind::Bool, &CMiniConfig::m_autoplayForLastNotAllinPlayer, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AllInOrFoldAutoBuyIn", Kind::Bool, &CMiniConfig::m_allInOrFoldAutoBuyIn, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ReshuffleDeckWithFoldedCards", Kind::Bool, &CMiniConfig::m_reshuffleDeckWithFoldedCards, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"RunItTwiceAskModeMaxOuts", Kind::UInt, &CMiniConfig::m_runItTwiceAskModeMaxOuts, "16", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ReservedSeatTimeout", Kind::UInt, &CMiniConfig::m_reservedSeatTimeout, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AcceptStraddleIsDefaultAutoAct", Kind::Bool, &CMiniConfig::m_acceptStraddleIsDefaultAutoAct, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"EnableTableSpectators", Kind::Bool, &CMiniConfig::m_enableTableSpectators, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"EnableCutDeck", Kind::Bool, &CMiniConfig::m_enableCutDeck, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"MaxIterationsForWinChanceCalculationOperative", Kind::UInt, &CMiniConfig::m_maxIterationsForWinChanceCalculationOperative, "1000", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"CallTimeStartOnSitdown", Kind::Bool, &CMiniConfig::m_callTimeStartOnSitdown, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"EnableSubInsurance", Kind::Bool, &CMiniConfig::m_enableSubInsurance, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"TimeToShowMandatoryInsuranceInSeconds", Kind::UInt, &CMiniConfig::m_timeToShowMandatoryInsuranceInSeconds, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AllowedChineseScoringMethods", Kind::EnumList, &CMiniConfig::m_allowedChineseScoringMethods, "79,84,87", Read::Special, List::DocumentOrder, Commit::Always, &potTypeConverter},
    {"ChineseOpenFaceScoringMethod", Kind::Enum, &CMiniConfig::m_chineseOpenFaceScoringMethod, "79", Read::Special, List::DocumentOrder, Commit::Always, &potTypeConverter},
    {"FilterMixedGameLikeComposingGames", Kind::Bool, &CMiniConfig::m_filterMixedGameLikeComposingGames, "false", Read::Special, List::DocumentOrder, Commit::Always, nullptr},
    {"UseRabbitHuntingFastPurchasing", Kind::Bool, &CMiniConfig::m_useRabbitHuntingFastPurchasing, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseTableTimeBankFastPurchasing", Kind::Bool, &CMiniConfig::m_useTableTimeBankFastPurchasing, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseTableTimeBankPackageFastPurchasing", Kind::Bool, &CMiniConfig::m_useTableTimeBankPackageFastPurchasing, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"UseTableTimeBankPackageFeature", Kind::Bool, &CMiniConfig::m_useTableTimeBankPackageFeature, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"P2PMoneyTranferRecipientBalanceChangeImmediately", Kind::Bool, &CMiniConfig::m_p2PMoneyTranferRecipientBalanceChangeImmediately, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"P2PTransferFeeEnabled", Kind::Bool, &CMiniConfig::m_p2PTransferFeeEnabled, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"P2PTransferFeePart", Kind::Float, &CMiniConfig::m_p2PTransferFeePart, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"P2PTransferFeeMaxFunds", Kind::Funds, &CMiniConfig::m_p2PTransferFeeMaxFunds, "0", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"P2PMoneyTransferOnlyForVerifiedPlayer", Kind::Bool, &CMiniConfig::m_p2PMoneyTransferOnlyForVerifiedPlayer, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"EnablePlayerResponsibleGaming", Kind::Bool, &CMiniConfig::m_enablePlayerResponsibleGaming, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"PlayerLimitTimerangeInHours", Kind::UInt, &CMiniConfig::m_playerLimitTimerangeInHours, "1", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"Animation", Kind::Bool, &CMiniConfig::m_animation, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"Sounds", Kind::Bool, &CMiniConfig::m_sounds, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"DisplayBetAmounts", Kind::Bool, &CMiniConfig::m_displayBetAmounts, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"ShowTableOnYourTurn", Kind::Bool, &CMiniConfig::m_showTableOnYourTurn, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"BetRaiseUsingEnterKey", Kind::Bool, &CMiniConfig::m_betRaiseUsingEnterKey, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"DisableStatistics", Kind::Bool, &CMiniConfig::m_disableStatistics, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"DontOpenTournLobbyOnStart", Kind::Bool, &CMiniConfig::m_dontOpenTournLobbyOnStart, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AutoMuckCards", Kind::Bool, &CMiniConfig::m_autoMuckCards, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AutoPostBlinds", Kind::Bool, &CMiniConfig::m_autoPostBlinds, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AutoPostAnte", Kind::Bool, &CMiniConfig::m_autoPostAnte, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"WaitBBActionEnabled", Kind::Bool, &CMiniConfig::m_waitBBActionEnabled, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"WaitBBCheckedByDefault", Kind::Bool, &CMiniConfig::m_waitBBCheckedByDefault, "true", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"RunItTwice", Kind::Bool, &CMiniConfig::m_runItTwice, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"BankUp", Kind::Bool, &CMiniConfig::m_bankUp, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"HideOtherPlayersBankUp", Kind::Bool, &CMiniConfig::m_hideOtherPlayersBankUp, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"DisablePopUpChatMessages", Kind::Bool, &CMiniConfig::m_disablePopUpChatMessages, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"DisableDealerChatMessages", Kind::Bool, &CMiniConfig::m_disableDealerChatMessages, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"IsInsuranceActiveByDefault", Kind::Bool, &CMiniConfig::m_isInsuranceActiveByDefault, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
    {"AutoStraddle", Kind::Bool, &CMiniConfig::m_autoStraddle, "false", Read::Loop, List::DocumentOrder, Commit::Always, nullptr},
};

template <class T>
T parseOne(const CStringUtf8& text)
{
    if constexpr (std::is_same_v<T, bool>)
        return text == "true";
    else if constexpr (std::is_same_v<T, double>)
        return text.toFloat();
    else if constexpr (std::is_same_v<T, CStringUtf8>)
        return text;
    else if constexpr (std::is_same_v<T, char>)
        return static_cast<char>(text.toInt32(10));
    else
        return static_cast<T>(text.toInt64(10));
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
void setDefault(T& target, const char* text)
{
    if constexpr (IsVector<T>::value) {
        target.clear();
        if (*text)
            for (const CStringUtf8& piece : CStringUtf8(text).split(","))
                target.push_back(parseOne<typename T::value_type>(piece));
    } else if constexpr (std::is_same_v<T, CStringUtf8>) {
        target = CStringUtf8(text);
    } else {
        target = *text ? parseOne<T>(CStringUtf8(text)) : T{};
    }
}

CStringUtf8 enumText(const KeyRow& row, std::int32_t value)
{
    return row.converter ? row.converter().findByValue(value).key : CStringUtf8::fromInt32(value);
}

template <class T>
CStringUtf8 valueText(const KeyRow& row, const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return CStringUtf8(value ? "true" : "false");
    else if constexpr (std::is_same_v<T, double>)
        return CStringUtf8::fromDouble(value);
    else if constexpr (std::is_same_v<T, CStringUtf8>)
        return "\"" + value + "\"";
    else if constexpr (std::is_same_v<T, char>)
        return enumText(row, static_cast<unsigned char>(value));
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return row.kind == Kind::MoneyTypeStr ? moneyTypeConverter().findByValue(value).key : enumText(row, value);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return CStringUtf8::fromInt64(value);
    else
        return CStringUtf8::fromUInt64(value);
}

// The local configuration's lists that replace a default when clubs are on.
struct ClubList {
    std::vector<std::uint32_t> M::*uintMember;
    std::vector<std::int64_t> M::*fundsMember;
    std::vector<std::int32_t> CLocalConfigValues::*source;
};

const ClubList kClubLists[] = {
    {&M::m_tableAllowedBuyInsInBB, nullptr, &CLocalConfigValues::clubTableAllowedBuyInsInBb},
    {&M::m_tableAllowedPlayTimeSeconds, nullptr, &CLocalConfigValues::clubGameAllowedPlayTimeSeconds},
    {&M::m_tableExtendPlayTimeSeconds, nullptr, &CLocalConfigValues::clubGameExtendPlayTimeSeconds},
    {nullptr, &M::m_tournamentAllowedBuyIns, &CLocalConfigValues::clubTournamentAllowedBuyIns},
    {nullptr, &M::m_tournamentAllowedStartingChips, &CLocalConfigValues::clubTournamentAllowedChips},
    {&M::m_tournamentAllowedMaxPlayers, nullptr, &CLocalConfigValues::clubTournamentAllowedMaxPlayers},
    {&M::m_tournamentAllowedLevelTimeSeconds, nullptr, &CLocalConfigValues::clubTournamentAllowedLevelTimeSeconds},
    {&M::m_tournamentAllowedLevelsBeforeBreak, nullptr, &CLocalConfigValues::clubTournamentAllowedLevelsBeforeBreak},
};

template <class T>
std::vector<T> widened(const std::vector<std::int32_t>& values)
{
    return std::vector<T>(values.begin(), values.end());
}

} // namespace

std::span<const KeyRow> keyRows() { return kRows; }

const KeyRow& keyRow(const char* key)
{
    for (const KeyRow& row : kRows) {
        if (std::strcmp(row.key, key) == 0)
            return row;
    }
    throw vex::base::ELogicError(CStringUtf8("unknown configuration key ") + key);
}

void applyDefaults(CMiniConfig& config)
{
    for (const KeyRow& row : kRows)
        std::visit([&](auto member) { setDefault(config.*member, row.defaultText); }, row.member);

    const CLocalConfigValues& local = CLocalConfigValues::instance();
    if (local.useHardcodedAppCaption)
        config.m_clientTitle = "Velmora";
    config.m_stakesFilterThresholdsUseSBInsteadBB = !local.useBigBlindInStakesFilter;
    config.m_tournamentAllowedMaxPlayers = widened<std::uint32_t>(local.tournamentAllowedMaxPlayers);
    if (local.useClubsParadigm) {
        for (const ClubList& list : kClubLists) {
            if (list.uintMember)
                config.*list.uintMember = widened<std::uint32_t>(local.*list.source);
            else
                config.*list.fundsMember = widened<std::int64_t>(local.*list.source);
        }
    }
    // Defaults that follow other defaults.
    config.m_tournamentSnGAllowedMaxPlayers = config.m_tournamentAllowedMaxPlayers;
    config.m_tournamentAllowedPostAddonLevelTimeSeconds = config.m_tournamentAllowedLevelTimeSeconds;
    config.m_tableAllowedChineseUnits = config.m_tableAllowedLowBets;
}

void commitKey(const KeyRow& row, CMiniConfig& live, const CMiniConfig& fresh)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(fresh.*member)>;
            if constexpr (IsVector<T>::value) {
                if (row.commit == Commit::WhenNotEmpty && (fresh.*member).empty())
                    return;
            }
            live.*member = fresh.*member;
        },
        row.member);
}

CStringUtf8 keyText(const KeyRow& row, const CMiniConfig& config)
{
    return std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(config.*member)>;
            if constexpr (IsVector<T>::value) {
                CStringUtf8 out("[");
                for (std::size_t i = 0; i < (config.*member).size(); ++i) {
                    if (i)
                        out.append(", ");
                    out.append(valueText(row, (config.*member)[i]));
                }
                return out.append("]");
            } else {
                return valueText(row, config.*member);
            }
        },
        row.member);
}

} // namespace Poker::miniconfig
