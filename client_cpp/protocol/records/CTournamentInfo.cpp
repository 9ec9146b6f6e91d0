#include "protocol/records/CTournamentInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CTournamentInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;
using rec::tour::Code;
using Pad = rec::tour::ZeroU32<R>;

namespace {

bool isFull(const R& r) { return !r.isUnchanged(); }
bool isUnchanged(const R& r) { return r.isUnchanged(); }

// Every field after the id and the mode travels only in the full form.
constexpr rec::Field<R> full(rec::Field<R> f) { return f.onlyIf(&isFull); }
constexpr rec::Show<R> shown(rec::Show<R> s) { return s.onlyIf(&isFull); }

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
        full(F::field<&R::name, rec::Text>("name")),
        full(F::field<&R::state, Code>("state")),
        full(F::field<&R::startDate, rec::Text>("startDate")),
        full(F::field<&R::registrationDate, rec::Text, rec::zero>("registrationDate", rec::from(293))),
        full(F::field<&R::seatingTime, rec::Raw, rec::zero>("seatingTime", rec::from(293))),
        full(F::field<&R::lateRegistrationTimeLimit, rec::Raw, rec::zero>("lateRegistrationTimeLimit", rec::from(293))),
        full(F::field<&R::rebuyTimeLimit, rec::Raw, rec::zero>("rebuyTimeLimit", rec::from(293))),
        full(F::field<&R::buyIn, rec::Packed>("buyIn")),
        full(F::field<&R::entryFee, rec::Packed>("entryFee")),
        full(F::field<&R::numPlayers, rec::Raw>("numPlayers")),
        full(F::field<&R::numPlayersReEntry, rec::Raw, rec::zero>("numPlayersReEntry", rec::from(224))),
        full(F::field<&R::numPlayersActive, rec::Raw>("numPlayersActive")),
        full(F::field<&R::gameType, Code>("gameType")),
        full(F::field<&R::moneyType, Code>("moneyType")),
        full(F::field<&R::baseTimeout, rec::U8>("baseTimeout")),
        full(F::field<&R::potType, Code>("potType")),
        full(F::field<&R::tournamentType, Code>("tournamentType")),
        full(F::field<&R::minPlayers, rec::Raw, 2u>("minPlayers", rec::from(318))),
        full(F::field<&R::maxPlayers, rec::Raw>("maxPlayers")),
        full(F::field<&R::flags, rec::Raw>("flags")),
        full(F::field<&R::flags2, rec::Raw, rec::zero>("flags2", rec::from(245))),
        full(F::field<&R::guaranteedPrize, rec::Packed>("guaranteedPrize")),
        full(F::field<&R::tablesSize, rec::Raw>("tablesSize")),
        full(F::field<&R::finalTableSize, rec::Raw, rec::zero>("finalTableSize", rec::from(649))),
        full(F::field<&R::numPlayersWithTickets, rec::Raw>("numPlayersWithTickets")),
        full(F::field<&R::numPlayersNotParticipated, rec::Raw>("numPlayersNotParticipated")),
        full(F::field<&R::numPlayersKicked, rec::Raw>("numPlayersKicked")),
        full(F::field<&R::prizeDistribution, Code>("prizeDistribution")),
        full(F::field<&R::entryFeeMoneyType, Code>("entryFeeMoneyType")),
        full(F::field<&R::secondEntryFeePart, rec::PartTimes100>("secondEntryFeePart", rec::below(561))),
        full(F::field<&R::secondEntryFeePart, rec::F64>("secondEntryFeePart", rec::from(561))),
        full(F::field<&R::playerRegistered, rec::Bool8>("playerRegistered")),
        full(F::field<&R::playerReEntryPossible, rec::Bool8>("playerReEntryPossible")),
        full(F::field<&R::grantTicketTemplateName, rec::Text>("grantTicketTemplateName")),
        full(F::field<&R::prize2GrantTicketTemplateName, rec::Text, rec::zero>("prize2GrantTicketTemplateName", rec::from(253))),
        full(F::field<&R::entryMethod, Code>("entryMethod")),
        full(F::field<&R::colorMark, rec::Text>("colorMark")),
        full(F::field<&R::grantTicketTemplateId, rec::Id>("grantTicketTemplateId")),
        full(F::field<&R::levelTime, rec::Raw>("levelTime")),
        full(F::field<&R::postAddonLevelTime, rec::Raw, rec::zero>("postAddonLevelTime", rec::from(192))),
        full(F::field<&R::postLateRegLevelTime, rec::Raw, rec::zero>("postLateRegLevelTime", rec::from(623))),
        full(F::field<&R::style, rec::Text>("style")),
        full(F::field<&R::bnty_useKnockout, rec::Bool8>("bnty_useKnockout")),
        full(F::field<&R::bnty_knockoutValue, rec::Packed>("bnty_knockoutValue")),
        full(F::field<&R::bnty_useProgressiveKnockout, rec::Bool8>("bnty_useProgressiveKnockout")),
        full(F::field<&R::bnty_progressiveKnockoutPart, rec::F64>("bnty_progressiveKnockoutPart")),
        full(F::field<&R::bnty_useBounty, rec::Bool8>("bnty_useBounty")),
        full(F::field<&R::bnty_bountyValue, rec::Packed>("bnty_bountyValue")),
        full(F::field<&R::bnty_useBountyPro, rec::Bool8>("bnty_useBountyPro")),
        full(F::field<&R::bnty_bountyProValue, rec::Packed>("bnty_bountyProValue")),
        full(F::field<&R::bnty_MoneyType, Code>("bnty_MoneyType")),
        full(F::field<&R::mysteryBountyMode, rec::VarU32, rec::zero>("mysteryBountyMode", rec::from(512))),
        full(F::field<&R::maxEntries, rec::Raw>("maxEntries")),
        full(F::field<&R::entryUnionNumPlayers, rec::Raw>("entryUnionNumPlayers")),
        full(F::field<&R::fastFoldOccupancy, rec::Raw>("fastFoldOccupancy")),
        full(F::field<&R::fastFoldMinPlayers, rec::Raw>("fastFoldMinPlayers")),
        full(F::field<&R::fastFoldFinalStageNumPlayers, rec::Raw>("fastFoldFinalStageNumPlayers")),
        full(F::field<&R::reEntryTimeLimit, rec::Raw>("reEntryTimeLimit")),
        full(F::field<&R::useSeparateBuyInForReEntry, rec::Bool8, rec::zero>("useSeparateBuyInForReEntry", rec::from(221))),
        full(F::field<&R::reEntryBuyIn, rec::Packed, rec::zero>("reEntryBuyIn", rec::from(221))),
        full(F::field<&R::useSeparateEntryFeeForReEntry, rec::Bool8, rec::zero>("useSeparateEntryFeeForReEntry", rec::from(221))),
        full(F::field<&R::reEntryEntryFee, rec::Packed, rec::zero>("reEntryEntryFee", rec::from(221))),
        full(F::field<&R::gameServerId, rec::Id>("gameServerId")),
        full(F::field<&R::groupActivities, rec::tour::IdSet>("groupActivities")),
        full(F::field<&R::mixedGameTypeName, rec::Text>("mixedGameTypeName")),
        full(F::field<&R::ipRestrictionMode, Code>("ipRestrictionMode")),
        full(F::field<&R::gpsRestrictionMode, Code>("gpsRestrictionMode")),
        full(F::field<&R::chineseContinuousPlay, Code>("chineseContinuousPlay")),
        full(F::field<&R::handForHandMode, Code, '_'>("handForHandMode", rec::from(239))),
        full(F::field<&R::needClubOwnerConfirm, rec::Bool8>("needClubOwnerConfirm")),
        full(F::field<&R::clubId, rec::Id>("clubId")),
        full(F::field<&R::clubBuyinCommission, rec::Packed>("clubBuyinCommission")),
        full(F::custom<&R::playingTimeLimitInLevels>("playingTimeLimitInLevels", rec::below(249), &Pad::write,
                                                     &readLimitPlaceholder, &Pad::size)),
        full(F::field<&R::playingTimeLimitInLevels, rec::Raw>("playingTimeLimitInLevels", rec::from(249))),
        full(F::field<&R::gameAnteType, Code>("gameAnteType")),
        full(F::field<&R::mphTemplateTournamentId, rec::Id, rec::zero>("mphTemplateTournamentId", rec::from(194))),
        full(F::custom("placeholder", rec::between(194, 233), &Pad::write, &Pad::read, &Pad::size)),
        full(F::field<&R::mphPeriodBetweenSubphases, rec::Raw, rec::zero>("mphPeriodBetweenSubphases", rec::from(194))),
        full(F::field<&R::mphPhaseNumber, rec::Raw, rec::zero>("mphPhaseNumber", rec::from(194))),
        full(F::field<&R::mphSubphaseNumber, rec::Raw, rec::zero>("mphSubphaseNumber", rec::from(194))),
        full(F::field<&R::mphNumSubphases, rec::Raw, rec::zero>("mphNumSubphases", rec::from(194))),
        full(F::custom("placeholder", rec::between(194, 248), &Pad::write, &Pad::read, &Pad::size)),
        full(F::custom("placeholder", rec::between(194, 233), &Pad::write, &Pad::read, &Pad::size)),
        full(F::field<&R::mphFinalTournamentId, rec::Id, rec::zero>("mphFinalTournamentId", rec::from(234))),
        full(F::field<&R::mphSubphasesFinalDate, rec::Text, rec::zero>("mphSubphasesFinalDate", rec::from(234))),
        full(F::field<&R::mphStackAdvancementType, rec::VarU32, rec::zero>("mphStackAdvancementType", rec::from(658))),
        full(F::custom<&R::prizeTableName>("prizeTableName", rec::from(215), &writePrizeTable, &readPrizeTable,
                                           &prizeTableSize, &defaultPrizeTable)),
        full(F::field<&R::tokenPrizeMoneyType, Code, '_'>("tokenPrizeMoneyType", rec::from(242))),
        full(F::field<&R::tokenPrizeAmount, rec::Packed, rec::zero>("tokenPrizeAmount", rec::from(242))),
        full(F::field<&R::tokenPrizeTicketPrice, rec::Packed, rec::zero>("tokenPrizeTicketPrice", rec::from(242))),
        full(F::field<&R::ticketDistribution, Code, ' '>("ticketDistribution", rec::from(319))),
        full(F::field<&R::ticketPrice, rec::Packed, rec::zero>("ticketPrice", rec::from(319))),
        full(F::attributes(rec::from(217))),
        full(F::field<&R::rabbitHuntingAllowed, rec::Bool8, rec::zero>("rabbitHuntingAllowed", rec::from(250))),
        full(F::field<&R::rabbitHuntingPrice, rec::Packed, rec::zero>("rabbitHuntingPrice", rec::from(250))),
        full(F::field<&R::shadowCopyPrizePool, rec::Packed, rec::zero>("shadowCopyPrizePool", rec::from(264))),
        full(F::field<&R::prize2MoneyType, Code, '_'>("prize2MoneyType", rec::from(266))),
        full(F::field<&R::prize2, rec::Packed, rec::zero>("prize2", rec::from(266))),
        full(F::field<&R::bountyPrizePool, rec::Packed, rec::zero>("bountyPrizePool", rec::from(270))),
        full(F::field<&R::unregisterDisabledPeriod, rec::VarU32, rec::zero>("unregisterDisabledPeriod", rec::from(290))),
        full(F::field<&R::numPrizePlaces, rec::VarU32, rec::zero>("numPrizePlaces", rec::from(316))),
        full(F::field<&R::numUniquePlayers, rec::VarU32, rec::zero>("numUniquePlayers", rec::from(325))),
        full(F::field<&R::remainingPlayersToSuspend, rec::VarU32, rec::zero>("remainingPlayersToSuspend", rec::from(326))),
        full(F::field<&R::numLevelsToSuspend, rec::VarU32, rec::zero>("numLevelsToSuspend", rec::from(326))),
        full(F::field<&R::resumeDate, rec::Text, rec::zero>("resumeDate", rec::from(326))),
        full(F::field<&R::callBreakNumRounds, rec::VarU32, rec::zero>("callBreakNumRounds", rec::from(369))),
        full(F::field<&R::callBreakSecondWinnerPrizePart, rec::F64, rec::zero>("callBreakSecondWinnerPrizePart", rec::from(369))),
        full(F::field<&R::balanced, rec::VarU32>("balanced", rec::from(387))),
        full(F::field<&R::templateTournamentId, rec::Id, rec::zero>("templateTournamentId", rec::from(404))),
        full(F::field<&R::creatorEntryFeePart, rec::PartTimes100, rec::zero>("creatorEntryFeePart", rec::between(453, 560))),
        full(F::field<&R::creatorEntryFeePart, rec::F64>("creatorEntryFeePart", rec::from(561))),
        full(F::field<&R::numRoundsToChangeGameTypeForMixed, rec::Raw, rec::zero>("numRoundsToChangeGameTypeForMixed", rec::from(454))),
        full(F::field<&R::maxEarlyBirdsPlayers, rec::Raw, rec::zero>("maxEarlyBirdsPlayers", rec::from(463))),
        full(F::field<&R::bombPotMode, rec::Raw, rec::zero>("bombPotMode", rec::from(494))),
        full(F::field<&R::bombPotEveryMinHands, rec::Raw, rec::zero>("bombPotEveryMinHands", rec::from(494))),
        full(F::field<&R::bombPotEveryMaxHands, rec::Raw, rec::zero>("bombPotEveryMaxHands", rec::from(494))),
        full(F::field<&R::bombPotMinAnte, rec::Packed, rec::zero>("bombPotMinAnte", rec::from(494))),
        full(F::field<&R::bombPotMaxAnte, rec::Packed, rec::zero>("bombPotMaxAnte", rec::from(494))),
        full(F::field<&R::bombPotMinPlayers, rec::Raw, rec::zero>("bombPotMinPlayers", rec::from(494))),
        full(F::field<&R::minPartOfPlayersToFinish, rec::F64, rec::zero>("minPartOfPlayersToFinish", rec::from(546))),
        full(F::field<&R::isUseMaxBetThreshold, rec::Bool8, rec::zero>("isUseMaxBetThreshold", rec::from(562))),
        full(F::field<&R::maxBetThreshold, rec::Packed, rec::zero>("maxBetThreshold", rec::from(562))),
        full(F::field<&R::destPrizeMoneyType, Code, '_'>("destPrizeMoneyType", rec::from(608))),
        full(F::field<&R::spinMultiplier, rec::VarU32, rec::zero>("spinMultiplier", rec::from(647))),
        full(F::field<&R::explicitlySetImageCollectionId, rec::VarU64, rec::zero>("explicitlySetImageCollectionId", rec::from(651))),
        full(F::field<&R::explicitlySetFinalImageCollectionId, rec::VarU64, rec::zero>("explicitlySetFinalImageCollectionId", rec::from(651))),
    };

    // The log text does not depend on the version: every member prints.
    static constexpr const char* kTextOpen = "CTournamentInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::tournamentId>("id="),
        T::label(" [UNCHANGED]").onlyIf(&isUnchanged),
        shown(T::showAlways<&R::name>(" name=")),
        shown(T::showAlways<&R::state, rec::Letter>(" state=")),
        shown(T::piece(" plrs=", &appendPlayers)),
        shown(T::showAlways<&R::buyIn>(" buyIn=")),
        shown(T::showAlways<&R::entryFee>(" entryFee=")),
        shown(T::showAlways<&R::entryFeeMoneyType, rec::Letter>(" entryFeeMoneyType=")),
        shown(T::showAlways<&R::baseTimeout>(" baseTimeout=")),
        shown(T::showAlways<&R::secondEntryFeePart>(" secondEntryFeePart=")),
        shown(T::showAlways<&R::creatorEntryFeePart>(" creatorEntryFeePart=")),
        shown(T::showAlways<&R::gameServerId>(" gameServerId=")),
        shown(T::showAlways<&R::numPlayersWithTickets>(" numPlayersWithTickets=")),
        shown(T::showAlways<&R::numPlayersNotParticipated>(" numPlayersNotParticipated=")),
        shown(T::showAlways<&R::numPlayersKicked>(" numPlayersKicked=")),
        shown(T::showAlways<&R::tournamentType, rec::Letter>(" TT=")),
        shown(T::showAlways<&R::gameType, rec::Letter>(" GT=")),
        shown(T::showAlways<&R::potType, rec::Letter>(" PT=")),
        shown(T::showAlways<&R::moneyType, rec::Letter>(" MT=")),
        shown(T::showAlways<&R::minPlayers>(" minPlrs=")),
        shown(T::showAlways<&R::maxPlayers>(" maxPl=")),
        shown(T::showAlways<&R::balanced>(" balanced=")),
        shown(T::showAlways<&R::guaranteedPrize>(" guaranteedPrize=")),
        shown(T::showAlways<&R::startDate>(" start=")),
        shown(T::showAlways<&R::registrationDate>(" regDate=")),
        shown(T::showAlways<&R::seatingTime>(" seatTime=")),
        shown(T::showAlways<&R::lateRegistrationTimeLimit>(" lateRegistrationTimeLimit=")),
        shown(T::showAlways<&R::rebuyTimeLimit>(" rebuyTimeLimit=")),
        shown(T::showAlways<&R::tablesSize>(" tblSize=")),
        shown(T::showAlways<&R::finalTableSize>(" finalTblSize=")),
        shown(T::showAlways<&R::prizeDistribution>(" prizeDistribution=")),
        shown(T::showAlways<&R::playerRegistered>(" playerRegistered=")),
        shown(T::showAlways<&R::playerReEntryPossible>(" playerReEntryPossible=")),
        shown(T::showAlways<&R::grantTicketTemplateName>(" grantTicketTName=")),
        shown(T::showAlways<&R::prize2GrantTicketTemplateName>(" p2grantTicketTName=")),
        shown(T::showAlways<&R::entryMethod>(" entryMethod=")),
        shown(T::showAlways<&R::colorMark>(" colorMark=")),
        shown(T::showAlways<&R::grantTicketTemplateId>(" grantTicketTId=")),
        shown(T::showAlways<&R::levelTime>(" lvlTime=")),
        shown(T::showAlways<&R::postAddonLevelTime>(" postAddonLvlTime=")),
        shown(T::showAlways<&R::postLateRegLevelTime>(" postLateRegLvlTime=")),
        shown(T::showAlways<&R::style>(" style=")),
        shown(T::showAlways<&R::bnty_useKnockout>(" bnty_useKnockout=")),
        shown(T::showAlways<&R::bnty_knockoutValue>(" bnty_knockoutValue=")),
        shown(T::showAlways<&R::bnty_useProgressiveKnockout>(" bnty_useProgressiveKnockout=")),
        shown(T::showAlways<&R::bnty_progressiveKnockoutPart>(" bnty_progressiveKnockoutPart=")),
        shown(T::showAlways<&R::bnty_useBounty>(" bnty_useBounty=")),
        shown(T::showAlways<&R::bnty_bountyValue>(" bnty_bountyValue=")),
        shown(T::showAlways<&R::bnty_useBountyPro>(" bnty_useBountyPro=")),
        shown(T::showAlways<&R::bnty_bountyProValue>(" bnty_bountyProValue=")),
        shown(T::showAlways<&R::bnty_MoneyType, rec::Letter>(" bnty_MoneyType=")),
        shown(T::showAlways<&R::mysteryBountyMode>(" bnty_mistery=")),
        shown(T::showAlways<&R::bountyPrizePool>(" bountyPrizePool=")),
        shown(T::showAlways<&R::maxEntries>(" maxEntries=")),
        shown(T::showAlways<&R::entryUnionNumPlayers>(" entryUnionNumPlayers=")),
        shown(T::showAlways<&R::fastFoldOccupancy>(" fastFoldOccupancy=")),
        shown(T::showAlways<&R::fastFoldMinPlayers>(" fastFoldMinPlayers=")),
        shown(T::showAlways<&R::fastFoldFinalStageNumPlayers>(" fastFoldFinalStageNumPlayers=")),
        shown(T::showAlways<&R::reEntryTimeLimit>(" reEntryTimeLimit=")),
        shown(T::showAlways<&R::useSeparateBuyInForReEntry>(" useSeparateBuyInForReEntry=")),
        shown(T::showAlways<&R::reEntryBuyIn>(" reEntryBuyIn=")),
        shown(T::showAlways<&R::useSeparateEntryFeeForReEntry>(" useSeparateEntryFeeForReEntry=")),
        shown(T::showAlways<&R::reEntryEntryFee>(" reEntryEntryFee=")),
        shown(T::showAlways<&R::mixedGameTypeName>(" mixedGameTypeName=")),
        shown(T::showAlways<&R::ipRestrictionMode, rec::Letter>(" ipRestrictionMode=")),
        shown(T::showAlways<&R::gpsRestrictionMode, rec::Letter>(" gpsRestrictionMode=")),
        shown(T::showAlways<&R::chineseContinuousPlay, rec::Letter>(" chineseContinuousPlay=")),
        shown(T::showAlways<&R::handForHandMode, rec::Letter>(" handForHandMode=")),
        shown(T::showAlways<&R::needClubOwnerConfirm>(" needClubOwnerConfirm=")),
        shown(T::showAlways<&R::clubId>(" club=")),
        shown(T::showAlways<&R::clubBuyinCommission>(" clubBuyinCommission=")),
        shown(T::showAlways<&R::playingTimeLimitInLevels>(" playingTimeLimitInLevels=")),
        shown(T::showAlways<&R::gameAnteType, rec::Letter>(" gameAnteType=")),
        shown(T::showAlways<&R::mphTemplateTournamentId>(" mphTemplateTournamentId=")),
        shown(T::showAlways<&R::mphPeriodBetweenSubphases>(" mphPeriodBetweenSubphases=")),
        shown(T::showAlways<&R::mphPhaseNumber>(" mphPhaseNumber=")),
        shown(T::showAlways<&R::mphSubphaseNumber>(" mphSubphaseNumber=")),
        shown(T::showAlways<&R::mphNumSubphases>(" mphNumSubphases=")),
        shown(T::showAlways<&R::mphFinalTournamentId>(" mphFinalTournamentId=")),
        shown(T::showAlways<&R::mphSubphasesFinalDate>(" mphSubphasesFinalDate=")),
        shown(T::showAlways<&R::mphStackAdvancementType>(" mphStackAdvancementType=")),
        shown(T::showAlways<&R::prizeTableName>(" prizeTableName=")),
        shown(T::showAlways<&R::tokenPrizeMoneyType, rec::Letter>(" tokenPrizeMoneyType=")),
        shown(T::showAlways<&R::tokenPrizeAmount>(" tokenPrizeAmount=")),
        shown(T::showAlways<&R::tokenPrizeTicketPrice>(" tokenPrizeTicketPrice=")),
        shown(T::showAlways<&R::ticketDistribution>(" ticketDistribution=")),
        shown(T::showAlways<&R::ticketPrice>(" ticketPrice=")),
        shown(T::showAlways<&R::rabbitHuntingAllowed>(" rabbitHuntingAllowed=")),
        shown(T::showAlways<&R::rabbitHuntingPrice>(" rabbitHuntingPrice=")),
        shown(T::showAlways<&R::shadowCopyPrizePool>(" shadowCopyPrizePool=")),
        shown(T::showAlways<&R::prize2>(" prize2=")),
        shown(T::showAlways<&R::prize2MoneyType, rec::Letter>(" prize2MoneyType=")),
        shown(T::showAlways<&R::unregisterDisabledPeriod>(" unregisterDisabledPeriod=")),
        shown(T::showAlways<&R::numPrizePlaces>(" numPrizePlaces=")),
        shown(T::showAlways<&R::numUniquePlayers>(" numUniquePlayers=")),
        shown(T::showAlways<&R::templateTournamentId>(" templateTournamentId=")),
        shown(T::showAlways<&R::numRoundsToChangeGameTypeForMixed>(" numRoundsToChangeGameTypeForMixed=")),
        shown(T::showAlways<&R::remainingPlayersToSuspend>(" remainingPlayersToSuspend=")),
        shown(T::showAlways<&R::numLevelsToSuspend>(" numLevelsToSuspend=")),
        shown(T::showAlways<&R::resumeDate>(" resumeDate=")),
        shown(T::showAlways<&R::callBreakNumRounds>(" callBreakNumRounds=")),
        shown(T::showAlways<&R::callBreakSecondWinnerPrizePart>(" callBreakSecondWinnerPrizePart=")),
        shown(T::piece(" groupActivities=", &appendGroupActivities)),
        shown(T::piece(" attributes=", &appendAttributes)),
        shown(T::showAlways<&R::bombPotMode>(" bombPotMode=")),
        shown(T::showAlways<&R::bombPotEveryMinHands>(" bombPotEveryMinHands=")),
        shown(T::showAlways<&R::bombPotEveryMaxHands>(" bombPotEveryMaxHands=")),
        shown(T::showAlways<&R::bombPotMinAnte>(" bombPotMinAnte=")),
        shown(T::showAlways<&R::bombPotMaxAnte>(" bombPotMaxAnte=")),
        shown(T::showAlways<&R::bombPotMinPlayers>(" bombPotMinPlayers=")),
        shown(T::showAlways<&R::minPartOfPlayersToFinish>(" minPartOfPlayersToFinish=")),
        shown(T::showAlways<&R::maxEarlyBirdsPlayers>(" maxEarlyBirdsPlayers=")),
        shown(T::showAlways<&R::destPrizeMoneyType, rec::Letter>(" destPrizeMoneyType=")),
        shown(T::showAlways<&R::isUseMaxBetThreshold>(" isUseMaxBetThreshold=")),
        shown(T::showAlways<&R::maxBetThreshold>(" maxBetThreshold=")),
        shown(T::showAlways<&R::spinMultiplier>(" spinMultiplier=")),
        shown(T::showAlways<&R::explicitlySetImageCollectionId>(" explicitlySetImageCollectionId=")),
        shown(T::showAlways<&R::explicitlySetFinalImageCollectionId>(" explicitlySetFinalImageCollectionId=")),
        shown(T::piece("", &appendFlags)),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;

} // namespace Poker
