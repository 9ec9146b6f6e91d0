#include "protocol/records/CTournamentInfoEx.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/SignedVarCodec.h"
#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordSchema.h"

#include <algorithm>

namespace Poker {

using vex::base::CStringUtf8;
using R = CTournamentInfoEx;
using B = CTournamentInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;
using rec::tour::Code;

namespace {

bool isFull(const R& r) { return !r.isUnchanged(); }
constexpr rec::Field<R> full(rec::Field<R> f) { return f.onlyIf(&isFull); }
constexpr rec::Show<R> shown(rec::Show<R> s) { return s.onlyIf(&isFull); }

// The first level of a multi-phase tournament in one byte: 255 stands for "none".
struct InitialLevel {
    static constexpr std::uint32_t kFixedSize = 1;
    static void write(COutStream& out, std::uint32_t v) { out.writeByte(static_cast<std::uint8_t>(v)); }
    static void read(CInStream& in, std::uint32_t& v) noexcept
    {
        std::uint8_t b = 0;
        in.readByte(&b);
        v = b == 0xFF ? R::kNoInitialLevel : b;
    }
    static std::uint64_t size(std::uint32_t, std::uint32_t) noexcept { return 1; }
};

// 'C' when blinds grow from a starting blind by a factor, 'T' when they follow the table.
void appendLevelChange(const R& r, CStringUtf8& out, std::uint32_t)
{
    out.appendInt64(r.startingBlindAmount != 0 || r.blindIncreaseCoeff != 0 ? 'C' : 'T');
}

void appendPlace(const R& r, CStringUtf8& out, std::uint32_t)
{
    out.appendInt64(r.playerPlace).append('/').appendInt64(r.playerPlaceTo);
}

} // namespace

// Rows of the lobby record that older versions carried here are read into the same
// members; the lobby record's own entries for them are closed at those versions.
template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTournamentInfoEx";
    static constexpr const char* kListName = "CTournamentInfoEx";
    static constexpr rec::Field<R> kFields[] = {
        F::base<B>(),
        full(F::field<&R::level, rec::U8>("level")),
        full(F::field<&R::lastEvent, rec::Text>("lastEvent")),
        full(F::field<&B::seatingTime, rec::Raw>("seatingTime", rec::below(293))),
        full(F::field<&R::playingTime, rec::Raw>("playingTime")),
        full(F::field<&R::breakTime, rec::Raw>("breakTime")),
        full(F::field<&R::currentLevelTime, rec::Raw, rec::zero>("currentLevelTime", rec::from(639))),
        full(F::field<&R::regularPeriod, rec::Raw>("regularPeriod")),
        full(F::field<&B::minPlayers, rec::Raw>("minPlayers", rec::below(318))),
        full(F::field<&R::startFunds, rec::Packed>("startFunds")),
        full(F::field<&B::registrationDate, rec::Text>("registrationDate", rec::below(293))),
        full(F::field<&R::sngCancelDate, rec::Text, rec::zero>("sngCancelDate", rec::from(244))),
        full(F::field<&R::parentTournamentId, rec::Id>("parentTournamentId")),
        full(F::field<&R::numSelectedPlayers, rec::As<std::uint16_t>>("numSelectedPlayers")),
        full(F::field<&R::creatorId, rec::Id>("creatorId")),
        full(F::field<&R::minPlayerLevel, rec::VarId>("minPlayerLevel")),
        full(F::field<&B::prize2MoneyType, Code>("prize2MoneyType", rec::below(266))),
        full(F::field<&B::prize2, rec::Packed>("prize2", rec::below(266))),
        full(F::field<&R::prize2Players, rec::Raw>("prize2Players")),
        full(F::field<&R::numPrize2PlayersByPrizePoolFactor, rec::Raw, rec::zero>("numPrize2PlayersByPrizePoolFactor", rec::from(237))),
        full(F::field<&R::numPrize2PlayersWithGrantTicket, rec::Raw, rec::zero>("numPrize2PlayersWithGrantTicket", rec::from(252))),
        full(F::field<&R::prize2GrantTicketTemplateId, rec::Id, rec::zero>("prize2GrantTicketTemplateId", rec::from(252))),
        full(F::field<&R::prize2GrantTicketPrice, rec::Packed, rec::zero>("prize2GrantTicketPrice", rec::from(298))),
        full(F::field<&R::comment, rec::Text>("comment")),
        full(F::field<&R::prize2Distribution, Code>("prize2Distribution")),
        full(F::field<&R::requirePlayerTag, rec::Bool8>("requirePlayerTag")),
        full(F::field<&R::tag, rec::Text>("tag")),
        full(F::field<&R::startingBlindAmount, rec::Packed>("startingBlindAmount")),
        full(F::field<&R::blindIncreaseCoeff, rec::Raw>("blindIncreaseCoeff")),
        full(F::field<&R::numRebuyAllowed, rec::Raw>("numRebuyAllowed")),
        full(F::field<&B::rebuyTimeLimit, rec::Raw>("rebuyTimeLimit", rec::below(293))),
        full(F::field<&R::rebuyHiChipsAmountThreshold, rec::Packed>("rebuyHiChipsAmountThreshold")),
        full(F::field<&R::rebuyChipsAmount, rec::Packed>("rebuyChipsAmount")),
        full(F::field<&R::rebuyChipsCost, rec::Packed>("rebuyChipsCost")),
        full(F::field<&R::addonTimeLimit, rec::Raw>("addonTimeLimit")),
        full(F::field<&R::addonChipsAmount, rec::Packed>("addonChipsAmount")),
        full(F::field<&R::addonChipsCost, rec::Packed>("addonChipsCost")),
        full(F::field<&R::extraBuyIn, rec::Packed>("extraBuyIn")),
        full(F::field<&R::virtualPrizePool, rec::Packed>("virtualPrizePool")),
        full(F::field<&R::numberOfRebuyMade, rec::Raw>("numberOfRebuyMade")),
        full(F::field<&R::numberOfAddonMade, rec::Raw>("numberOfAddonMade")),
        full(F::field<&B::lateRegistrationTimeLimit, rec::Raw>("lateRegistrationTimeLimit", rec::below(293))),
        full(F::field<&B::ticketDistribution, Code>("ticketDistribution", rec::below(319))),
        full(F::field<&B::ticketPrice, rec::Packed>("ticketPrice", rec::below(319))),
        full(F::field<&B::prizeTableName, rec::Text>("prizeTableName", rec::below(215))),
        full(F::field<&R::specialPrizeDescription, rec::Text>("specialPrizeDescription")),
        full(F::field<&R::sharedPrizeType, Code>("sharedPrizeType")),
        full(F::field<&R::playingTimeoutPrizeType, Code>("playingTimeoutPrizeType")),
        full(F::field<&R::ownerId, rec::Id>("ownerId")),
        full(F::field<&R::ownerGuaranteedPrizeTransactionId, rec::Id>("ownerGuaranteedPrizeTransactionId")),
        full(F::field<&R::ownerPrize2TransactionId, rec::Id>("ownerPrize2TransactionId")),
        full(F::field<&R::finishLRAfterFPLT, rec::Bool8>("finishLRAfterFPLT")),
        full(F::field<&R::finishLRAfterBubble, rec::Bool8>("finishLRAfterBubble")),
        full(F::field<&B::templateTournamentId, rec::Id>("templateTournamentId", rec::below(404))),
        full(F::field<&R::lstBegDate, rec::Text>("lstBegDate")),
        full(F::field<&R::lstEndDuration, rec::Raw>("lstEndDuration")),
        full(F::field<&R::lstCancelDuration, rec::Raw>("lstCancelDuration")),
        full(F::field<&B::shadowCopyPrizePool, rec::Packed>("shadowCopyPrizePool", rec::below(264))),
        full(F::field<&R::spinTotalPrizeAmount, rec::Packed>("spinTotalPrizeAmount")),
        full(F::field<&R::spinSelectedPrizeItemIndex, rec::Raw>("spinSelectedPrizeItemIndex")),
        // Below 557 nobody sent it: the lobby record's entry has already set it to 0.
        full(F::field<&B::spinMultiplier, rec::VarU32>("spinMultiplier", rec::between(557, 646))),
        full(F::field<&R::rebuyFee, rec::Packed>("rebuyFee")),
        full(F::field<&R::addonFee, rec::Packed>("addonFee")),
        full(F::field<&R::levelTableName, rec::Text>("levelTableName")),
        full(F::field<&B::bountyPrizePool, rec::Packed>("bountyPrizePool", rec::below(270))),
        full(F::field<&R::rummyCardsOnHand, rec::U32>("rummyCardsOnHand")),
        full(F::field<&R::rummyNumDeals, rec::U32>("rummyNumDeals")),
        full(F::field<&R::numDecks, rec::U32>("numDecks")),
        full(F::field<&R::shootoutRoundNumber, rec::VarU32>("shootoutRoundNumber")),
        full(F::field<&R::minCash, rec::Packed, rec::zero>("minCash", rec::from(223))),
        full(F::field<&R::maxCash, rec::Packed, rec::zero>("maxCash", rec::from(223))),
        full(F::field<&R::avgCash, rec::Packed, rec::zero>("avgCash", rec::from(223))),
        full(F::field<&R::numTables, rec::VarU32, rec::zero>("numTables", rec::from(223))),
        full(F::field<&R::playerPlace, rec::VarS32, -1>("playerPlace", rec::from(223))),
        full(F::field<&R::playerPlaceTo, rec::VarS32, -1>("playerPlaceTo", rec::from(223))),
        full(F::field<&R::playerExpectedPlace, rec::VarS32, -1>("playerExpectedPlace", rec::from(223))),
        full(F::field<&R::playerEntryCnt, rec::VarU32, rec::zero>("playerEntryCnt", rec::from(223))),
        full(F::field<&R::prizePaidAmount, rec::Packed, rec::zero>("prizePaidAmount", rec::from(377))),
        full(F::field<&R::prize2PaidAmount, rec::Packed, rec::zero>("prize2PaidAmount", rec::from(377))),
        full(F::field<&R::nextPlacePrize, rec::Packed, rec::zero>("nextPlacePrize", rec::from(377))),
        full(F::field<&R::nextPlacePrize2, rec::Packed, rec::zero>("nextPlacePrize2", rec::from(377))),
        full(F::field<&R::nextPrizeStep, rec::Packed, rec::zero>("nextPrizeStep", rec::from(377))),
        full(F::field<&R::nextPrize2Step, rec::Packed, rec::zero>("nextPrize2Step", rec::from(377))),
        full(F::field<&R::placeForNextPrizeStep, rec::VarS32, -1>("placeForNextPrizeStep", rec::from(377))),
        full(F::field<&R::placeForNextPrize2Step, rec::VarS32, -1>("placeForNextPrize2Step", rec::from(377))),
        full(F::field<&R::isTerminating, rec::Bool8, rec::zero>("isTerminating", rec::from(402))),
        full(F::field<&R::chatRestrictions, rec::VarS32, rec::zero>("chatRestrictions", rec::from(462))),
        full(F::field<&R::mphInitialLevel, InitialLevel, R::kNoInitialLevel>("mphInitialLevel", rec::from(553))),
        full(F::field<&R::networkRebuyFeePart, rec::F64, rec::zero>("networkRebuyFeePart", rec::from(561))),
        full(F::field<&R::networkAddonFeePart, rec::F64, rec::zero>("networkAddonFeePart", rec::from(561))),
        full(F::field<&R::networkReentryFeePart, rec::F64, rec::zero>("networkReentryFeePart", rec::from(561))),
        full(F::field<&R::creatorName, rec::Text, rec::zero>("creatorName", rec::from(568))),
        full(F::field<&R::creatorAvatarId, rec::VarU64, rec::zero>("creatorAvatarId", rec::from(568))),
    };

    static constexpr const char* kTextOpen = "CTournamentInfoEx( ";
    static constexpr rec::Show<R> kText[] = {
        T::part<B>(),
        shown(T::showAlways<&R::level>(" lvl=")),
        shown(T::showAlways<&R::lastEvent>(" le=")),
        shown(T::showAlways<&R::playingTime>(" playTime=")),
        shown(T::showAlways<&R::breakTime>(" brTime=")),
        shown(T::showAlways<&R::currentLevelTime>(" crntLvlTime=")),
        shown(T::showAlways<&R::regularPeriod>(" regPeriod=")),
        shown(T::showAlways<&R::startFunds>(" startFunds=")),
        shown(T::showAlways<&R::sngCancelDate>(" sngCancelDate=")),
        shown(T::showAlways<&R::lstBegDate>(" lstBegDate=")),
        shown(T::showAlways<&R::lstEndDuration>(" lstEndDuration=")),
        shown(T::showAlways<&R::lstCancelDuration>(" lstCancelDuration=")),
        shown(T::showAlways<&R::tag>(" tag=")),
        shown(T::showAlways<&R::requirePlayerTag>(" requirePlayerTag=")),
        shown(T::piece(" levelChange=", &appendLevelChange)),
        shown(T::showAlways<&R::numRebuyAllowed>(" numRebuyAllowed=")),
        shown(T::showAlways<&R::rebuyHiChipsAmountThreshold>(" rebuyHiChipsAmountThreshold=")),
        shown(T::showAlways<&R::rebuyChipsAmount>(" rebuyChipsAmount=")),
        shown(T::showAlways<&R::rebuyChipsCost>(" rebuyChipsCost=")),
        shown(T::showAlways<&R::addonTimeLimit>(" addonTimeLimit=")),
        shown(T::showAlways<&R::addonChipsAmount>(" addonChipsAmount=")),
        shown(T::showAlways<&R::addonChipsCost>(" addonChipsCost=")),
        shown(T::showAlways<&R::extraBuyIn>(" extraBuyIn=")),
        shown(T::showAlways<&R::virtualPrizePool>(" virtualPrizePool=")),
        shown(T::showAlways<&R::numberOfRebuyMade>(" numberOfRebuyMade=")),
        shown(T::showAlways<&R::numberOfAddonMade>(" numberOfAddonMade=")),
        shown(T::showAlways<&R::levelTableName>(" levelTableName=")),
        shown(T::showAlways<&R::specialPrizeDescription>(" specialPrizeDescription=")),
        shown(T::showAlways<&R::sharedPrizeType, rec::Letter>(" sharedPrizeType=")),
        shown(T::showAlways<&R::playingTimeoutPrizeType, rec::Letter>(" playingTimeoutPrizeType=")),
        shown(T::showAlways<&R::ownerId>(" ownerId=")),
        shown(T::showAlways<&R::ownerGuaranteedPrizeTransactionId>(" ownerGuaranteedPrizeTransactionId=")),
        shown(T::showAlways<&R::ownerPrize2TransactionId>(" ownerPrize2TransactionId=")),
        shown(T::showAlways<&R::finishLRAfterFPLT>(" finishLRAfterFPLT=")),
        shown(T::showAlways<&R::finishLRAfterBubble>(" finishLRAfterBubble=")),
        shown(T::showAlways<&R::spinTotalPrizeAmount>(" spinTotalPrizeAmount=")),
        shown(T::showAlways<&R::spinSelectedPrizeItemIndex>(" spinSelectedPrizeItemIndex=")),
        shown(T::showAlways<&R::rebuyFee>(" rebuyFee=")),
        shown(T::showAlways<&R::addonFee>(" addonFee=")),
        shown(T::showAlways<&B::bountyPrizePool>(" bountyPrizePool=")),
        shown(T::showAlways<&R::numDecks>(" numDecks=")),
        shown(T::showAlways<&R::rummyCardsOnHand>(" rummyCardsOnHand=")),
        shown(T::showAlways<&R::rummyNumDeals>(" rummyNumDeals=")),
        shown(T::showAlways<&R::shootoutRoundNumber>(" shootoutRoundNumber=")),
        shown(T::showAlways<&R::minCash>(" minCash=")),
        shown(T::showAlways<&R::maxCash>(" maxCash=")),
        shown(T::showAlways<&R::avgCash>(" avgCash=")),
        shown(T::showAlways<&R::numTables>(" numTables=")),
        shown(T::showAlways<&R::prizePaidAmount>(" prizePaidAmount=")),
        shown(T::showAlways<&R::prize2PaidAmount>(" prize2PaidAmount=")),
        shown(T::showAlways<&R::nextPlacePrize>(" nextPlacePrize=")),
        shown(T::showAlways<&R::nextPlacePrize2>(" nextPlacePrize2=")),
        shown(T::showAlways<&R::nextPrizeStep>(" nextPrizeStep=")),
        shown(T::showAlways<&R::nextPrize2Step>(" nextPrize2Step=")),
        shown(T::showAlways<&R::placeForNextPrizeStep>(" placeForNextPrizeStep=")),
        shown(T::showAlways<&R::placeForNextPrize2Step>(" placeForNextPrize2Step=")),
        shown(T::piece(" playerPlace=", &appendPlace)),
        shown(T::showAlways<&R::playerExpectedPlace>(" playerExpectedPlace=")),
        shown(T::showAlways<&R::playerEntryCnt>(" playerEntryCnt=")),
        shown(T::showAlways<&R::prize2GrantTicketPrice>(" prize2GrantTicketPrice=")),
        shown(T::showAlways<&R::isTerminating>(" isTerminating=")),
        shown(T::showAlways<&R::chatRestrictions>(" chatRestrictions=")),
        shown(T::showAlways<&R::mphInitialLevel>(" mphInitialLevel=")),
        shown(T::showAlways<&R::parentTournamentId>(" parentTournamentId=")),
        shown(T::showAlways<&R::numSelectedPlayers>(" numSelectedPlayers=")),
        shown(T::showAlways<&R::creatorId>(" creatorId=")),
        shown(T::showAlways<&R::creatorName>(" creatorName=")),
        shown(T::showAlways<&R::creatorAvatarId>(" creatorAvatarId=")),
        shown(T::showAlways<&R::minPlayerLevel>(" minPlayerLevel=")),
        shown(T::showAlways<&R::prize2Players>(" prize2Players=")),
        shown(T::showAlways<&R::numPrize2PlayersByPrizePoolFactor>(" numPrize2PlayersByPrizePoolFactor=")),
        shown(T::showAlways<&R::numPrize2PlayersWithGrantTicket>(" numPrize2PlayersWithGrantTicket=")),
        shown(T::showAlways<&R::prize2GrantTicketTemplateId>(" prize2GrantTicketTemplateId=")),
        shown(T::showAlways<&R::prize2Distribution, rec::Letter>(" prize2Distribution=")),
        shown(T::showAlways<&R::completeAfterAddonPauseByTicketDistribution>(" completeAfterAddonPauseByTicketDistribution=")),
        shown(T::showAlways<&R::preliminaryCompleteAfterAddonPauseByTicketDistribution>(
            " preliminaryCompleteAfterAddonPauseByTicketDistribution=")),
        shown(T::showAlways<&R::sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD>(
            " sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD=")),
        shown(T::showAlways<&R::switchToSharePrizeDistribution>(" switchToSharePrizeDistribution=")),
        shown(T::showAlways<&R::usedSharedPrizeType, rec::Letter>(" usedSharedPrizeType=")),
        shown(T::showAlways<&R::startingBlindAmount>(" startingBlindAmount=")),
        shown(T::showAlways<&R::blindIncreaseCoeff>(" blindIncreaseCoeff=")),
        shown(T::showAlways<&R::comment>(" comment=")),
        shown(T::showAlways<&R::networkRebuyFeePart>(" networkRebuyFeePart=")),
        shown(T::showAlways<&R::networkAddonFeePart>(" networkAddonFeePart=")),
        shown(T::showAlways<&R::networkReentryFeePart>(" networkReentryFeePart=")),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;

// The lobby record as it is, the bounty pool included; only the mode becomes "full".
CTournamentInfoEx::CTournamentInfoEx(const CTournamentInfo& info) : CTournamentInfo(info)
{
    changeMode = kFull;
}

Funds CTournamentInfoEx::prizePool() const
{
    if (prizeDistribution == 'P')
        return spinTotalPrizeAmount;
    if (mphFinalTournamentId != 0 && prizeDistribution == 'M')
        return 0;
    Funds buy = buyIn;
    Funds reBuy = reEntryBuyIn;
    if (clubId != 0) {
        buy -= clubBuyinCommission;
        reBuy -= clubBuyinCommission;
    }
    const std::int64_t entries = entryCount() - numPlayersKicked - numPlayersNotParticipated;
    Funds pool = entries * buy;
    if (isReEntryTournament() && useSeparateBuyInForReEntry) {
        const std::int64_t reEntries = numPlayersReEntry;
        pool = (entries - reEntries) * buy + reEntries * reBuy;
    }
    const bool serverKeepsPool =
        isMultiphaseFinalTournament() || (ticketDistribution == 'G' && (tournamentType != 'G' || numPlayers >= maxPlayers));
    if (serverKeepsPool) {
        if (shadowCopyPrizePool > 0)
            return shadowCopyPrizePool;
        pool = shadowCopyPrizePool;
    }
    const Funds total = std::max<Funds>(pool, 0) + extraBuyIn;
    if (guaranteedPrize <= 0)
        return total;
    const Funds bountyPart = guaranteedBountyPart();
    return total + bountyPart < guaranteedPrize ? guaranteedPrize - bountyPart : total;
}

std::int64_t CTournamentInfoEx::totalChips() const noexcept
{
    return startFunds * static_cast<std::int64_t>(tournamentType == 'G' ? maxPlayers : numPlayers);
}

} // namespace Poker
