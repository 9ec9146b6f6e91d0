#include "protocol/records/CTournamentInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CTournamentInfo;
using F = rec::FieldsOf<R>;
using rec::tour::fullOnly;
using T = rec::TextOf<R>;
using rec::tour::Code;
using Pad = rec::tour::ZeroU32<R>;

namespace {


// Below 249 the limit travelled as four zero bytes: they are skipped and the limit is 0.
void readLimitPlaceholder(R& r, CInStream& in)
{
    Pad::read(r, in);
    r.playingTimeLimitInLevels = 0;
}

// The prize table's name; a sender that does not know it means the default table.
void writePrizeTable(const R& r, COutStream& out) { codec::String::write(out, r.prizeTableName); }
void readPrizeTable(R& r, CInStream& in) { codec::String::read(in, r.prizeTableName); }
std::uint64_t prizeTableSize(const R& r, std::uint32_t) { return codec::String::size(r.prizeTableName); }
void defaultPrizeTable(R& r) { r.prizeTableName = "Default"; }

void appendPlayers(const R& r, CStringUtf8& out, std::uint32_t)
{
    out.appendUInt64(r.numPlayersActive).append('/').appendUInt64(r.numPlayers).append('/').appendUInt64(r.numPlayersReEntry);
}

void appendGroupActivities(const R& r, CStringUtf8& out, std::uint32_t)
{
    bool first = true;
    for (std::uint64_t id : r.groupActivities) {
        if (!first)
            out.append(',');
        first = false;
        out.appendUInt64(id);
    }
}

// The attribute map as it stands, whatever version the text is for.
void appendAttributes(const R& r, CStringUtf8& out, std::uint32_t)
{
    out.append(r.attributesToString(0xFFFFFFFFu));
}

struct FlagLetter {
    bool second; // a bit of flags2
    unsigned bit;
    const char* letters;
};

// The list printed after the first word: its own bits, then a few of flags2 (bit 4 under
// another name here).
constexpr FlagLetter kFlagsLetters[] = {
    {false, 1, "Pr"},  {false, 0, "Br"},  {false, 2, "Re"},  {false, 4, "Ac"},  {false, 5, "Ap"},
    {false, 6, "Sa"},  {false, 7, "Pa"},  {false, 10, "So"}, {false, 12, "Rb"}, {false, 13, "R2"},
    {false, 14, "Ad"}, {false, 9, "Lr"},  {false, 29, "Tc"}, {false, 30, "Fm"}, {false, 31, "Fr"},
    {true, 0, "Cp"},   {true, 4, "St"},   {true, 5, "Rt"},   {true, 7, "Bh"},   {true, 8, "Hp"},
};
constexpr FlagLetter kFlags2Letters[] = {
    {true, 0, "Cp"}, {true, 1, "Lr"}, {true, 2, "Bp"}, {true, 3, "Af"},  {true, 4, "Pt"},  {true, 5, "Rt"},
    {true, 6, "Mt"}, {true, 7, "Bh"}, {true, 8, "Hp"}, {true, 9, "Eb"}, {true, 10, "Hc"}, {true, 14, "Hs"},
};

void appendWord(const R& r, CStringUtf8& out, std::uint32_t word, std::span<const FlagLetter> letters)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    char digits[8];
    int n = 0;
    do {
        digits[n++] = kHex[word & 15];
        word >>= 4;
    } while (word != 0);
    out.append("0x");
    while (n > 0)
        out.append(digits[--n]);
    out.append(':');
    for (const FlagLetter& l : letters) {
        const std::uint32_t w = l.second ? r.flags2 : r.flags;
        out.append(((w >> l.bit) & 1u) ? l.letters : "_");
    }
}

void appendFlags(const R& r, CStringUtf8& out, std::uint32_t)
{
    out.append(" flags=[");
    appendWord(r, out, r.flags, kFlagsLetters);
    out.append("] flags2=[");
    appendWord(r, out, r.flags2, kFlags2Letters);
    out.append(']');
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTournamentInfo";
    static constexpr const char* kListName = "CTournamentInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tournamentId, rec::Id>("tournamentId"),
        F::field<&R::changeMode, Code>("changeMode"),
        fullOnly(F::field<&R::name, rec::Text>("name")),
        fullOnly(F::field<&R::state, Code>("state")),
        fullOnly(F::field<&R::startDate, rec::Text>("startDate")),
        fullOnly(F::field<&R::registrationDate, rec::Text, rec::zero>("registrationDate", rec::from(293))),
        fullOnly(F::field<&R::seatingTime, rec::Raw, rec::zero>("seatingTime", rec::from(293))),
        fullOnly(F::field<&R::lateRegistrationTimeLimit, rec::Raw, rec::zero>("lateRegistrationTimeLimit", rec::from(293))),
        fullOnly(F::field<&R::rebuyTimeLimit, rec::Raw, rec::zero>("rebuyTimeLimit", rec::from(293))),
        fullOnly(F::field<&R::buyIn, rec::Packed>("buyIn")),
        fullOnly(F::field<&R::entryFee, rec::Packed>("entryFee")),
        fullOnly(F::field<&R::numPlayers, rec::Raw>("numPlayers")),
        fullOnly(F::field<&R::numPlayersReEntry, rec::Raw, rec::zero>("numPlayersReEntry", rec::from(224))),
        fullOnly(F::field<&R::numPlayersActive, rec::Raw>("numPlayersActive")),
        fullOnly(F::field<&R::gameType, Code>("gameType")),
        fullOnly(F::field<&R::moneyType, Code>("moneyType")),
        fullOnly(F::field<&R::baseTimeout, rec::U8>("baseTimeout")),
        fullOnly(F::field<&R::potType, Code>("potType")),
        fullOnly(F::field<&R::tournamentType, Code>("tournamentType")),
        fullOnly(F::field<&R::minPlayers, rec::Raw, 2u>("minPlayers", rec::from(318))),
        fullOnly(F::field<&R::maxPlayers, rec::Raw>("maxPlayers")),
        fullOnly(F::field<&R::flags, rec::Raw>("flags")),
        fullOnly(F::field<&R::flags2, rec::Raw, rec::zero>("flags2", rec::from(245))),
        fullOnly(F::field<&R::guaranteedPrize, rec::Packed>("guaranteedPrize")),
        fullOnly(F::field<&R::tablesSize, rec::Raw>("tablesSize")),
        fullOnly(F::field<&R::finalTableSize, rec::Raw, rec::zero>("finalTableSize", rec::from(649))),
        fullOnly(F::field<&R::numPlayersWithTickets, rec::Raw>("numPlayersWithTickets")),
        fullOnly(F::field<&R::numPlayersNotParticipated, rec::Raw>("numPlayersNotParticipated")),
        fullOnly(F::field<&R::numPlayersKicked, rec::Raw>("numPlayersKicked")),
        fullOnly(F::field<&R::prizeDistribution, Code>("prizeDistribution")),
        fullOnly(F::field<&R::entryFeeMoneyType, Code>("entryFeeMoneyType")),
        fullOnly(F::field<&R::secondEntryFeePart, rec::PartTimes100>("secondEntryFeePart", rec::below(561))),
        fullOnly(F::field<&R::secondEntryFeePart, rec::F64>("secondEntryFeePart", rec::from(561))),
        fullOnly(F::field<&R::playerRegistered, rec::Bool8>("playerRegistered")),
        fullOnly(F::field<&R::playerReEntryPossible, rec::Bool8>("playerReEntryPossible")),
        fullOnly(F::field<&R::grantTicketTemplateName, rec::Text>("grantTicketTemplateName")),
        fullOnly(F::field<&R::prize2GrantTicketTemplateName, rec::Text, rec::zero>("prize2GrantTicketTemplateName", rec::from(253))),
        fullOnly(F::field<&R::entryMethod, Code>("entryMethod")),
        fullOnly(F::field<&R::colorMark, rec::Text>("colorMark")),
        fullOnly(F::field<&R::grantTicketTemplateId, rec::Id>("grantTicketTemplateId")),
        fullOnly(F::field<&R::levelTime, rec::Raw>("levelTime")),
        fullOnly(F::field<&R::postAddonLevelTime, rec::Raw, rec::zero>("postAddonLevelTime", rec::from(192))),
        fullOnly(F::field<&R::postLateRegLevelTime, rec::Raw, rec::zero>("postLateRegLevelTime", rec::from(623))),
        fullOnly(F::field<&R::style, rec::Text>("style")),
        fullOnly(F::field<&R::bnty_useKnockout, rec::Bool8>("bnty_useKnockout")),
        fullOnly(F::field<&R::bnty_knockoutValue, rec::Packed>("bnty_knockoutValue")),
        fullOnly(F::field<&R::bnty_useProgressiveKnockout, rec::Bool8>("bnty_useProgressiveKnockout")),
        fullOnly(F::field<&R::bnty_progressiveKnockoutPart, rec::F64>("bnty_progressiveKnockoutPart")),
        fullOnly(F::field<&R::bnty_useBounty, rec::Bool8>("bnty_useBounty")),
        fullOnly(F::field<&R::bnty_bountyValue, rec::Packed>("bnty_bountyValue")),
        fullOnly(F::field<&R::bnty_useBountyPro, rec::Bool8>("bnty_useBountyPro")),
        fullOnly(F::field<&R::bnty_bountyProValue, rec::Packed>("bnty_bountyProValue")),
        fullOnly(F::field<&R::bnty_MoneyType, Code>("bnty_MoneyType")),
        fullOnly(F::field<&R::mysteryBountyMode, rec::VarU32, rec::zero>("mysteryBountyMode", rec::from(512))),
        fullOnly(F::field<&R::maxEntries, rec::Raw>("maxEntries")),
        fullOnly(F::field<&R::entryUnionNumPlayers, rec::Raw>("entryUnionNumPlayers")),
        fullOnly(F::field<&R::fastFoldOccupancy, rec::Raw>("fastFoldOccupancy")),
        fullOnly(F::field<&R::fastFoldMinPlayers, rec::Raw>("fastFoldMinPlayers")),
        fullOnly(F::field<&R::fastFoldFinalStageNumPlayers, rec::Raw>("fastFoldFinalStageNumPlayers")),
        fullOnly(F::field<&R::reEntryTimeLimit, rec::Raw>("reEntryTimeLimit")),
        fullOnly(F::field<&R::useSeparateBuyInForReEntry, rec::Bool8, rec::zero>("useSeparateBuyInForReEntry", rec::from(221))),
        fullOnly(F::field<&R::reEntryBuyIn, rec::Packed, rec::zero>("reEntryBuyIn", rec::from(221))),
        fullOnly(F::field<&R::useSeparateEntryFeeForReEntry, rec::Bool8, rec::zero>("useSeparateEntryFeeForReEntry", rec::from(221))),
        fullOnly(F::field<&R::reEntryEntryFee, rec::Packed, rec::zero>("reEntryEntryFee", rec::from(221))),
        fullOnly(F::field<&R::gameServerId, rec::Id>("gameServerId")),
        fullOnly(F::field<&R::groupActivities, rec::tour::IdSet>("groupActivities")),
        fullOnly(F::field<&R::mixedGameTypeName, rec::Text>("mixedGameTypeName")),
        fullOnly(F::field<&R::ipRestrictionMode, Code>("ipRestrictionMode")),
        fullOnly(F::field<&R::gpsRestrictionMode, Code>("gpsRestrictionMode")),
        fullOnly(F::field<&R::chineseContinuousPlay, Code>("chineseContinuousPlay")),
        fullOnly(F::field<&R::handForHandMode, Code, '_'>("handForHandMode", rec::from(239))),
        fullOnly(F::field<&R::needClubOwnerConfirm, rec::Bool8>("needClubOwnerConfirm")),
        fullOnly(F::field<&R::clubId, rec::Id>("clubId")),
        fullOnly(F::field<&R::clubBuyinCommission, rec::Packed>("clubBuyinCommission")),
        fullOnly(F::custom<&R::playingTimeLimitInLevels>("playingTimeLimitInLevels", rec::below(249), &Pad::write,
                                                     &readLimitPlaceholder, &Pad::size)),
        fullOnly(F::field<&R::playingTimeLimitInLevels, rec::Raw>("playingTimeLimitInLevels", rec::from(249))),
        fullOnly(F::field<&R::gameAnteType, Code>("gameAnteType")),
        fullOnly(F::field<&R::mphTemplateTournamentId, rec::Id, rec::zero>("mphTemplateTournamentId", rec::from(194))),
        fullOnly(F::custom("placeholder", rec::between(194, 233), &Pad::write, &Pad::read, &Pad::size)),
        fullOnly(F::field<&R::mphPeriodBetweenSubphases, rec::Raw, rec::zero>("mphPeriodBetweenSubphases", rec::from(194))),
        fullOnly(F::field<&R::mphPhaseNumber, rec::Raw, rec::zero>("mphPhaseNumber", rec::from(194))),
        fullOnly(F::field<&R::mphSubphaseNumber, rec::Raw, rec::zero>("mphSubphaseNumber", rec::from(194))),
        fullOnly(F::field<&R::mphNumSubphases, rec::Raw, rec::zero>("mphNumSubphases", rec::from(194))),
        fullOnly(F::custom("placeholder", rec::between(194, 248), &Pad::write, &Pad::read, &Pad::size)),
        fullOnly(F::custom("placeholder", rec::between(194, 233), &Pad::write, &Pad::read, &Pad::size)),
        fullOnly(F::field<&R::mphFinalTournamentId, rec::Id, rec::zero>("mphFinalTournamentId", rec::from(234))),
        fullOnly(F::field<&R::mphSubphasesFinalDate, rec::Text, rec::zero>("mphSubphasesFinalDate", rec::from(234))),
        fullOnly(F::field<&R::mphStackAdvancementType, rec::VarU32, rec::zero>("mphStackAdvancementType", rec::from(658))),
        fullOnly(F::custom<&R::prizeTableName>("prizeTableName", rec::from(215), &writePrizeTable, &readPrizeTable,
                                           &prizeTableSize, &defaultPrizeTable)),
        fullOnly(F::field<&R::tokenPrizeMoneyType, Code, '_'>("tokenPrizeMoneyType", rec::from(242))),
        fullOnly(F::field<&R::tokenPrizeAmount, rec::Packed, rec::zero>("tokenPrizeAmount", rec::from(242))),
        fullOnly(F::field<&R::tokenPrizeTicketPrice, rec::Packed, rec::zero>("tokenPrizeTicketPrice", rec::from(242))),
        fullOnly(F::field<&R::ticketDistribution, Code, ' '>("ticketDistribution", rec::from(319))),
        fullOnly(F::field<&R::ticketPrice, rec::Packed, rec::zero>("ticketPrice", rec::from(319))),
        fullOnly(F::attributes(rec::from(217))),
        fullOnly(F::field<&R::rabbitHuntingAllowed, rec::Bool8, rec::zero>("rabbitHuntingAllowed", rec::from(250))),
        fullOnly(F::field<&R::rabbitHuntingPrice, rec::Packed, rec::zero>("rabbitHuntingPrice", rec::from(250))),
        fullOnly(F::field<&R::shadowCopyPrizePool, rec::Packed, rec::zero>("shadowCopyPrizePool", rec::from(264))),
        fullOnly(F::field<&R::prize2MoneyType, Code, '_'>("prize2MoneyType", rec::from(266))),
        fullOnly(F::field<&R::prize2, rec::Packed, rec::zero>("prize2", rec::from(266))),
        fullOnly(F::field<&R::bountyPrizePool, rec::Packed, rec::zero>("bountyPrizePool", rec::from(270))),
        fullOnly(F::field<&R::unregisterDisabledPeriod, rec::VarU32, rec::zero>("unregisterDisabledPeriod", rec::from(290))),
        fullOnly(F::field<&R::numPrizePlaces, rec::VarU32, rec::zero>("numPrizePlaces", rec::from(316))),
        fullOnly(F::field<&R::numUniquePlayers, rec::VarU32, rec::zero>("numUniquePlayers", rec::from(325))),
        fullOnly(F::field<&R::remainingPlayersToSuspend, rec::VarU32, rec::zero>("remainingPlayersToSuspend", rec::from(326))),
        fullOnly(F::field<&R::numLevelsToSuspend, rec::VarU32, rec::zero>("numLevelsToSuspend", rec::from(326))),
        fullOnly(F::field<&R::resumeDate, rec::Text, rec::zero>("resumeDate", rec::from(326))),
        fullOnly(F::field<&R::callBreakNumRounds, rec::VarU32, rec::zero>("callBreakNumRounds", rec::from(369))),
        fullOnly(F::field<&R::callBreakSecondWinnerPrizePart, rec::F64, rec::zero>("callBreakSecondWinnerPrizePart", rec::from(369))),
        fullOnly(F::field<&R::balanced, rec::VarU32>("balanced", rec::from(387))),
        fullOnly(F::field<&R::templateTournamentId, rec::Id, rec::zero>("templateTournamentId", rec::from(404))),
        fullOnly(F::field<&R::creatorEntryFeePart, rec::PartTimes100, rec::zero>("creatorEntryFeePart", rec::between(453, 560))),
        fullOnly(F::field<&R::creatorEntryFeePart, rec::F64>("creatorEntryFeePart", rec::from(561))),
        fullOnly(F::field<&R::numRoundsToChangeGameTypeForMixed, rec::Raw, rec::zero>("numRoundsToChangeGameTypeForMixed", rec::from(454))),
        fullOnly(F::field<&R::maxEarlyBirdsPlayers, rec::Raw, rec::zero>("maxEarlyBirdsPlayers", rec::from(463))),
        fullOnly(F::field<&R::bombPotMode, rec::Raw, rec::zero>("bombPotMode", rec::from(494))),
        fullOnly(F::field<&R::bombPotEveryMinHands, rec::Raw, rec::zero>("bombPotEveryMinHands", rec::from(494))),
        fullOnly(F::field<&R::bombPotEveryMaxHands, rec::Raw, rec::zero>("bombPotEveryMaxHands", rec::from(494))),
        fullOnly(F::field<&R::bombPotMinAnte, rec::Packed, rec::zero>("bombPotMinAnte", rec::from(494))),
        fullOnly(F::field<&R::bombPotMaxAnte, rec::Packed, rec::zero>("bombPotMaxAnte", rec::from(494))),
        fullOnly(F::field<&R::bombPotMinPlayers, rec::Raw, rec::zero>("bombPotMinPlayers", rec::from(494))),
        fullOnly(F::field<&R::minPartOfPlayersToFinish, rec::F64, rec::zero>("minPartOfPlayersToFinish", rec::from(546))),
        fullOnly(F::field<&R::isUseMaxBetThreshold, rec::Bool8, rec::zero>("isUseMaxBetThreshold", rec::from(562))),
        fullOnly(F::field<&R::maxBetThreshold, rec::Packed, rec::zero>("maxBetThreshold", rec::from(562))),
        fullOnly(F::field<&R::destPrizeMoneyType, Code, '_'>("destPrizeMoneyType", rec::from(608))),
        fullOnly(F::field<&R::spinMultiplier, rec::VarU32, rec::zero>("spinMultiplier", rec::from(647))),
        fullOnly(F::field<&R::explicitlySetImageCollectionId, rec::VarU64, rec::zero>("explicitlySetImageCollectionId", rec::from(651))),
        fullOnly(F::field<&R::explicitlySetFinalImageCollectionId, rec::VarU64, rec::zero>("explicitlySetFinalImageCollectionId", rec::from(651))),
    };

    // The log text does not depend on the version: every member prints.
    static constexpr const char* kTextOpen = "CTournamentInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::tournamentId>("id="),
        T::label(" [UNCHANGED]").onlyIf(&rec::tour::isUnchanged<R>),
        fullOnly(T::showAlways<&R::name>(" name=")),
        fullOnly(T::showAlways<&R::state, rec::Letter>(" state=")),
        fullOnly(T::piece(" plrs=", &appendPlayers)),
        fullOnly(T::showAlways<&R::buyIn>(" buyIn=")),
        fullOnly(T::showAlways<&R::entryFee>(" entryFee=")),
        fullOnly(T::showAlways<&R::entryFeeMoneyType, rec::Letter>(" entryFeeMoneyType=")),
        fullOnly(T::showAlways<&R::baseTimeout>(" baseTimeout=")),
        fullOnly(T::showAlways<&R::secondEntryFeePart>(" secondEntryFeePart=")),
        fullOnly(T::showAlways<&R::creatorEntryFeePart>(" creatorEntryFeePart=")),
        fullOnly(T::showAlways<&R::gameServerId>(" gameServerId=")),
        fullOnly(T::showAlways<&R::numPlayersWithTickets>(" numPlayersWithTickets=")),
        fullOnly(T::showAlways<&R::numPlayersNotParticipated>(" numPlayersNotParticipated=")),
        fullOnly(T::showAlways<&R::numPlayersKicked>(" numPlayersKicked=")),
        fullOnly(T::showAlways<&R::tournamentType, rec::Letter>(" TT=")),
        fullOnly(T::showAlways<&R::gameType, rec::Letter>(" GT=")),
        fullOnly(T::showAlways<&R::potType, rec::Letter>(" PT=")),
        fullOnly(T::showAlways<&R::moneyType, rec::Letter>(" MT=")),
        fullOnly(T::showAlways<&R::minPlayers>(" minPlrs=")),
        fullOnly(T::showAlways<&R::maxPlayers>(" maxPl=")),
        fullOnly(T::showAlways<&R::balanced>(" balanced=")),
        fullOnly(T::showAlways<&R::guaranteedPrize>(" guaranteedPrize=")),
        fullOnly(T::showAlways<&R::startDate>(" start=")),
        fullOnly(T::showAlways<&R::registrationDate>(" regDate=")),
        fullOnly(T::showAlways<&R::seatingTime>(" seatTime=")),
        fullOnly(T::showAlways<&R::lateRegistrationTimeLimit>(" lateRegistrationTimeLimit=")),
        fullOnly(T::showAlways<&R::rebuyTimeLimit>(" rebuyTimeLimit=")),
        fullOnly(T::showAlways<&R::tablesSize>(" tblSize=")),
        fullOnly(T::showAlways<&R::finalTableSize>(" finalTblSize=")),
        fullOnly(T::showAlways<&R::prizeDistribution>(" prizeDistribution=")),
        fullOnly(T::showAlways<&R::playerRegistered>(" playerRegistered=")),
        fullOnly(T::showAlways<&R::playerReEntryPossible>(" playerReEntryPossible=")),
        fullOnly(T::showAlways<&R::grantTicketTemplateName>(" grantTicketTName=")),
        fullOnly(T::showAlways<&R::prize2GrantTicketTemplateName>(" p2grantTicketTName=")),
        fullOnly(T::showAlways<&R::entryMethod>(" entryMethod=")),
        fullOnly(T::showAlways<&R::colorMark>(" colorMark=")),
        fullOnly(T::showAlways<&R::grantTicketTemplateId>(" grantTicketTId=")),
        fullOnly(T::showAlways<&R::levelTime>(" lvlTime=")),
        fullOnly(T::showAlways<&R::postAddonLevelTime>(" postAddonLvlTime=")),
        fullOnly(T::showAlways<&R::postLateRegLevelTime>(" postLateRegLvlTime=")),
        fullOnly(T::showAlways<&R::style>(" style=")),
        fullOnly(T::showAlways<&R::bnty_useKnockout>(" bnty_useKnockout=")),
        fullOnly(T::showAlways<&R::bnty_knockoutValue>(" bnty_knockoutValue=")),
        fullOnly(T::showAlways<&R::bnty_useProgressiveKnockout>(" bnty_useProgressiveKnockout=")),
        fullOnly(T::showAlways<&R::bnty_progressiveKnockoutPart>(" bnty_progressiveKnockoutPart=")),
        fullOnly(T::showAlways<&R::bnty_useBounty>(" bnty_useBounty=")),
        fullOnly(T::showAlways<&R::bnty_bountyValue>(" bnty_bountyValue=")),
        fullOnly(T::showAlways<&R::bnty_useBountyPro>(" bnty_useBountyPro=")),
        fullOnly(T::showAlways<&R::bnty_bountyProValue>(" bnty_bountyProValue=")),
        fullOnly(T::showAlways<&R::bnty_MoneyType, rec::Letter>(" bnty_MoneyType=")),
        fullOnly(T::showAlways<&R::mysteryBountyMode>(" bnty_mistery=")),
        fullOnly(T::showAlways<&R::bountyPrizePool>(" bountyPrizePool=")),
        fullOnly(T::showAlways<&R::maxEntries>(" maxEntries=")),
        fullOnly(T::showAlways<&R::entryUnionNumPlayers>(" entryUnionNumPlayers=")),
        fullOnly(T::showAlways<&R::fastFoldOccupancy>(" fastFoldOccupancy=")),
        fullOnly(T::showAlways<&R::fastFoldMinPlayers>(" fastFoldMinPlayers=")),
        fullOnly(T::showAlways<&R::fastFoldFinalStageNumPlayers>(" fastFoldFinalStageNumPlayers=")),
        fullOnly(T::showAlways<&R::reEntryTimeLimit>(" reEntryTimeLimit=")),
        fullOnly(T::showAlways<&R::useSeparateBuyInForReEntry>(" useSeparateBuyInForReEntry=")),
        fullOnly(T::showAlways<&R::reEntryBuyIn>(" reEntryBuyIn=")),
        fullOnly(T::showAlways<&R::useSeparateEntryFeeForReEntry>(" useSeparateEntryFeeForReEntry=")),
        fullOnly(T::showAlways<&R::reEntryEntryFee>(" reEntryEntryFee=")),
        fullOnly(T::showAlways<&R::mixedGameTypeName>(" mixedGameTypeName=")),
        fullOnly(T::showAlways<&R::ipRestrictionMode, rec::Letter>(" ipRestrictionMode=")),
        fullOnly(T::showAlways<&R::gpsRestrictionMode, rec::Letter>(" gpsRestrictionMode=")),
        fullOnly(T::showAlways<&R::chineseContinuousPlay, rec::Letter>(" chineseContinuousPlay=")),
        fullOnly(T::showAlways<&R::handForHandMode, rec::Letter>(" handForHandMode=")),
        fullOnly(T::showAlways<&R::needClubOwnerConfirm>(" needClubOwnerConfirm=")),
        fullOnly(T::showAlways<&R::clubId>(" club=")),
        fullOnly(T::showAlways<&R::clubBuyinCommission>(" clubBuyinCommission=")),
        fullOnly(T::showAlways<&R::playingTimeLimitInLevels>(" playingTimeLimitInLevels=")),
        fullOnly(T::showAlways<&R::gameAnteType, rec::Letter>(" gameAnteType=")),
        fullOnly(T::showAlways<&R::mphTemplateTournamentId>(" mphTemplateTournamentId=")),
        fullOnly(T::showAlways<&R::mphPeriodBetweenSubphases>(" mphPeriodBetweenSubphases=")),
        fullOnly(T::showAlways<&R::mphPhaseNumber>(" mphPhaseNumber=")),
        fullOnly(T::showAlways<&R::mphSubphaseNumber>(" mphSubphaseNumber=")),
        fullOnly(T::showAlways<&R::mphNumSubphases>(" mphNumSubphases=")),
        fullOnly(T::showAlways<&R::mphFinalTournamentId>(" mphFinalTournamentId=")),
        fullOnly(T::showAlways<&R::mphSubphasesFinalDate>(" mphSubphasesFinalDate=")),
        fullOnly(T::showAlways<&R::mphStackAdvancementType>(" mphStackAdvancementType=")),
        fullOnly(T::showAlways<&R::prizeTableName>(" prizeTableName=")),
        fullOnly(T::showAlways<&R::tokenPrizeMoneyType, rec::Letter>(" tokenPrizeMoneyType=")),
        fullOnly(T::showAlways<&R::tokenPrizeAmount>(" tokenPrizeAmount=")),
        fullOnly(T::showAlways<&R::tokenPrizeTicketPrice>(" tokenPrizeTicketPrice=")),
        fullOnly(T::showAlways<&R::ticketDistribution>(" ticketDistribution=")),
        fullOnly(T::showAlways<&R::ticketPrice>(" ticketPrice=")),
        fullOnly(T::showAlways<&R::rabbitHuntingAllowed>(" rabbitHuntingAllowed=")),
        fullOnly(T::showAlways<&R::rabbitHuntingPrice>(" rabbitHuntingPrice=")),
        fullOnly(T::showAlways<&R::shadowCopyPrizePool>(" shadowCopyPrizePool=")),
        fullOnly(T::showAlways<&R::prize2>(" prize2=")),
        fullOnly(T::showAlways<&R::prize2MoneyType, rec::Letter>(" prize2MoneyType=")),
        fullOnly(T::showAlways<&R::unregisterDisabledPeriod>(" unregisterDisabledPeriod=")),
        fullOnly(T::showAlways<&R::numPrizePlaces>(" numPrizePlaces=")),
        fullOnly(T::showAlways<&R::numUniquePlayers>(" numUniquePlayers=")),
        fullOnly(T::showAlways<&R::templateTournamentId>(" templateTournamentId=")),
        fullOnly(T::showAlways<&R::numRoundsToChangeGameTypeForMixed>(" numRoundsToChangeGameTypeForMixed=")),
        fullOnly(T::showAlways<&R::remainingPlayersToSuspend>(" remainingPlayersToSuspend=")),
        fullOnly(T::showAlways<&R::numLevelsToSuspend>(" numLevelsToSuspend=")),
        fullOnly(T::showAlways<&R::resumeDate>(" resumeDate=")),
        fullOnly(T::showAlways<&R::callBreakNumRounds>(" callBreakNumRounds=")),
        fullOnly(T::showAlways<&R::callBreakSecondWinnerPrizePart>(" callBreakSecondWinnerPrizePart=")),
        fullOnly(T::piece(" groupActivities=", &appendGroupActivities)),
        fullOnly(T::piece(" attributes=", &appendAttributes)),
        fullOnly(T::showAlways<&R::bombPotMode>(" bombPotMode=")),
        fullOnly(T::showAlways<&R::bombPotEveryMinHands>(" bombPotEveryMinHands=")),
        fullOnly(T::showAlways<&R::bombPotEveryMaxHands>(" bombPotEveryMaxHands=")),
        fullOnly(T::showAlways<&R::bombPotMinAnte>(" bombPotMinAnte=")),
        fullOnly(T::showAlways<&R::bombPotMaxAnte>(" bombPotMaxAnte=")),
        fullOnly(T::showAlways<&R::bombPotMinPlayers>(" bombPotMinPlayers=")),
        fullOnly(T::showAlways<&R::minPartOfPlayersToFinish>(" minPartOfPlayersToFinish=")),
        fullOnly(T::showAlways<&R::maxEarlyBirdsPlayers>(" maxEarlyBirdsPlayers=")),
        fullOnly(T::showAlways<&R::destPrizeMoneyType, rec::Letter>(" destPrizeMoneyType=")),
        fullOnly(T::showAlways<&R::isUseMaxBetThreshold>(" isUseMaxBetThreshold=")),
        fullOnly(T::showAlways<&R::maxBetThreshold>(" maxBetThreshold=")),
        fullOnly(T::showAlways<&R::spinMultiplier>(" spinMultiplier=")),
        fullOnly(T::showAlways<&R::explicitlySetImageCollectionId>(" explicitlySetImageCollectionId=")),
        fullOnly(T::showAlways<&R::explicitlySetFinalImageCollectionId>(" explicitlySetFinalImageCollectionId=")),
        fullOnly(T::piece("", &appendFlags)),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
