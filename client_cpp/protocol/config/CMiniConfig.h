#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "protocol/config/CClientAddMoneyLimistConfig.h"
#include "protocol/config/CClubMoneyTableConfig.h"
#include "protocol/config/CClubTableAutoResumeConfig.h"
#include "protocol/config/CClubTransferOptionsConfig.h"
#include "protocol/config/CCustomGamesConfig.h"
#include "protocol/config/CCustomOptionsConfig.h"
#include "protocol/config/CFixedRakeConfig.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CMixedGamesConfig.h"
#include "protocol/config/CRummyGameConfig.h"
#include "protocol/config/CTableCashTableConfig.h"
#include "protocol/records/CInsuranceOdds.h"
#include "protocol/records/CInsurancePlayersConfig.h"
#include "protocol/records/CInsuranceSliderStepsConfig.h"
#include "protocol/records/CLevelsConfig.h"
#include "protocol/records/CPrizeConfig.h"

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker {

class CTableInfo;

// What the record needs of the data model that owns it: the host of the lobby server's current
// endpoint, which fills the "%1" of custom option templates.
class IMiniConfigOwner {
public:
    virtual ~IMiniConfigOwner() = default;
    virtual vex::base::CStringUtf8 lobbyHost() const = 0;
};

// The client configuration that the lobby server sends after login: feature switches, limits,
// defaults for new tables and tournaments, the value lists of the creation forms, addresses, the
// option sections and the endpoint lists. Every keyed member is named after its key and declared
// with its kind and default in one table (MiniConfigKeys.cpp); loading, committing and printing
// walk that table. All access goes through `m_lock` (re-entrant); queries return copies.
class CMiniConfig {
public:
    using CStringUtf8 = vex::base::CStringUtf8;

    struct RateEntry {
        std::int32_t level = 0;
        std::int64_t amountFrom = 0;
        CStringUtf8 name;
    };
    struct VpipLimit {
        CStringUtf8 name;
        std::int64_t bbFrom = 0;
        std::int64_t bbTo = 0;
    };
    using StakeThresholds = std::map<std::int32_t, std::int64_t>; // stake level -> bb-to

    explicit CMiniConfig(IMiniConfigOwner* owner = nullptr);
    CMiniConfig(const CMiniConfig&) = delete;
    CMiniConfig& operator=(const CMiniConfig&) = delete;

    // Replaces the contents from a configuration document; all or nothing. A failure leaves the
    // record, its sections and its version exactly as they were and passes the error on.
    void loadFromXml(const vex::base::xml::CXmlElem& root, std::int64_t version);

    // --- queries (each takes the lock and returns a copy) ----------------------------------------
    CStringUtf8 getCustomOptionString(const CStringUtf8& name) const;
    CStringUtf8 getOptionUrlWithPath(const CStringUtf8& name, const CStringUtf8& path) const;
    CStringUtf8 getCustomOptionUrl(const CStringUtf8& name, const CStringUtf8& path) const;
    std::vector<std::pair<CStringUtf8, CStringUtf8>> getCustomOptionUrls(const CStringUtf8& name,
                                                                          const CStringUtf8& path) const;
    std::int32_t getCustomOptionInt(const CStringUtf8& name, std::int32_t fallback) const;
    CStringUtf8 getAvatarsUrl() const;
    CStringUtf8 getTableCollectionManifestsUrl() const;
    CStringUtf8 getTournamentFilesUrl() const;
    bool isTrustedHost(const CStringUtf8& host) const;
    bool isTrustedUrl(const CStringUtf8& url) const;
    CHttpEndpointList getEndpointList(const CStringUtf8& type) const;
    std::vector<std::pair<CStringUtf8, CStringUtf8>> getEndpointPairs(const CStringUtf8& type) const;
    void setEndpointState(const CStringUtf8& type, const CHttpEndpointEntry& entry);
    void carryEndpointStates(const CHttpEndpointList& list);
    StakeThresholds getStakesFilterThresholds(std::int32_t moneyType) const;
    std::vector<std::int32_t> getStakesFilterMoneyTypes() const;
    std::uint32_t getSpinPrizeMaxMultiplier(const CStringUtf8& name) const;
    std::int64_t getAddMoneyAmountStep(std::int32_t moneyType) const;
    std::int32_t getAddMoneyPeriod(std::int32_t moneyType) const;
    CCustomGamesConfig::Game getCustomGame(const CStringUtf8& name) const;
    CRummyGameConfig::PropertyValues getRummyProperties(const CTableInfo& table) const;
    bool matchMixedGame(const CStringUtf8& name, const std::set<int>& gameTypes, std::int32_t potType) const;

    // --- rules configuration --------------------------------------------------------------------
    // A record whose state value is 1 replaces the stored tables; any other only its version
    // (the server had no new tables to send). The version is stored in every case.
    void setPrizeConfig(const CPrizeConfig& prize, std::int64_t version);
    void setLevelsConfig(const CLevelsConfig& levels, std::int64_t version);
    CPrizeConfig getPrizeConfig() const;
    CLevelsConfig getLevelsConfig() const;

    // The record as "key = value" lines, one per key and structured member, in table order.
    CStringUtf8 toText() const;

    // --- endpoint lists ------------------------------------------------------------------------
    bool loadHttpEndpoints(const vex::base::xml::CXmlElem& root);
    void moveCurrentEndpointFirst(const CStringUtf8& type);

    mutable vex::base::CCriticalSection m_lock;
    IMiniConfigOwner* m_owner = nullptr;

    // --- keyed members (kinds and defaults in MiniConfigKeys.cpp) ------------------------------
    CStringUtf8 m_clientTitle;
    CStringUtf8 m_avatarUrl;
    CStringUtf8 m_filesUrl;
    std::uint32_t m_clientAutoLogoutTimeout;
    std::uint32_t m_tmpDisconnectTimeout;
    std::int32_t m_jackpotMoneyType;
    std::vector<CStringUtf8> m_clientTrustedHosts;
    std::vector<CStringUtf8> m_forbiddenProcesses;
    bool m_registrationRequireMinimumFields;
    bool m_registrationRequireEmail;
    bool m_enableGuests;
    bool m_requireAccountActivation;
    bool m_antibotEnabled;
    bool m_useDisplayNameInsteadOfNickInClient;
    bool m_useNickAsLoginAtAuthentication;
    bool m_useEmailAsLoginAtAuthentication;
    bool m_usePhoneAsLoginAtAuthentication;
    std::uint32_t m_maxPasswordLength;
    std::uint32_t m_minPasswordLength;
    std::uint32_t m_maxNicknameLength;
    std::uint32_t m_minNicknameLength;
    std::uint32_t m_maxNameLength;
    std::uint32_t m_minNameLength;
    bool m_allowOnlyAlphanumericCharactersInPlayerName;
    std::uint32_t m_maxBonusCodeLength;
    std::uint32_t m_maxDbLongStrLength;
    std::uint32_t m_maxPlayersInList;
    std::uint32_t m_maxChatStringLength;
    bool m_allowPlayersToChatAtTableTheyLeftTournamentAt;
    bool m_allowPlayersNotRegisteredInTournamentToChatAtAnyTable;
    bool m_enableXMLExtensionInChat;
    bool m_enableChatBot;
    std::uint32_t m_tableChatHistoryLastSeconds;
    bool m_useBalancePartitioningBetweenClubs;
    bool m_useClubsUnions;
    bool m_useClubsLevels;
    bool m_useClubsChipsPurchaseWindowInsteadShop;
    bool m_usePrivateGamesInUnion;
    bool m_allowClubPurchaseChipsInUnion;
    bool m_forceUseWinnersOnlyRakeSchemeForClubs;
    bool m_resetBalanceForUnionMemberClubs;
    bool m_useClubPurchaseTablePlayTime;
    bool m_allowClubPurchaseTablePlayTimeInUnion;
    std::uint32_t m_minimalClubLevelForPurchaseTablePlayTime;
    bool m_allowConfigureMixedGames;
    bool m_useInfiniteUnionBalance;
    bool m_useInfiniteClubBalance;
    bool m_allowTransferFromUnionToClub;
    bool m_useSeparateJackpotBankForUnion;
    bool m_allowJackpotOnlyWithUnionSeparateJackpotBank;
    std::int64_t m_defaultClubsJackpotMinBankToEnable;
    bool m_useTournamentsInfoExForClubTournamentsList;
    bool m_useSubAgents;
    std::uint32_t m_clubLobbyInAppStoreDefaultTab;
    std::uint32_t m_clubMaxAllowedTablesCreatedByTemplate;
    double m_clubMaxAnteValueInBB;
    bool m_clubEnableKnockoutAsPartOfBuyIn;
    std::int32_t m_clubDefaultPotTypeForGameCreation;
    std::int32_t m_clubCreateTableDefaultGameType;
    bool m_clubTableDefaultRunItTwiceEnabled;
    bool m_clubTableDefaultInsuranceEnabled;
    std::uint32_t m_clubTableDefaultGameDurationSeconds;
    bool m_clubTableDefaultRequireBuyInConfirmationEnabled;
    bool m_clubTableDefaultGPSRestrictionEnabled;
    bool m_clubTableDefaultIPRestrictionEnabled;
    bool m_clubTableDefaultAnonymousEnabled;
    bool m_clubTableDefaultStraddleEnabled;
    bool m_clubTableDefaultAllInOrFoldEnabled;
    bool m_clubTableDefaultAutoOpenEnabled;
    bool m_clubTableDefaultAutoStartEnabled;
    std::uint32_t m_clubTableDefaultAutoStartNumPlayers;
    std::uint32_t m_clubTournamentDefaultPlayTimeSeconds;
    std::uint32_t m_clubTournamentDefaultBreakTimeSeconds;
    double m_clubTournamentDefaultProgressiveKnockoutPart;
    bool m_clubSnGDefaultAuthorizeToRegisterEnabled;
    bool m_clubSnGDefaultGPSRestrictionEnabled;
    bool m_clubSnGDefaultIPRestrictionEnabled;
    bool m_clubMTTDefaultAuthorizeToRegisterEnabled;
    bool m_clubMTTDefaultGPSRestrictionEnabled;
    bool m_clubMTTDefaultIPRestrictionEnabled;
    std::vector<std::uint32_t> m_clubTournamentAllowedRebuyTimes;
    std::vector<std::uint32_t> m_clubTournamentAllowedReentries;
    std::vector<double> m_clubTournamentAllowedAddonMultiplier;
    std::vector<CStringUtf8> m_clubTournamentBountyKnockoutParts;
    std::vector<std::uint32_t> m_tableAllowedSeats;
    std::vector<std::uint32_t> m_tableAllowedSpeeds;
    std::vector<std::int64_t> m_tableAllowedLowBets;
    std::vector<double> m_tableAllowedAntesInBB;
    std::vector<std::uint32_t> m_tableAllowedBuyInsInBB;
    std::vector<std::uint32_t> m_tableAllowedPlayTimeSeconds;
    std::vector<std::uint32_t> m_tableExtendPlayTimeSeconds;
    std::vector<std::uint32_t> m_tableAllowedMaxBetCapsInBB;
    std::uint32_t m_tableMaxPlayTimeSeconds;
    std::vector<std::int64_t> m_tableAllowedRummyPointsEntryFee;
    std::vector<std::int64_t> m_tableAllowedRummyDealsEntryFee;
    std::vector<std::int64_t> m_tableAllowedRummyPoolEntryFee;
    std::vector<std::int64_t> m_tableAllowedPracticeRummyPointsEntryFee;
    std::vector<std::int64_t> m_tableAllowedPracticeRummyDealsEntryFee;
    std::vector<std::int64_t> m_tableAllowedPracticeRummyPoolEntryFee;
    std::vector<std::int64_t> m_tableAllowedChineseUnits;
    std::vector<std::uint32_t> m_tableAllowedVPIPHands;
    std::vector<double> m_tableAllowedVPIP;
    std::vector<std::int32_t> m_tableAllowedGameTypesForVPIP;
    std::vector<std::int32_t> m_tableAllowedInsuranceTypes;
    std::vector<std::uint32_t> m_tableAllowedCalltime;
    std::vector<std::uint32_t> m_tableAllowedCalltimeFreezeTime;
    std::vector<std::uint32_t> m_tableAllowedCalltimeFreezeFactor;
    std::vector<std::int64_t> m_tournamentAllowedBuyIns;
    std::vector<std::int64_t> m_tournamentAllowedStartingChips;
    std::vector<std::uint32_t> m_tournamentAllowedMaxPlayers;
    std::vector<std::uint32_t> m_tournamentSnGAllowedMaxPlayers;
    std::vector<std::uint32_t> m_tournamentAllowedLevelTimeSeconds;
    std::vector<std::uint32_t> m_tournamentAllowedPostAddonLevelTimeSeconds;
    std::vector<std::uint32_t> m_tournamentAllowedLevelsBeforeBreak;
    std::uint32_t m_unregisterDisabledPeriodSngAfterRegistrationInSeconds;
    std::uint32_t m_synchronizedBreakInSeconds;
    bool m_showSatellitesDuringLateRegistering;
    std::uint32_t m_secondsToWaitRebuy;
    std::int32_t m_prizeDistribution;
    double m_earlyBirdsBonusChipPercentage;
    bool m_useTicketForRegistrationIfPresent;
    bool m_prefereTicketWithNearExpirationDate;
    bool m_useStagedTournamentUnionEntryStage;
    bool m_returnBountyKnockoutRewardToWinner;
    bool m_enableRunningTournamentCancelling;
    bool m_useTournamentDigitGroupSeparator;
    char m_tournamentDigitGroupingType;
    CStringUtf8 m_tournamentDigitGroupSeparator;
    char m_lobbyDigitGroupingType;
    CStringUtf8 m_lobbyDigitGroupSeparator;
    bool m_stakesFilterThresholdsUseSBInsteadBB;
    bool m_hideRakeAtTable;
    bool m_forceSubtractRakeFromPotState;
    bool m_useFixedRakeForAOF;
    bool m_timerStartsWithCardDistributionAnimation;
    bool m_forceShowOpponentGameStatistic;
    double m_studBringInPart;
    bool m_autoplayForLastNotAllinPlayer;
    bool m_allInOrFoldAutoBuyIn;
    bool m_reshuffleDeckWithFoldedCards;
    std::uint32_t m_runItTwiceAskModeMaxOuts;
    std::uint32_t m_reservedSeatTimeout;
    bool m_acceptStraddleIsDefaultAutoAct;
    bool m_enableTableSpectators;
    bool m_enableCutDeck;
    std::uint32_t m_maxIterationsForWinChanceCalculationOperative;
    bool m_callTimeStartOnSitdown;
    bool m_enableSubInsurance;
    std::uint32_t m_timeToShowMandatoryInsuranceInSeconds;
    std::vector<std::int32_t> m_allowedChineseScoringMethods;
    std::int32_t m_chineseOpenFaceScoringMethod;
    bool m_filterMixedGameLikeComposingGames;
    bool m_useRabbitHuntingFastPurchasing;
    bool m_useTableTimeBankFastPurchasing;
    bool m_useTableTimeBankPackageFastPurchasing;
    bool m_useTableTimeBankPackageFeature;
    bool m_p2PMoneyTranferRecipientBalanceChangeImmediately;
    bool m_p2PTransferFeeEnabled;
    double m_p2PTransferFeePart;
    std::int64_t m_p2PTransferFeeMaxFunds;
    bool m_p2PMoneyTransferOnlyForVerifiedPlayer;
    bool m_enablePlayerResponsibleGaming;
    std::uint32_t m_playerLimitTimerangeInHours;
    bool m_animation;
    bool m_sounds;
    bool m_displayBetAmounts;
    bool m_showTableOnYourTurn;
    bool m_betRaiseUsingEnterKey;
    bool m_disableStatistics;
    bool m_dontOpenTournLobbyOnStart;
    bool m_autoMuckCards;
    bool m_autoPostBlinds;
    bool m_autoPostAnte;
    bool m_waitBBActionEnabled;
    bool m_waitBBCheckedByDefault;
    bool m_runItTwice;
    bool m_bankUp;
    bool m_hideOtherPlayersBankUp;
    bool m_disablePopUpChatMessages;
    bool m_disableDealerChatMessages;
    bool m_isInsuranceActiveByDefault;
    bool m_autoStraddle;

    // --- option sections -----------------------------------------------------------------------
    CTableCashTableConfig m_tableCashTable;
    CChineseTableCashTableConfig m_chineseTableCashTable;
    CClientAddMoneyLimistConfig m_addMoneyLimits;
    CCustomOptionsConfig m_customOptions;
    CMixedGamesConfig m_mixedGames;
    CCustomGamesConfig m_customGames;
    CRummyGameConfig m_rummyOptions;
    CClubMoneyTableConfig m_clubMoneyTable;
    CClubTransferOptionsConfig m_clubTransferOptions;
    CClubTableAutoResumeConfig m_clubTableAutoResume;
    CFixedRakeConfig m_fixedRake;
    CInsuranceOdds m_insuranceOdds;
    CInsuranceSliderStepsConfig m_insuranceSliderSteps;
    CInsurancePlayersConfig m_insurancePlayers;

    // --- structured members read by the loader itself ------------------------------------------
    std::vector<RateEntry> m_rateTable;
    std::map<CStringUtf8, std::uint32_t> m_spinPrizeTables;
    std::unordered_map<std::int32_t, StakeThresholds> m_stakesFilterThresholds;
    std::vector<VpipLimit> m_vpipLimits;
    std::vector<CStringUtf8> m_reservedEndpoints;
    std::vector<CHttpEndpointList> m_httpEndpoints;
    std::int64_t m_miniConfigVersion = 0;

    // Set by the data model itself; the loader neither reads nor replaces them.
    // The prize and blind-level tables of tournaments, from the lobby's rules configuration.
    CPrizeConfig m_prizeConfig{1};
    CLevelsConfig m_levelsConfig{1};
    std::int64_t m_prizeConfigVersion = 0;
    std::int64_t m_levelsConfigVersion = 0;
    std::int64_t m_convertersVersion = 0;
    double m_serverTimeOffset = 0.0;

private:
    void commitFrom(const CMiniConfig& fresh, std::int64_t version);
    CHttpEndpointList* findList(const CStringUtf8& type);
    const CHttpEndpointList* findList(const CStringUtf8& type) const;
};

} // namespace Poker
