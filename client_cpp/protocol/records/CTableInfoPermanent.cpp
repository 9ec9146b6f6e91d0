#include "protocol/records/CTableInfoPermanent.h"

#include "base/CDateTime.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/money/MoneyTables.h"
#include "protocol/records/RecordFields.h"
#include "protocol/records/RecordText.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using P = CTableInfoPermanent;
using F = rec::FieldsOf<P>;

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
        return F::custom(label, gate, &write, &read, &size, &fromFlags);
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

constexpr rec::Field<P> kFields[] = {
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
    F::custom("flags", rec::always, &writeFlags, &readFlags, &sizeFlags),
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
    F::custom("cashDropMode", rec::between(610, 649), &writeCashDropFlag, &readCashDropFlag, &sizeOneByte,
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
    F::field<&P::skillLimits, SkillLimits>("skillLimits", rec::from(670)),
};

// ---- text ------------------------------------------------------------------------------

void appendNumber(CStringUtf8& out, const char* tag, std::uint64_t value)
{
    out.append(tag).appendUInt64(value);
}
void appendSigned(CStringUtf8& out, const char* tag, std::int64_t value)
{
    out.append(tag).appendInt64(value);
}
void appendText(CStringUtf8& out, const char* tag, const CStringUtf8& value)
{
    out.append(tag).append(value);
}
void appendBitField(CStringUtf8& out, const char* tag, bool value)
{
    out.append(tag);
    rec::appendBit(out, value);
}
void appendLetterField(CStringUtf8& out, const char* tag, std::int32_t code)
{
    out.append(tag);
    rec::appendLetter(out, code);
}
void appendDoubleField(CStringUtf8& out, const char* tag, double value)
{
    out.append(tag);
    rec::appendDouble(out, value);
}

struct FlagLetter {
    const char* letter;
    std::uint32_t mask;
};
constexpr FlagLetter kFlagLetters[] = {
    {"P", P::kProtected}, {"M", P::kMarkM},   {"J", P::kAnyJackpot}, {"S", P::kStraddle},
    {"F", P::kFastFold},  {"Rj", P::kRummyShowWildJoker}, {"Rd", P::kMarkRd}, {"T", P::kMarkT},
    {"V", P::kVpipLimit}, {"Sa", P::kMarkSa}, {"Cp", P::kMarkCp},
};

void appendFixedText(const P& p, CStringUtf8& out)
{
    appendNumber(out, ", tour=", p.tournamentId);
    appendText(out, ", name=", p.name);
    appendText(out, ", GT=", gameTypeConverter().findByValue(p.gameType).key);
    appendText(out, ", PType=", potTypeConverter().findByValue(p.potType).key);
    appendText(out, ", MT=", moneyTypeConverter().findByValue(p.moneyType).key);
    appendText(out, ", blinds=", formatMoney(p.smallBlind, p.moneyType, true, true, false, kMoneyTypeNone));
    appendText(out, "/", formatMoney(p.bigBlind, p.moneyType, true, true, false, kMoneyTypeNone));
    appendText(out, ", speed=", gameSpeedConverter().findByValue(static_cast<std::int32_t>(p.speed)).key);
    appendNumber(out, ", seats=", p.maxPlayers);
    appendSigned(out, " ante=", p.ante);
    appendNumber(out, " decks=", p.numDecks);
    appendText(out, " tag=", p.tag);
    appendBitField(out, " requirePlayerTag=", p.requirePlayerTag);
    appendNumber(out, " templateTableId=", p.templateTableId);
    appendNumber(out, " numRestraddleAllowed=", p.numRestraddleAllowed);
    appendNumber(out, " creatorId=", p.creatorId);
    appendText(out, " rakeTN=", p.rakeTN);
    appendNumber(out, " ffMaxEntries=", p.ffMaxEntries);
    appendNumber(out, " ffOccupancy=", p.ffOccupancy);
    appendNumber(out, " ffMinPlayers=", p.ffMinPlayers);
    appendBitField(out, " useGroupActivityFilter=", p.useGroupActivityFilter);
    appendText(out, " style=", p.style);
    appendBitField(out, " isClubTable=", p.isClubTable);
    appendBitField(out, " needClubOwnerConfirm=", p.needClubOwnerConfirm);
    appendNumber(out, " club=", p.club);
    appendNumber(out, " playTimeLimit=", p.playTimeLimit);
    appendSigned(out, " minBuyinAmount=", p.minBuyinAmount);
    appendSigned(out, " maxBuyinAmount=", p.maxBuyinAmount);
    appendText(out, " mixedGameTypeName=", p.mixedGameTypeName);
    appendText(out, " cashTableName=", p.cashTableName);
    appendLetterField(out, " ipRestrictionMode=", p.ipRestrictionMode);
    appendLetterField(out, " gpsRestrictionMode=", p.gpsRestrictionMode);
    appendLetterField(out, " chineseContinuousPlay=", p.chineseContinuousPlay);
    appendLetterField(out, " watchersWriteToChatMode=", p.watchersWriteToChatMode);
    appendBitField(out, " useFixedRake=", p.useFixedRake);
    appendDoubleField(out, " fixedRakePart=", p.fixedRakePart);
    appendSigned(out, " fixedRakeCapMax=", p.fixedRakeCapMax);
}

void appendRummyAndRakeText(const P& p, CStringUtf8& out, std::uint32_t v)
{
    if (v >= 282)
        appendLetterField(out, " useFixedRakePerHand=", p.useFixedRakePerHand);
    if (v >= 273)
        appendSigned(out, " fixedRakePerHandValue=", p.fixedRakePerHandValue);
    appendText(out, " expectingStopStamp=", p.expectingStopStamp);
    appendBitField(out, " isAutoResumedByNumPlayers=", p.isAutoResumedByNumPlayers);
    appendNumber(out, " autoResumedNumPlayers=", p.autoResumedNumPlayers);
    appendLetterField(out, " runItTwiceMode=", p.runItTwiceMode);
    appendLetterField(out, " balancedMode=", p.balancedMode);
    appendNumber(out, " rummyCardsOnHand=", p.rummyCardsOnHand);
    appendNumber(out, " rummyNumDeals=", p.rummyNumDeals);
    appendSigned(out, " rummyPoolType=", p.rummyPoolType);
    appendSigned(out, " rabbitHuntingPrice=", p.rabbitHuntingPrice);
    appendLetterField(out, " tbtRakeSchema=", p.tbtRakeSchema);
    appendLetterField(out, " gameAnteType=", p.gameAnteType);
    appendLetterField(out, " betDealJackpotType=", p.betDealJackpotType);
    appendNumber(out, " jackpotBankId=", p.jackpotBankId);
}

void appendGatedText(const P& p, CStringUtf8& out, std::uint32_t v)
{
    if (v >= 186) {
        appendDoubleField(out, " vpipMinValue=", p.vpipMinValue);
        appendNumber(out, " vpipMinHands=", p.vpipMinHands);
    }
    if (v >= 206)
        appendNumber(out, " numOfTables=", p.numOfTables);
    if (v >= 258) {
        appendNumber(out, " callTimeSec=", p.callTimeSec);
        appendNumber(out, " freezeCallTimeSec=", p.freezeCallTimeSec);
    }
    if (v >= 259)
        appendNumber(out, " freezeCallTimeThresholdSec=", p.freezeCallTimeThresholdSec);
    if (v >= 262)
        appendNumber(out, " callBreakNumRounds=", p.callBreakNumRounds);
    if (v >= 281)
        appendDoubleField(out, " callBreakSecondWinnerPrizePart=", p.callBreakSecondWinnerPrizePart);
    if (v >= 329)
        appendSigned(out, " maxBetThreshold=", p.maxBetThreshold);
    if (v >= 341) {
        appendSigned(out, " big2ScoreType=", p.big2ScoreType);
        appendNumber(out, " big2MaxScorePoints=", p.big2MaxScorePoints);
    }
    if (v >= 354)
        appendNumber(out, " insuranceType=", p.insuranceType);
    if (v >= 390) {
        appendNumber(out, " bombPot={mode=", p.bombPotMode);
        appendNumber(out, "hands=", p.bombPotMinHands);
        appendNumber(out, "/", p.bombPotMaxHands);
        appendSigned(out, " ante=", p.bombPotMinAnte);
        appendSigned(out, "/", p.bombPotMaxAnte);
        appendNumber(out, " plrs=", p.bombPotMinPlayers);
        out.append("}");
    }
    if (v >= 469)
        appendNumber(out, " iam=", p.iam);
    if (v >= 472)
        appendNumber(out, " lowerRowsNumber=", p.lowerRowsNumber);
    if (v >= 473)
        appendSigned(out, " fixedRakeCapMin=", p.fixedRakeCapMin);
    if (v >= 477) {
        appendBitField(out, " weakestHandEverEnabled=", p.weakestHandEverEnabled);
        appendBitField(out, " weakestHandEverOffsuitOnly=", p.weakestHandEverOffsuitOnly);
        appendNumber(out, " weakestHandEverPayoutSize=", p.weakestHandEverPayoutSize);
        appendNumber(out, " weakestHandEverMinPlayers=", p.weakestHandEverMinPlayers);
    }
    if (v >= 559)
        appendNumber(out, " dealerTipsSizeInBB=", p.dealerTipsSizeInBB);
    if (v >= 561) {
        appendDoubleField(out, " networkRakePart=", p.networkRakePart);
        appendSigned(out, " networkRakeCap=", p.networkRakeCap);
    }
    if (v >= 609)
        appendNumber(out, " cucuruchoAnteInBB=", p.cucuruchoAnteInBB);
    if (v >= 618)
        appendNumber(out, " cucuruchoMinPlayers=", p.cucuruchoMinPlayers);
}

void appendSideGameText(const P& p, CStringUtf8& out, std::uint32_t v)
{
    if (v < 610)
        return;
    if (v < 650)
        appendSigned(out, " cashDrop={mode=", p.cashDropMode);
    else
        appendBitField(out, " cashDrop={enabled=", p.cashDropMode != 0);
    appendNumber(out, " hands=", p.cashDropMinHands);
    appendNumber(out, "/", p.cashDropMaxHands);
    appendNumber(out, " rewardBB=", p.cashDropMinRewardBB);
    appendNumber(out, "/", p.cashDropMaxRewardBB);
    if (v >= 626)
        appendNumber(out, " plrs=", p.cashDropMinPlayers);
    if (v >= 650) {
        appendText(out, " rewardTableName=", p.rewardTableName);
        appendSigned(out, " rakeTriggerValue=", p.rakeTriggerValue);
    }
    out.append("}");
    if (v >= 624) {
        appendLetterField(out, " squidMode=", p.squidMode);
        appendNumber(out, " squidMinPlayers=", p.squidMinPlayers);
        appendNumber(out, " squidEntryFeeInBB=", p.squidEntryFeeInBB);
        appendNumber(out, " squidNumGamesBetween=", p.squidNumGamesBetween);
        appendNumber(out, " squidMaxAmount=", p.squidMaxAmount);
    }
    if (v >= 627)
        appendNumber(out, " squidCrazyTokenThreshhold=", p.squidCrazyTokenThreshhold);
    if (v >= 636)
        appendNumber(out, " explicitlySetImageCollectionId=", p.explicitlySetImageCollectionId);
    if (v >= 652)
        appendBitField(out, " enableDirectBetsOnCasinoTables=", p.enableDirectBetsOnCasinoTables);
    if (v >= 666)
        appendDoubleField(out, " houseEdge=", p.houseEdge);
    if (v >= 670) {
        appendBitField(out, " shouldHideBySkill=", p.shouldHideBySkill);
        out.append(" skillLimits=[ ");
        bool first = true;
        for (const auto& [level, players] : p.skillLimits) {
            if (!first)
                out.append(", ");
            first = false;
            appendSigned(out, "{ sl=", level);
            appendNumber(out, ", mp=", players);
            out.append(" }");
        }
        out.append(" ]");
    }
}

void appendFlagLetters(const P& p, CStringUtf8& out)
{
    out.append(" [");
    for (const auto& f : kFlagLetters)
        out.append(p.hasTableFlag(f.mask) ? f.letter : "_");
    out.append("]");
}

} // namespace

CTableInfoPermanent::CTableInfoPermanent()
{
    expectingStopStamp = vex::base::CDateTime::nullDateTime();
    flags = kRummyShowWildJoker | kMarkRd;
}

void CTableInfoPermanent::checkPermanentLists() const
{
    // The skill limits are refused at every version, also where they are not sent.
    SkillLimits::check(skillLimits);
}

void CTableInfoPermanent::writePermanent(COutStream& out) const
{
    checkPermanentLists();
    rec::writeFields<P>(kFields, *this, out);
}

void CTableInfoPermanent::readPermanent(CInStream& in)
{
    rec::readFields<P>(kFields, *this, in);
}

std::uint64_t CTableInfoPermanent::permanentSize(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<P>(kFields, *this, protocolVersion);
}

std::vector<std::uint32_t> CTableInfoPermanent::versionEdges()
{
    return rec::gateEdges<P>(kFields);
}

void CTableInfoPermanent::appendPermanentText(CStringUtf8& out, std::uint32_t protocolVersion) const
{
    appendFixedText(*this, out);
    appendRummyAndRakeText(*this, out, protocolVersion);
    appendGatedText(*this, out, protocolVersion);
    appendSideGameText(*this, out, protocolVersion);
    appendFlagLetters(*this, out);
}

void CTableInfoPermanent::write(COutStream& out) const
{
    CTableInfoBase::write(out);
    writePermanent(out);
}

void CTableInfoPermanent::read(CInStream& in)
{
    CTableInfoBase::read(in);
    readPermanent(in);
}

std::uint64_t CTableInfoPermanent::size(std::uint32_t protocolVersion) const
{
    return CTableInfoBase::size(protocolVersion) + permanentSize(protocolVersion);
}

CStringUtf8 CTableInfoPermanent::toString(std::uint32_t protocolVersion) const
{
    CStringUtf8 out(2048);
    appendIdText(out);
    appendPermanentText(out, protocolVersion);
    return out;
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
