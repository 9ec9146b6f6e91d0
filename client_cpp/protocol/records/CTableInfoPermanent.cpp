#include "protocol/records/CTableInfoPermanent.h"

#include "base/CDateTime.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/money/MoneyTables.h"
#include "protocol/serialization/RecordSchema.h"
#include "protocol/records/RecordText.h"

namespace Poker {

using vex::base::CStringUtf8;

using P = CTableInfoPermanentData;
using F = rec::FieldsOf<P>;
using T = rec::TextOf<P>;

namespace {

// The flag word carries two members in older protocols: insurance type 1 as bit 14 and
// anonymous mode as bit 6. In memory those bits are always clear.
void writeFlags(const P& p, COutStream& out)
{
    std::uint32_t wire = p.flags;
    if (p.insuranceType == 1)
        wire |= P::kInsuranceOnWire;
    if (p.iam != 0)
        wire |= P::kAnonymousOnWire;
    codec::Fixed<std::uint32_t>::write(out, wire);
}
void readFlags(P& p, CInStream& in)
{
    codec::Fixed<std::uint32_t>::read(in, p.flags);
}
std::uint64_t sizeFlags(const P&, std::uint32_t)
{
    return 4;
}

// A member that older protocols carried as one bit of the flag word (1 when set). Whichever
// way it arrives, the bit is cleared in memory.
template <std::uint32_t CTableInfoPermanentData::*Member, std::uint32_t Bit>
struct CarriedInFlags {
    static void write(const P& p, COutStream& out) { rec::VarU32::write(out, p.*Member); }
    static void read(P& p, CInStream& in)
    {
        rec::VarU32::read(in, p.*Member);
        p.flags &= ~Bit;
    }
    static std::uint64_t size(const P& p, std::uint32_t pv) { return rec::VarU32::size(p.*Member, pv); }
    static void fromFlags(P& p)
    {
        p.*Member = p.hasTableFlag(Bit) ? 1 : 0;
        p.flags &= ~Bit;
    }
    static constexpr rec::Field<P> field(const char* label, rec::Gate gate)
    {
        return F::custom<Member>(label, gate, &write, &read, &size, &fromFlags);
    }
};
using InsuranceType = CarriedInFlags<&CTableInfoPermanentData::insuranceType, P::kInsuranceOnWire>;
using Anonymous = CarriedInFlags<&CTableInfoPermanentData::iam, P::kAnonymousOnWire>;

// From 610 to 649 the cash-drop mode travelled as a flag.
void writeCashDropFlag(const P& p, COutStream& out)
{
    rec::Bool8::write(out, p.cashDropMode != 0);
}
void readCashDropFlag(P& p, CInStream& in)
{
    bool on = false;
    rec::Bool8::read(in, on);
    p.cashDropMode = on ? 1 : 0;
}
std::uint64_t sizeOneByte(const P&, std::uint32_t)
{
    return 1;
}

using SkillLimits = rec::PairMap<rec::VarU32, rec::VarU32, rec::CountVarU32>;

// ---- text ------------------------------------------------------------------------------

struct FlagLetter {
    const char* letter;
    std::uint32_t mask;
};
constexpr FlagLetter kFlagLetters[] = {
    {"P", P::kProtected}, {"M", P::kMarkM},   {"J", P::kAnyJackpot}, {"S", P::kStraddle},
    {"F", P::kFastFold},  {"Rj", P::kRummyShowWildJoker}, {"Rd", P::kMarkRd}, {"T", P::kMarkT},
    {"V", P::kVpipLimit}, {"Sa", P::kMarkSa}, {"Cp", P::kMarkCp},
};

void appendFlagLetters(const P& p, CStringUtf8& out, std::uint32_t)
{
    for (const auto& f : kFlagLetters)
        out.append(p.hasTableFlag(f.mask) ? f.letter : "_");
    out.append("]");
}

void appendGameType(const P& p, CStringUtf8& out, std::uint32_t)
{
    out.append(gameTypeConverter().findByValue(p.gameType).key);
}
void appendPotType(const P& p, CStringUtf8& out, std::uint32_t)
{
    out.append(potTypeConverter().findByValue(p.potType).key);
}
void appendMoneyType(const P& p, CStringUtf8& out, std::uint32_t)
{
    out.append(moneyTypeConverter().findByValue(p.moneyType).key);
}
void appendBlinds(const P& p, CStringUtf8& out, std::uint32_t)
{
    out.append(formatMoney(p.smallBlind, p.moneyType));
    out.append("/").append(formatMoney(p.bigBlind, p.moneyType));
}
void appendSpeed(const P& p, CStringUtf8& out, std::uint32_t)
{
    out.append(gameSpeedConverter().findByValue(static_cast<std::int32_t>(p.speed)).key);
}
void appendCashDropMode(const P& p, CStringUtf8& out, std::uint32_t)
{
    out.appendInt64(p.cashDropMode);
}
void appendSkillLimits(const P& p, CStringUtf8& out, std::uint32_t)
{
    bool first = true;
    for (const auto& [level, players] : p.skillLimits) {
        if (!first)
            out.append(", ");
        first = false;
        out.append("{ sl=").appendInt64(level).append(", mp=").appendUInt64(players).append(" }");
    }
    out.append(" ]");
}

// The cash-drop mode as the 650 form carries it: on or off.
struct Enabled {
    static void text(CStringUtf8& out, std::int32_t mode) { out.append(mode != 0 ? '1' : '0'); }
};

} // namespace

template <>
struct RecordSchema<P> {
    static constexpr rec::Field<P> kFields[] = {
        F::field<&P::tournamentId, rec::Id>("tour"),
        F::field<&P::gameType, rec::I8>("gameType"),
        F::field<&P::name, rec::Text>("name"),
        F::field<&P::smallBlind, rec::Packed>("smallBlind"),
        F::field<&P::bigBlind, rec::Packed>("bigBlind"),
        F::field<&P::ante, rec::Packed>("ante"),
        F::field<&P::potType, rec::I8>("potType"),
        F::field<&P::moneyType, rec::I8>("moneyType"),
        F::field<&P::speed, rec::U8>("speed"),
        F::field<&P::maxPlayers, rec::U8>("seats"),
        F::custom<&P::flags>("flags", rec::always, &writeFlags, &readFlags, &sizeFlags),
        F::field<&P::tag, rec::Text>("tag"),
        F::field<&P::requirePlayerTag, rec::Bool8>("requirePlayerTag"),
        F::field<&P::templateTableId, rec::Id>("templateTableId"),
        F::field<&P::numRestraddleAllowed, rec::Raw>("numRestraddleAllowed"),
        F::field<&P::creatorId, rec::Id>("creatorId"),
        F::field<&P::rakeTN, rec::Text>("rakeTN"),
        F::field<&P::numDecks, rec::U8>("numDecks"),
        F::field<&P::ffMaxEntries, rec::U8>("ffMaxEntries"),
        F::field<&P::ffOccupancy, rec::U8>("ffOccupancy"),
        F::field<&P::ffMinPlayers, rec::U32>("ffMinPlayers"),
        F::field<&P::useGroupActivityFilter, rec::Bool8>("useGroupActivityFilter"),
        F::field<&P::style, rec::Text>("style"),
        F::field<&P::isClubTable, rec::Bool8>("isClubTable"),
        F::field<&P::needClubOwnerConfirm, rec::Bool8>("needClubOwnerConfirm"),
        F::field<&P::club, rec::Id>("club"),
        F::field<&P::playTimeLimit, rec::U32>("playTimeLimit"),
        F::field<&P::minBuyinAmount, rec::Packed>("minBuyinAmount"),
        F::field<&P::maxBuyinAmount, rec::Packed>("maxBuyinAmount"),
        F::field<&P::mixedGameTypeName, rec::Text>("mixedGameTypeName"),
        F::field<&P::cashTableName, rec::Text>("cashTableName"),
        F::field<&P::ipRestrictionMode, rec::I8>("ipRestrictionMode"),
        F::field<&P::gpsRestrictionMode, rec::I8>("gpsRestrictionMode"),
        F::field<&P::watchersWriteToChatMode, rec::I8, '_'>("watchersWriteToChatMode", rec::from(204)),
        F::field<&P::useFixedRake, rec::Bool8>("useFixedRake"),
        F::field<&P::fixedRakePart, rec::F64>("fixedRakePart"),
        F::field<&P::fixedRakeCapMax, rec::Packed>("fixedRakeCapMax"),
        F::field<&P::useFixedRakePerHand, rec::I8, '_'>("useFixedRakePerHand", rec::from(282)),
        F::field<&P::fixedRakePerHandValue, rec::Packed, rec::zero>("fixedRakePerHandValue", rec::from(273)),
        F::field<&P::chineseContinuousPlay, rec::I8>("chineseContinuousPlay"),
        F::field<&P::expectingStopStamp, rec::Text>("expectingStopStamp"),
        F::field<&P::isAutoResumedByNumPlayers, rec::Bool8>("isAutoResumedByNumPlayers"),
        F::field<&P::autoResumedNumPlayers, rec::U8>("autoResumedNumPlayers"),
        F::field<&P::runItTwiceMode, rec::I8>("runItTwiceMode"),
        F::field<&P::balancedMode, rec::I8>("balancedMode"),
        F::field<&P::rummyCardsOnHand, rec::VarU32>("rummyCardsOnHand"),
        F::field<&P::rummyNumDeals, rec::VarU32>("rummyNumDeals"),
        F::field<&P::rabbitHuntingPrice, rec::Packed>("rabbitHuntingPrice"),
        F::field<&P::rummyPoolType, rec::I8>("rummyPoolType"),
        F::field<&P::tbtRakeSchema, rec::I8>("tbtRakeSchema"),
        F::field<&P::gameAnteType, rec::I8>("gameAnteType"),
        F::field<&P::betDealJackpotType, rec::I8>("betDealJackpotType"),
        F::field<&P::jackpotBankId, rec::Id>("jackpotBankId"),
        F::field<&P::vpipMinValue, rec::F64, rec::zero>("vpipMinValue", rec::from(186)),
        F::field<&P::vpipMinHands, rec::VarU32, rec::zero>("vpipMinHands", rec::from(186)),
        F::field<&P::numOfTables, rec::VarU32, 1>("numOfTables", rec::from(206)),
        F::field<&P::callTimeSec, rec::VarU32, rec::zero>("callTimeSec", rec::from(258)),
        F::field<&P::freezeCallTimeSec, rec::VarU32, rec::zero>("freezeCallTimeSec", rec::from(258)),
        F::field<&P::freezeCallTimeThresholdSec, rec::VarU32, rec::zero>("freezeCallTimeThresholdSec", rec::from(259)),
        F::field<&P::callBreakNumRounds, rec::VarU32, rec::zero>("callBreakNumRounds", rec::from(262)),
        F::field<&P::callBreakSecondWinnerPrizePart, rec::F64, rec::zero>("callBreakSecondWinnerPrizePart", rec::from(281)),
        F::field<&P::maxBetThreshold, rec::Packed, rec::zero>("maxBetThreshold", rec::from(329)),
        F::field<&P::big2ScoreType, rec::VarU32, rec::zero>("big2ScoreType", rec::from(341)),
        F::field<&P::big2MaxScorePoints, rec::VarU32, rec::zero>("big2MaxScorePoints", rec::from(341)),
        InsuranceType::field("insuranceType", rec::from(354)),
        F::field<&P::bombPotMode, rec::VarU32, rec::zero>("bombPotMode", rec::from(390)),
        F::field<&P::bombPotMinHands, rec::VarU32, rec::zero>("bombPotMinHands", rec::from(390)),
        F::field<&P::bombPotMaxHands, rec::VarU32, rec::zero>("bombPotMaxHands", rec::from(390)),
        F::field<&P::bombPotMinAnte, rec::Packed, rec::zero>("bombPotMinAnte", rec::from(390)),
        F::field<&P::bombPotMaxAnte, rec::Packed, rec::zero>("bombPotMaxAnte", rec::from(390)),
        F::field<&P::bombPotMinPlayers, rec::VarU32, rec::zero>("bombPotMinPlayers", rec::from(390)),
        Anonymous::field("iam", rec::from(469)),
        F::field<&P::lowerRowsNumber, rec::VarU32, 1>("lowerRowsNumber", rec::from(472)),
        F::field<&P::fixedRakeCapMin, rec::Packed, rec::zero>("fixedRakeCapMin", rec::from(473)),
        F::field<&P::weakestHandEverEnabled, rec::Bool8, rec::zero>("weakestHandEverEnabled", rec::from(477)),
        F::field<&P::weakestHandEverOffsuitOnly, rec::Bool8, rec::zero>("weakestHandEverOffsuitOnly", rec::from(477)),
        F::field<&P::weakestHandEverPayoutSize, rec::Raw, rec::zero>("weakestHandEverPayoutSize", rec::from(477)),
        F::field<&P::weakestHandEverMinPlayers, rec::Raw, rec::zero>("weakestHandEverMinPlayers", rec::from(477)),
        F::field<&P::dealerTipsSizeInBB, rec::Raw, rec::zero>("dealerTipsSizeInBB", rec::from(559)),
        F::field<&P::networkRakePart, rec::F64, rec::zero>("networkRakePart", rec::from(561)),
        F::field<&P::networkRakeCap, rec::Packed, rec::zero>("networkRakeCap", rec::from(561)),
        F::field<&P::cucuruchoAnteInBB, rec::VarU32, rec::zero>("cucuruchoAnteInBB", rec::from(609)),
        F::field<&P::cucuruchoMinPlayers, rec::VarU32, rec::zero>("cucuruchoMinPlayers", rec::from(618)),
        // Below 610 absent (0); the flag form's absence handler also clears it ahead of the 650 form.
        F::custom<&writeCashDropFlag>("cashDropMode", rec::between(610, 649), &writeCashDropFlag, &readCashDropFlag, &sizeOneByte,
                  [](P& p) { p.cashDropMode = 0; }),
        F::field<&P::cashDropMode, rec::I8>("cashDropMode", rec::from(650)),
        F::field<&P::cashDropMinHands, rec::VarU32, rec::zero>("cashDropMinHands", rec::from(610)),
        F::field<&P::cashDropMaxHands, rec::VarU32, rec::zero>("cashDropMaxHands", rec::from(610)),
        F::field<&P::cashDropMinRewardBB, rec::VarU32, rec::zero>("cashDropMinRewardBB", rec::from(610)),
        F::field<&P::cashDropMaxRewardBB, rec::VarU32, rec::zero>("cashDropMaxRewardBB", rec::from(610)),
        F::field<&P::cashDropMinPlayers, rec::VarU32, rec::zero>("cashDropMinPlayers", rec::from(626)),
        F::field<&P::rewardTableName, rec::Text, rec::zero>("rewardTableName", rec::from(650)),
        F::field<&P::rakeTriggerValue, rec::Packed, rec::zero>("rakeTriggerValue", rec::from(650)),
        F::field<&P::squidMode, rec::I8, rec::zero>("squidMode", rec::from(624)),
        F::field<&P::squidMinPlayers, rec::VarU32, rec::zero>("squidMinPlayers", rec::from(624)),
        F::field<&P::squidEntryFeeInBB, rec::VarU32, rec::zero>("squidEntryFeeInBB", rec::from(624)),
        F::field<&P::squidNumGamesBetween, rec::VarU32, rec::zero>("squidNumGamesBetween", rec::from(624)),
        F::field<&P::squidMaxAmount, rec::VarU32, rec::zero>("squidMaxAmount", rec::from(624)),
        F::field<&P::squidCrazyTokenThreshhold, rec::VarU32, 3>("squidCrazyTokenThreshhold", rec::from(627)),
        F::field<&P::explicitlySetImageCollectionId, rec::VarU64, rec::zero>("explicitlySetImageCollectionId", rec::from(636)),
        F::field<&P::enableDirectBetsOnCasinoTables, rec::Bool8, rec::zero>("enableDirectBetsOnCasinoTables", rec::from(652)),
        F::field<&P::houseEdge, rec::F64, rec::zero>("houseEdge", rec::from(666)),
        F::field<&P::shouldHideBySkill, rec::Bool8, rec::zero>("shouldHideBySkill", rec::from(670)),
        F::field<&P::skillLimits, SkillLimits>("skillLimits", rec::from(670)).checkedAtEveryVersion(),
    };

    static constexpr const char* kTextOpen = "";
    static constexpr rec::Show<P> kText[] = {
        T::show<&P::tournamentId>(", tour="),
        T::show<&P::name>(", name="),
        T::piece<&P::gameType>(", GT=", &appendGameType),
        T::piece<&P::potType>(", PType=", &appendPotType),
        T::piece<&P::moneyType>(", MT=", &appendMoneyType),
        T::piece<&P::smallBlind>(", blinds=", &appendBlinds),
        T::piece<&P::speed>(", speed=", &appendSpeed),
        T::show<&P::maxPlayers>(", seats="),
        T::show<&P::ante>(" ante="),
        T::show<&P::numDecks>(" decks="),
        T::show<&P::tag>(" tag="),
        T::show<&P::requirePlayerTag>(" requirePlayerTag="),
        T::show<&P::templateTableId>(" templateTableId="),
        T::show<&P::numRestraddleAllowed>(" numRestraddleAllowed="),
        T::show<&P::creatorId>(" creatorId="),
        T::show<&P::rakeTN>(" rakeTN="),
        T::show<&P::ffMaxEntries>(" ffMaxEntries="),
        T::show<&P::ffOccupancy>(" ffOccupancy="),
        T::show<&P::ffMinPlayers>(" ffMinPlayers="),
        T::show<&P::useGroupActivityFilter>(" useGroupActivityFilter="),
        T::show<&P::style>(" style="),
        T::show<&P::isClubTable>(" isClubTable="),
        T::show<&P::needClubOwnerConfirm>(" needClubOwnerConfirm="),
        T::show<&P::club>(" club="),
        T::show<&P::playTimeLimit>(" playTimeLimit="),
        T::show<&P::minBuyinAmount>(" minBuyinAmount="),
        T::show<&P::maxBuyinAmount>(" maxBuyinAmount="),
        T::show<&P::mixedGameTypeName>(" mixedGameTypeName="),
        T::show<&P::cashTableName>(" cashTableName="),
        T::show<&P::ipRestrictionMode, rec::Letter>(" ipRestrictionMode="),
        T::show<&P::gpsRestrictionMode, rec::Letter>(" gpsRestrictionMode="),
        T::show<&P::chineseContinuousPlay, rec::Letter>(" chineseContinuousPlay="),
        T::showAlways<&P::watchersWriteToChatMode, rec::Letter>(" watchersWriteToChatMode="),
        T::show<&P::useFixedRake>(" useFixedRake="),
        T::show<&P::fixedRakePart>(" fixedRakePart="),
        T::show<&P::fixedRakeCapMax>(" fixedRakeCapMax="),
        T::show<&P::useFixedRakePerHand, rec::Letter>(" useFixedRakePerHand="),
        T::show<&P::fixedRakePerHandValue>(" fixedRakePerHandValue="),
        T::show<&P::expectingStopStamp>(" expectingStopStamp="),
        T::show<&P::isAutoResumedByNumPlayers>(" isAutoResumedByNumPlayers="),
        T::show<&P::autoResumedNumPlayers>(" autoResumedNumPlayers="),
        T::show<&P::runItTwiceMode, rec::Letter>(" runItTwiceMode="),
        T::show<&P::balancedMode, rec::Letter>(" balancedMode="),
        T::show<&P::rummyCardsOnHand>(" rummyCardsOnHand="),
        T::show<&P::rummyNumDeals>(" rummyNumDeals="),
        T::show<&P::rummyPoolType>(" rummyPoolType="),
        T::show<&P::rabbitHuntingPrice>(" rabbitHuntingPrice="),
        T::show<&P::tbtRakeSchema, rec::Letter>(" tbtRakeSchema="),
        T::show<&P::gameAnteType, rec::Letter>(" gameAnteType="),
        T::show<&P::betDealJackpotType, rec::Letter>(" betDealJackpotType="),
        T::show<&P::jackpotBankId>(" jackpotBankId="),
        T::show<&P::vpipMinValue>(" vpipMinValue="),
        T::show<&P::vpipMinHands>(" vpipMinHands="),
        T::show<&P::numOfTables>(" numOfTables="),
        T::show<&P::callTimeSec>(" callTimeSec="),
        T::show<&P::freezeCallTimeSec>(" freezeCallTimeSec="),
        T::show<&P::freezeCallTimeThresholdSec>(" freezeCallTimeThresholdSec="),
        T::show<&P::callBreakNumRounds>(" callBreakNumRounds="),
        T::show<&P::callBreakSecondWinnerPrizePart>(" callBreakSecondWinnerPrizePart="),
        T::show<&P::maxBetThreshold>(" maxBetThreshold="),
        T::show<&P::big2ScoreType>(" big2ScoreType="),
        T::show<&P::big2MaxScorePoints>(" big2MaxScorePoints="),
        T::show<&P::insuranceType>(" insuranceType="),
        T::show<&P::bombPotMode>(" bombPot={mode="),
        T::show<&P::bombPotMinHands>("hands="),
        T::show<&P::bombPotMaxHands>("/"),
        T::show<&P::bombPotMinAnte>(" ante="),
        T::show<&P::bombPotMaxAnte>("/"),
        T::show<&P::bombPotMinPlayers>(" plrs="),
        T::label<&P::bombPotMinPlayers>("}"),
        T::show<&P::iam>(" iam="),
        T::show<&P::lowerRowsNumber>(" lowerRowsNumber="),
        T::show<&P::fixedRakeCapMin>(" fixedRakeCapMin="),
        T::show<&P::weakestHandEverEnabled>(" weakestHandEverEnabled="),
        T::show<&P::weakestHandEverOffsuitOnly>(" weakestHandEverOffsuitOnly="),
        T::show<&P::weakestHandEverPayoutSize>(" weakestHandEverPayoutSize="),
        T::show<&P::weakestHandEverMinPlayers>(" weakestHandEverMinPlayers="),
        T::show<&P::dealerTipsSizeInBB>(" dealerTipsSizeInBB="),
        T::show<&P::networkRakePart>(" networkRakePart="),
        T::show<&P::networkRakeCap>(" networkRakeCap="),
        T::show<&P::cucuruchoAnteInBB>(" cucuruchoAnteInBB="),
        T::show<&P::cucuruchoMinPlayers>(" cucuruchoMinPlayers="),
        // Cash drop: the mode number while it travels as a flag, on or off from 650.
        T::piece<&writeCashDropFlag>(" cashDrop={mode=", &appendCashDropMode),
        T::show<&P::cashDropMode, Enabled>(" cashDrop={enabled="),
        T::show<&P::cashDropMinHands>(" hands="),
        T::show<&P::cashDropMaxHands>("/"),
        T::show<&P::cashDropMinRewardBB>(" rewardBB="),
        T::show<&P::cashDropMaxRewardBB>("/"),
        T::show<&P::cashDropMinPlayers>(" plrs="),
        T::show<&P::rewardTableName>(" rewardTableName="),
        T::show<&P::rakeTriggerValue>(" rakeTriggerValue="),
        T::label<&P::cashDropMinHands>("}"),
        T::show<&P::squidMode, rec::Letter>(" squidMode="),
        T::show<&P::squidMinPlayers>(" squidMinPlayers="),
        T::show<&P::squidEntryFeeInBB>(" squidEntryFeeInBB="),
        T::show<&P::squidNumGamesBetween>(" squidNumGamesBetween="),
        T::show<&P::squidMaxAmount>(" squidMaxAmount="),
        T::show<&P::squidCrazyTokenThreshhold>(" squidCrazyTokenThreshhold="),
        T::show<&P::explicitlySetImageCollectionId>(" explicitlySetImageCollectionId="),
        T::show<&P::enableDirectBetsOnCasinoTables>(" enableDirectBetsOnCasinoTables="),
        T::show<&P::houseEdge>(" houseEdge="),
        T::show<&P::shouldHideBySkill>(" shouldHideBySkill="),
        T::piece<&P::skillLimits>(" skillLimits=[ ", &appendSkillLimits),
        T::piece<&P::flags>(" [", &appendFlagLetters),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<P>;

using TP = CTableInfoPermanent;

template <>
struct RecordSchema<TP> {
    static constexpr rec::Field<TP> kFields[] = {
        rec::FieldsOf<TP>::base<CTableInfoBase>(),
        rec::FieldsOf<TP>::part<CTableInfoPermanentData>(),
    };
    static constexpr const char* kTextOpen = "";
    static constexpr rec::Show<TP> kText[] = {
        rec::TextOf<TP>::part<CTableInfoBase>(),
        rec::TextOf<TP>::part<CTableInfoPermanentData>(),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<TP>;

CTableInfoPermanent::CTableInfoPermanent()
{
    expectingStopStamp = vex::base::CDateTime::nullDateTime();
    flags = kRummyShowWildJoker | kMarkRd;
}

void CTableInfoPermanent::writePermanent(COutStream& out) const
{
    RecordCodec<CTableInfoPermanentData>::write(*this, out);
}

bool CTableInfoPermanent::operator==(const CTableInfoPermanent& other) const
{
    return tableId == other.tableId && flags == other.flags &&
           static_cast<const CTableInfoPermanentData&>(*this) == static_cast<const CTableInfoPermanentData&>(other);
}

bool CTableInfoPermanent::usesFixedRakePerHand(bool defaultWhenUnset) const noexcept
{
    if (!hasTableFlag(kAllInOrFold) || fixedRakePerHandValue <= 0)
        return false;
    if (useFixedRakePerHand == 'E')
        return true;
    return useFixedRakePerHand == '_' && defaultWhenUnset;
}

} // namespace Poker
