#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CTableInfoBase.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

// The fields of a table that change rarely or never while it exists, with its flag word.
// Kept in a plain aggregate so that equality is every field's equality.
struct CTableInfoPermanentData : public CTableFlagsMixin {
    std::uint64_t tournamentId = 0;
    std::int32_t gameType = 'H';
    vex::base::CStringUtf8 name{"Unnamed table"};
    Funds smallBlind = 1;
    Funds bigBlind = 2;
    Funds ante = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = 'P';
    std::uint32_t speed = 5;
    std::uint64_t maxPlayers = 6;
    vex::base::CStringUtf8 tag;
    bool requirePlayerTag = false;
    std::uint64_t templateTableId = 0;
    std::uint32_t numRestraddleAllowed = 0;
    std::uint64_t creatorId = 0;
    vex::base::CStringUtf8 rakeTN;
    std::uint64_t numDecks = 1;
    std::uint64_t ffMaxEntries = 4;
    std::uint64_t ffOccupancy = 50;
    std::uint64_t ffMinPlayers = 2;
    bool useGroupActivityFilter = false;
    vex::base::CStringUtf8 style;
    bool isClubTable = false;
    bool needClubOwnerConfirm = false;
    std::uint64_t club = 0;
    std::uint64_t playTimeLimit = 0;
    Funds minBuyinAmount = 0;
    Funds maxBuyinAmount = 0;
    vex::base::CStringUtf8 mixedGameTypeName;
    vex::base::CStringUtf8 cashTableName;
    char ipRestrictionMode = '_';
    char gpsRestrictionMode = '_';
    char chineseContinuousPlay = '_';
    char watchersWriteToChatMode = '_';
    bool useFixedRake = false;
    double fixedRakePart = 0;
    Funds fixedRakeCapMax = 0;
    Funds fixedRakeCapMin = 0;
    double networkRakePart = 0;
    Funds networkRakeCap = 0;
    char useFixedRakePerHand = '_';
    Funds fixedRakePerHandValue = 0;
    vex::base::CStringUtf8 expectingStopStamp;
    bool isAutoResumedByNumPlayers = false;
    std::uint32_t autoResumedNumPlayers = 0;
    char runItTwiceMode = '_';
    std::int32_t balancedMode = '_';
    std::uint32_t iam = 0;
    std::uint64_t rummyCardsOnHand = 13;
    std::uint64_t rummyNumDeals = 1;
    std::int32_t rummyPoolType = 0;
    Funds rabbitHuntingPrice = 0;
    char tbtRakeSchema = '_';
    std::int32_t gameAnteType = '_';
    std::int32_t betDealJackpotType = '_';
    std::uint64_t jackpotBankId = 0;
    double vpipMinValue = 0;
    std::uint64_t vpipMinHands = 0;
    std::uint64_t numOfTables = 1;
    std::uint64_t callTimeSec = 0;
    std::uint64_t freezeCallTimeSec = 0;
    std::uint64_t freezeCallTimeThresholdSec = 0;
    std::uint32_t callBreakNumRounds = 0;
    double callBreakSecondWinnerPrizePart = 0;
    Funds maxBetThreshold = 0;
    std::int32_t big2ScoreType = 0;
    std::uint32_t big2MaxScorePoints = 0;
    std::uint32_t insuranceType = 0;
    std::uint32_t bombPotMode = 0;
    std::uint32_t bombPotMinHands = 0;
    std::uint32_t bombPotMaxHands = 0;
    Funds bombPotMinAnte = 0;
    Funds bombPotMaxAnte = 0;
    std::uint32_t bombPotMinPlayers = 0;
    vex::base::CStringUtf8 rewardTableName;
    std::int32_t cashDropMode = 0;
    std::uint32_t cashDropMinHands = 0;
    std::uint32_t cashDropMaxHands = 0;
    std::uint32_t cashDropMinRewardBB = 0;
    std::uint32_t cashDropMaxRewardBB = 0;
    std::uint32_t cashDropMinPlayers = 0;
    Funds rakeTriggerValue = 0;
    bool weakestHandEverEnabled = false;
    bool weakestHandEverOffsuitOnly = false;
    std::uint32_t weakestHandEverPayoutSize = 0;
    std::uint32_t weakestHandEverMinPlayers = 0;
    std::uint32_t dealerTipsSizeInBB = 0;
    std::uint64_t lowerRowsNumber = 1;
    std::uint32_t cucuruchoAnteInBB = 0;
    std::uint32_t cucuruchoMinPlayers = 0;
    std::int32_t squidMode = 0;
    std::uint32_t squidMinPlayers = 0;
    std::uint32_t squidEntryFeeInBB = 0;
    std::uint32_t squidNumGamesBetween = 0;
    std::uint32_t squidMaxAmount = 0;
    std::uint32_t squidCrazyTokenThreshhold = 3;
    std::uint64_t explicitlySetImageCollectionId = 0;
    bool enableDirectBetsOnCasinoTables = false;
    float houseEdge = 0;
    bool shouldHideBySkill = false;
    std::map<std::int32_t, std::uint32_t> skillLimits; // skill level -> players

    bool operator==(const CTableInfoPermanentData&) const = default;
};
extern template struct RecordCodec<CTableInfoPermanentData>;

// The permanent part of a table descriptor: the table id, its flag word and the fields above.
class CTableInfoPermanent : public Record<CTableInfoPermanent, CTableInfoBase>, public CTableInfoPermanentData {
public:
    CTableInfoPermanent();

    // The field sequence without the table id, as the whole descriptor carries it.
    void writePermanent(COutStream& out) const;

    bool operator==(const CTableInfoPermanent& other) const;

    // A fixed rake per hand applies: all-in-or-fold table with a positive value, and the mode
    // 'E', or '_' when the caller's default says so.
    bool usesFixedRakePerHand(bool defaultWhenUnset) const noexcept;
};
extern template struct RecordCodec<CTableInfoPermanent>;

} // namespace Poker
