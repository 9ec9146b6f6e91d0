#include "protocol/records/CTournamentInfoEx.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/SignedVarCodec.h"
#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

#include <algorithm>

namespace Poker {

using vex::base::CStringUtf8;
using R = CTournamentInfoEx;
using B = CTournamentInfo;
using F = rec::FieldsOf<R>;
using rec::tour::fullOnly;
using T = rec::TextOf<R>;
using rec::tour::Code;

namespace {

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
        fullOnly(F::field<&R::level, rec::U8>("level")),
        fullOnly(F::field<&R::lastEvent, rec::Text>("lastEvent")),
        fullOnly(F::field<&B::seatingTime, rec::Raw>("seatingTime", rec::below(293))),
        fullOnly(F::field<&R::playingTime, rec::Raw>("playingTime")),
        fullOnly(F::field<&R::breakTime, rec::Raw>("breakTime")),
        fullOnly(F::field<&R::currentLevelTime, rec::Raw, rec::zero>("currentLevelTime", rec::from(639))),
        fullOnly(F::field<&R::regularPeriod, rec::Raw>("regularPeriod")),
        fullOnly(F::field<&B::minPlayers, rec::Raw>("minPlayers", rec::below(318))),
        fullOnly(F::field<&R::startFunds, rec::Packed>("startFunds")),
        fullOnly(F::field<&B::registrationDate, rec::Text>("registrationDate", rec::below(293))),
        fullOnly(F::field<&R::sngCancelDate, rec::Text, rec::zero>("sngCancelDate", rec::from(244))),
        fullOnly(F::field<&R::parentTournamentId, rec::Id>("parentTournamentId")),
        fullOnly(F::field<&R::numSelectedPlayers, rec::As<std::uint16_t>>("numSelectedPlayers")),
        fullOnly(F::field<&R::creatorId, rec::Id>("creatorId")),
        fullOnly(F::field<&R::minPlayerLevel, rec::VarId>("minPlayerLevel")),
        fullOnly(F::field<&B::prize2MoneyType, Code>("prize2MoneyType", rec::below(266))),
        fullOnly(F::field<&B::prize2, rec::Packed>("prize2", rec::below(266))),
        fullOnly(F::field<&R::prize2Players, rec::Raw>("prize2Players")),
        fullOnly(F::field<&R::numPrize2PlayersByPrizePoolFactor, rec::Raw, rec::zero>("numPrize2PlayersByPrizePoolFactor", rec::from(237))),
        fullOnly(F::field<&R::numPrize2PlayersWithGrantTicket, rec::Raw, rec::zero>("numPrize2PlayersWithGrantTicket", rec::from(252))),
        fullOnly(F::field<&R::prize2GrantTicketTemplateId, rec::Id, rec::zero>("prize2GrantTicketTemplateId", rec::from(252))),
        fullOnly(F::field<&R::prize2GrantTicketPrice, rec::Packed, rec::zero>("prize2GrantTicketPrice", rec::from(298))),
        fullOnly(F::field<&R::comment, rec::Text>("comment")),
        fullOnly(F::field<&R::prize2Distribution, Code>("prize2Distribution")),
        fullOnly(F::field<&R::requirePlayerTag, rec::Bool8>("requirePlayerTag")),
        fullOnly(F::field<&R::tag, rec::Text>("tag")),
        fullOnly(F::field<&R::startingBlindAmount, rec::Packed>("startingBlindAmount")),
        fullOnly(F::field<&R::blindIncreaseCoeff, rec::Raw>("blindIncreaseCoeff")),
        fullOnly(F::field<&R::numRebuyAllowed, rec::Raw>("numRebuyAllowed")),
        fullOnly(F::field<&B::rebuyTimeLimit, rec::Raw>("rebuyTimeLimit", rec::below(293))),
        fullOnly(F::field<&R::rebuyHiChipsAmountThreshold, rec::Packed>("rebuyHiChipsAmountThreshold")),
        fullOnly(F::field<&R::rebuyChipsAmount, rec::Packed>("rebuyChipsAmount")),
        fullOnly(F::field<&R::rebuyChipsCost, rec::Packed>("rebuyChipsCost")),
        fullOnly(F::field<&R::addonTimeLimit, rec::Raw>("addonTimeLimit")),
        fullOnly(F::field<&R::addonChipsAmount, rec::Packed>("addonChipsAmount")),
        fullOnly(F::field<&R::addonChipsCost, rec::Packed>("addonChipsCost")),
        fullOnly(F::field<&R::extraBuyIn, rec::Packed>("extraBuyIn")),
        fullOnly(F::field<&R::virtualPrizePool, rec::Packed>("virtualPrizePool")),
        fullOnly(F::field<&R::numberOfRebuyMade, rec::Raw>("numberOfRebuyMade")),
        fullOnly(F::field<&R::numberOfAddonMade, rec::Raw>("numberOfAddonMade")),
        fullOnly(F::field<&B::lateRegistrationTimeLimit, rec::Raw>("lateRegistrationTimeLimit", rec::below(293))),
        fullOnly(F::field<&B::ticketDistribution, Code>("ticketDistribution", rec::below(319))),
        fullOnly(F::field<&B::ticketPrice, rec::Packed>("ticketPrice", rec::below(319))),
        fullOnly(F::field<&B::prizeTableName, rec::Text>("prizeTableName", rec::below(215))),
        fullOnly(F::field<&R::specialPrizeDescription, rec::Text>("specialPrizeDescription")),
        fullOnly(F::field<&R::sharedPrizeType, Code>("sharedPrizeType")),
        fullOnly(F::field<&R::playingTimeoutPrizeType, Code>("playingTimeoutPrizeType")),
        fullOnly(F::field<&R::ownerId, rec::Id>("ownerId")),
        fullOnly(F::field<&R::ownerGuaranteedPrizeTransactionId, rec::Id>("ownerGuaranteedPrizeTransactionId")),
        fullOnly(F::field<&R::ownerPrize2TransactionId, rec::Id>("ownerPrize2TransactionId")),
        fullOnly(F::field<&R::finishLRAfterFPLT, rec::Bool8>("finishLRAfterFPLT")),
        fullOnly(F::field<&R::finishLRAfterBubble, rec::Bool8>("finishLRAfterBubble")),
        fullOnly(F::field<&B::templateTournamentId, rec::Id>("templateTournamentId", rec::below(404))),
        fullOnly(F::field<&R::lstBegDate, rec::Text>("lstBegDate")),
        fullOnly(F::field<&R::lstEndDuration, rec::Raw>("lstEndDuration")),
        fullOnly(F::field<&R::lstCancelDuration, rec::Raw>("lstCancelDuration")),
        fullOnly(F::field<&B::shadowCopyPrizePool, rec::Packed>("shadowCopyPrizePool", rec::below(264))),
        fullOnly(F::field<&R::spinTotalPrizeAmount, rec::Packed>("spinTotalPrizeAmount")),
        fullOnly(F::field<&R::spinSelectedPrizeItemIndex, rec::Raw>("spinSelectedPrizeItemIndex")),
        // Below 557 nobody sent it: the lobby record's entry has already set it to 0.
        fullOnly(F::field<&B::spinMultiplier, rec::VarU32>("spinMultiplier", rec::between(557, 646))),
        fullOnly(F::field<&R::rebuyFee, rec::Packed>("rebuyFee")),
        fullOnly(F::field<&R::addonFee, rec::Packed>("addonFee")),
        fullOnly(F::field<&R::levelTableName, rec::Text>("levelTableName")),
        fullOnly(F::field<&B::bountyPrizePool, rec::Packed>("bountyPrizePool", rec::below(270))),
        fullOnly(F::field<&R::rummyCardsOnHand, rec::U32>("rummyCardsOnHand")),
        fullOnly(F::field<&R::rummyNumDeals, rec::U32>("rummyNumDeals")),
        fullOnly(F::field<&R::numDecks, rec::U32>("numDecks")),
        fullOnly(F::field<&R::shootoutRoundNumber, rec::VarU32>("shootoutRoundNumber")),
        fullOnly(F::field<&R::minCash, rec::Packed, rec::zero>("minCash", rec::from(223))),
        fullOnly(F::field<&R::maxCash, rec::Packed, rec::zero>("maxCash", rec::from(223))),
        fullOnly(F::field<&R::avgCash, rec::Packed, rec::zero>("avgCash", rec::from(223))),
        fullOnly(F::field<&R::numTables, rec::VarU32, rec::zero>("numTables", rec::from(223))),
        fullOnly(F::field<&R::playerPlace, rec::VarS32, -1>("playerPlace", rec::from(223))),
        fullOnly(F::field<&R::playerPlaceTo, rec::VarS32, -1>("playerPlaceTo", rec::from(223))),
        fullOnly(F::field<&R::playerExpectedPlace, rec::VarS32, -1>("playerExpectedPlace", rec::from(223))),
        fullOnly(F::field<&R::playerEntryCnt, rec::VarU32, rec::zero>("playerEntryCnt", rec::from(223))),
        fullOnly(F::field<&R::prizePaidAmount, rec::Packed, rec::zero>("prizePaidAmount", rec::from(377))),
        fullOnly(F::field<&R::prize2PaidAmount, rec::Packed, rec::zero>("prize2PaidAmount", rec::from(377))),
        fullOnly(F::field<&R::nextPlacePrize, rec::Packed, rec::zero>("nextPlacePrize", rec::from(377))),
        fullOnly(F::field<&R::nextPlacePrize2, rec::Packed, rec::zero>("nextPlacePrize2", rec::from(377))),
        fullOnly(F::field<&R::nextPrizeStep, rec::Packed, rec::zero>("nextPrizeStep", rec::from(377))),
        fullOnly(F::field<&R::nextPrize2Step, rec::Packed, rec::zero>("nextPrize2Step", rec::from(377))),
        fullOnly(F::field<&R::placeForNextPrizeStep, rec::VarS32, -1>("placeForNextPrizeStep", rec::from(377))),
        fullOnly(F::field<&R::placeForNextPrize2Step, rec::VarS32, -1>("placeForNextPrize2Step", rec::from(377))),
        fullOnly(F::field<&R::isTerminating, rec::Bool8, rec::zero>("isTerminating", rec::from(402))),
        fullOnly(F::field<&R::chatRestrictions, rec::VarS32, rec::zero>("chatRestrictions", rec::from(462))),
        fullOnly(F::field<&R::mphInitialLevel, InitialLevel, R::kNoInitialLevel>("mphInitialLevel", rec::from(553))),
        fullOnly(F::field<&R::networkRebuyFeePart, rec::F64, rec::zero>("networkRebuyFeePart", rec::from(561))),
        fullOnly(F::field<&R::networkAddonFeePart, rec::F64, rec::zero>("networkAddonFeePart", rec::from(561))),
        fullOnly(F::field<&R::networkReentryFeePart, rec::F64, rec::zero>("networkReentryFeePart", rec::from(561))),
        fullOnly(F::field<&R::creatorName, rec::Text, rec::zero>("creatorName", rec::from(568))),
        fullOnly(F::field<&R::creatorAvatarId, rec::VarU64, rec::zero>("creatorAvatarId", rec::from(568))),
    };

    static constexpr const char* kTextOpen = "CTournamentInfoEx( ";
    static constexpr rec::Show<R> kText[] = {
        T::part<B>(),
        fullOnly(T::showAlways<&R::level>(" lvl=")),
        fullOnly(T::showAlways<&R::lastEvent>(" le=")),
        fullOnly(T::showAlways<&R::playingTime>(" playTime=")),
        fullOnly(T::showAlways<&R::breakTime>(" brTime=")),
        fullOnly(T::showAlways<&R::currentLevelTime>(" crntLvlTime=")),
        fullOnly(T::showAlways<&R::regularPeriod>(" regPeriod=")),
        fullOnly(T::showAlways<&R::startFunds>(" startFunds=")),
        fullOnly(T::showAlways<&R::sngCancelDate>(" sngCancelDate=")),
        fullOnly(T::showAlways<&R::lstBegDate>(" lstBegDate=")),
        fullOnly(T::showAlways<&R::lstEndDuration>(" lstEndDuration=")),
        fullOnly(T::showAlways<&R::lstCancelDuration>(" lstCancelDuration=")),
        fullOnly(T::showAlways<&R::tag>(" tag=")),
        fullOnly(T::showAlways<&R::requirePlayerTag>(" requirePlayerTag=")),
        fullOnly(T::piece(" levelChange=", &appendLevelChange)),
        fullOnly(T::showAlways<&R::numRebuyAllowed>(" numRebuyAllowed=")),
        fullOnly(T::showAlways<&R::rebuyHiChipsAmountThreshold>(" rebuyHiChipsAmountThreshold=")),
        fullOnly(T::showAlways<&R::rebuyChipsAmount>(" rebuyChipsAmount=")),
        fullOnly(T::showAlways<&R::rebuyChipsCost>(" rebuyChipsCost=")),
        fullOnly(T::showAlways<&R::addonTimeLimit>(" addonTimeLimit=")),
        fullOnly(T::showAlways<&R::addonChipsAmount>(" addonChipsAmount=")),
        fullOnly(T::showAlways<&R::addonChipsCost>(" addonChipsCost=")),
        fullOnly(T::showAlways<&R::extraBuyIn>(" extraBuyIn=")),
        fullOnly(T::showAlways<&R::virtualPrizePool>(" virtualPrizePool=")),
        fullOnly(T::showAlways<&R::numberOfRebuyMade>(" numberOfRebuyMade=")),
        fullOnly(T::showAlways<&R::numberOfAddonMade>(" numberOfAddonMade=")),
        fullOnly(T::showAlways<&R::levelTableName>(" levelTableName=")),
        fullOnly(T::showAlways<&R::specialPrizeDescription>(" specialPrizeDescription=")),
        fullOnly(T::showAlways<&R::sharedPrizeType, rec::Letter>(" sharedPrizeType=")),
        fullOnly(T::showAlways<&R::playingTimeoutPrizeType, rec::Letter>(" playingTimeoutPrizeType=")),
        fullOnly(T::showAlways<&R::ownerId>(" ownerId=")),
        fullOnly(T::showAlways<&R::ownerGuaranteedPrizeTransactionId>(" ownerGuaranteedPrizeTransactionId=")),
        fullOnly(T::showAlways<&R::ownerPrize2TransactionId>(" ownerPrize2TransactionId=")),
        fullOnly(T::showAlways<&R::finishLRAfterFPLT>(" finishLRAfterFPLT=")),
        fullOnly(T::showAlways<&R::finishLRAfterBubble>(" finishLRAfterBubble=")),
        fullOnly(T::showAlways<&R::spinTotalPrizeAmount>(" spinTotalPrizeAmount=")),
        fullOnly(T::showAlways<&R::spinSelectedPrizeItemIndex>(" spinSelectedPrizeItemIndex=")),
        fullOnly(T::showAlways<&R::rebuyFee>(" rebuyFee=")),
        fullOnly(T::showAlways<&R::addonFee>(" addonFee=")),
        fullOnly(T::showAlways<&B::bountyPrizePool>(" bountyPrizePool=")),
        fullOnly(T::showAlways<&R::numDecks>(" numDecks=")),
        fullOnly(T::showAlways<&R::rummyCardsOnHand>(" rummyCardsOnHand=")),
        fullOnly(T::showAlways<&R::rummyNumDeals>(" rummyNumDeals=")),
        fullOnly(T::showAlways<&R::shootoutRoundNumber>(" shootoutRoundNumber=")),
        fullOnly(T::showAlways<&R::minCash>(" minCash=")),
        fullOnly(T::showAlways<&R::maxCash>(" maxCash=")),
        fullOnly(T::showAlways<&R::avgCash>(" avgCash=")),
        fullOnly(T::showAlways<&R::numTables>(" numTables=")),
        fullOnly(T::showAlways<&R::prizePaidAmount>(" prizePaidAmount=")),
        fullOnly(T::showAlways<&R::prize2PaidAmount>(" prize2PaidAmount=")),
        fullOnly(T::showAlways<&R::nextPlacePrize>(" nextPlacePrize=")),
        fullOnly(T::showAlways<&R::nextPlacePrize2>(" nextPlacePrize2=")),
        fullOnly(T::showAlways<&R::nextPrizeStep>(" nextPrizeStep=")),
        fullOnly(T::showAlways<&R::nextPrize2Step>(" nextPrize2Step=")),
        fullOnly(T::showAlways<&R::placeForNextPrizeStep>(" placeForNextPrizeStep=")),
        fullOnly(T::showAlways<&R::placeForNextPrize2Step>(" placeForNextPrize2Step=")),
        fullOnly(T::piece(" playerPlace=", &appendPlace)),
        fullOnly(T::showAlways<&R::playerExpectedPlace>(" playerExpectedPlace=")),
        fullOnly(T::showAlways<&R::playerEntryCnt>(" playerEntryCnt=")),
        fullOnly(T::showAlways<&R::prize2GrantTicketPrice>(" prize2GrantTicketPrice=")),
        fullOnly(T::showAlways<&R::isTerminating>(" isTerminating=")),
        fullOnly(T::showAlways<&R::chatRestrictions>(" chatRestrictions=")),
        fullOnly(T::showAlways<&R::mphInitialLevel>(" mphInitialLevel=")),
        fullOnly(T::showAlways<&R::parentTournamentId>(" parentTournamentId=")),
        fullOnly(T::showAlways<&R::numSelectedPlayers>(" numSelectedPlayers=")),
        fullOnly(T::showAlways<&R::creatorId>(" creatorId=")),
        fullOnly(T::showAlways<&R::creatorName>(" creatorName=")),
        fullOnly(T::showAlways<&R::creatorAvatarId>(" creatorAvatarId=")),
        fullOnly(T::showAlways<&R::minPlayerLevel>(" minPlayerLevel=")),
        fullOnly(T::showAlways<&R::prize2Players>(" prize2Players=")),
        fullOnly(T::showAlways<&R::numPrize2PlayersByPrizePoolFactor>(" numPrize2PlayersByPrizePoolFactor=")),
        fullOnly(T::showAlways<&R::numPrize2PlayersWithGrantTicket>(" numPrize2PlayersWithGrantTicket=")),
        fullOnly(T::showAlways<&R::prize2GrantTicketTemplateId>(" prize2GrantTicketTemplateId=")),
        fullOnly(T::showAlways<&R::prize2Distribution, rec::Letter>(" prize2Distribution=")),
        fullOnly(T::showAlways<&R::completeAfterAddonPauseByTicketDistribution>(" completeAfterAddonPauseByTicketDistribution=")),
        fullOnly(T::showAlways<&R::preliminaryCompleteAfterAddonPauseByTicketDistribution>(
            " preliminaryCompleteAfterAddonPauseByTicketDistribution=")),
        fullOnly(T::showAlways<&R::sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD>(
            " sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD=")),
        fullOnly(T::showAlways<&R::switchToSharePrizeDistribution>(" switchToSharePrizeDistribution=")),
        fullOnly(T::showAlways<&R::usedSharedPrizeType, rec::Letter>(" usedSharedPrizeType=")),
        fullOnly(T::showAlways<&R::startingBlindAmount>(" startingBlindAmount=")),
        fullOnly(T::showAlways<&R::blindIncreaseCoeff>(" blindIncreaseCoeff=")),
        fullOnly(T::showAlways<&R::comment>(" comment=")),
        fullOnly(T::showAlways<&R::networkRebuyFeePart>(" networkRebuyFeePart=")),
        fullOnly(T::showAlways<&R::networkAddonFeePart>(" networkAddonFeePart=")),
        fullOnly(T::showAlways<&R::networkReentryFeePart>(" networkReentryFeePart=")),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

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
