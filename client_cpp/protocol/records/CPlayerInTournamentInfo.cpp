#include "protocol/records/CPlayerInTournamentInfo.h"

#include "protocol/records/AttributeTag2.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CPlayerInTournamentInfo;
using F = rec::FieldsOf<R>;
using rec::tour::fullOnly;
using T = rec::TextOf<R>;
using Tag2 = rec::AttributeTag2<R>;
using rec::tour::Code;
using I16 = rec::As<std::int16_t>;

namespace {

void appendAttributes(const R& r, CStringUtf8& out, std::uint32_t pv) { out.append(r.attributesToString(pv)); }

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CPlayerInTournamentInfo";
    static constexpr const char* kListName = "CPlayerInTournamentInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerInTournamentId, rec::Id>("playerInTournamentId"),
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::tournamentId, rec::Id>("tournamentId"),
        F::field<&R::playerEntryIdx, rec::U8>("playerEntryIdx"),
        F::field<&R::entryCnt, rec::U8>("entryCnt"),
        F::field<&R::changeMode, Code>("changeMode"),
        fullOnly(F::field<&R::playerNick, rec::Text>("playerNick")),
        fullOnly(F::field<&R::playerLevel, rec::VarId>("playerLevel")),
        // A level, not a letter: -1 ("still playing") must come back as -1.
        fullOnly(F::field<&R::outLevel, rec::I8>("outLevel")),
        fullOnly(F::field<&R::cash, rec::Packed>("cash")),
        fullOnly(F::field<&R::place, I16>("place")),
        fullOnly(F::field<&R::placeTo, I16>("placeTo")),
        fullOnly(F::field<&R::participated, rec::Bool8>("participated")),
        fullOnly(F::field<&R::playerRate, rec::Raw>("playerRate")),
        fullOnly(F::field<&R::tableId, rec::Id>("tableId")),
        fullOnly(F::field<&R::mainPrizeAmount, rec::Packed>("mainPrizeAmount")),
        fullOnly(F::field<&R::secondPrizeAmount, rec::Packed>("secondPrizeAmount")),
        fullOnly(F::field<&R::extraBuyIn, rec::Packed>("extraBuyIn")),
        fullOnly(F::field<&R::rebuyFee, rec::Packed>("rebuyFee")),
        fullOnly(F::field<&R::addonFee, rec::Packed>("addonFee")),
        fullOnly(F::field<&R::numberRebuy, rec::Raw>("numberRebuy")),
        fullOnly(F::field<&R::numberAddon, rec::Raw>("numberAddon")),
        fullOnly(F::field<&R::expectedPlace, I16>("expectedPlace")),
        fullOnly(F::field<&R::expectedPlaceTo, I16>("expectedPlaceTo")),
        fullOnly(F::field<&R::withTicket, rec::Bool8>("withTicket")),
        fullOnly(F::field<&R::pro, rec::Bool8>("pro")),
        fullOnly(F::field<&R::proColor, rec::Raw>("proColor")),
        fullOnly(F::field<&R::satelliteId, rec::Id>("satelliteId")),
        fullOnly(F::field<&R::displayName, rec::Text>("displayName")),
        fullOnly(F::field<&R::playerCountryId, rec::Id>("playerCountryId")),
        fullOnly(F::field<&R::playerName, rec::Text>("playerName")),
        fullOnly(F::field<&R::playerFamilyName, rec::Text>("playerFamilyName")),
        fullOnly(F::custom("tag2", rec::below(299), &Tag2::write, &Tag2::read, &Tag2::size)),
        fullOnly(F::field<&R::tableIdAtLeavingTournament, rec::Id>("tableIdAtLeavingTournament")),
        fullOnly(F::field<&R::wonTicket, rec::Bool8>("wonTicket")),
        fullOnly(F::field<&R::avatar, rec::VarId>("avatar")),
        fullOnly(F::field<&R::gender, Code>("gender")),
        fullOnly(F::field<&R::entryFeeTransactionId, rec::Id>("entryFeeTransactionId")),
        fullOnly(F::field<&R::secondEntryFeeTransactionId, rec::Id>("secondEntryFeeTransactionId")),
        fullOnly(F::field<&R::wonGrantTicket, rec::Bool8>("wonGrantTicket")),
        fullOnly(F::field<&R::wonTokenPrize, rec::Bool8, rec::zero>("wonTokenPrize", rec::from(242))),
        fullOnly(F::field<&R::secondPrizeWonGrantTicket, rec::Bool8, rec::zero>("secondPrizeWonGrantTicket", rec::from(252))),
        fullOnly(F::field<&R::bounty, rec::Bool8>("bounty")),
        fullOnly(F::field<&R::tournamentKnockout, rec::Bool8>("tournamentKnockout")),
        fullOnly(F::field<&R::bntyKnockoutReward, rec::Packed>("bntyKnockoutReward")),
        fullOnly(F::field<&R::bntyPrize, rec::Packed>("bntyPrize")),
        fullOnly(F::field<&R::isRabbitHuntingPurchased, rec::Bool8>("isRabbitHuntingPurchased")),
        fullOnly(F::field<&R::shootoutRoundNumber, rec::VarU32>("shootoutRoundNumber")),
        fullOnly(F::field<&R::endingFunds, rec::Packed, rec::zero>("endingFunds", rec::from(194))),
        fullOnly(F::field<&R::subphaseWin, rec::Bool8, rec::zero>("subphaseWin", rec::from(194))),
        fullOnly(F::field<&R::initialFundsForShow, rec::Packed, rec::zero>("initialFundsForShow", rec::from(238))),
        fullOnly(F::field<&R::sumHands, rec::VarU32, rec::zero>("sumHands", rec::from(286))),
        fullOnly(F::attributes(rec::from(299))),
        fullOnly(F::field<&R::creatorEntryFeeTransactionId, rec::Id, rec::zero>("creatorEntryFeeTransactionId", rec::from(453))),
        fullOnly(F::field<&R::registeredStamp, rec::Text, rec::zero>("registeredStamp", rec::from(490))),
        fullOnly(F::field<&R::isp, rec::Bool8, rec::zero>("isp", rec::from(490))),
        fullOnly(F::field<&R::spt, Code, '_'>("spt", rec::from(490))),
        fullOnly(F::field<&R::testUser, rec::Bool8, rec::zero>("testUser", rec::from(496))),
        fullOnly(F::field<&R::srcCurrencyId, rec::VarU64, rec::zero>("srcCurrencyId", rec::from(587))),
        fullOnly(F::field<&R::paymentClubId, rec::VarU64, rec::zero>("paymentClubId", rec::from(590))),
    };

    // The last three members print only for the versions that carry them.
    static constexpr const char* kTextOpen = "CPlayerInTournamentInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::playerId>("id=").onlyIf(&rec::tour::isUnchanged<R>),
        T::showAlways<&R::playerEntryIdx>(", plEntryIdx=").onlyIf(&rec::tour::isUnchanged<R>),
        T::label(" [UNCHANGED]").onlyIf(&rec::tour::isUnchanged<R>),
        fullOnly(T::showAlways<&R::playerInTournamentId>("id=")),
        fullOnly(T::showAlways<&R::playerId>(", playerId=")),
        fullOnly(T::showAlways<&R::tournamentId>(", tournamentId=")),
        fullOnly(T::showAlways<&R::playerEntryIdx>(", plEntryIdx=")),
        fullOnly(T::showAlways<&R::entryCnt>(", entryCnt=")),
        fullOnly(T::showAlways<&R::playerNick>(", nick=")),
        fullOnly(T::showAlways<&R::playerLevel>(", level=")),
        fullOnly(T::showAlways<&R::outLevel>(", outLevel=")),
        fullOnly(T::showAlways<&R::cash, rec::Money>(", cash=")),
        fullOnly(T::showAlways<&R::place>(", place=")),
        fullOnly(T::showAlways<&R::placeTo>(", placeTo=")),
        fullOnly(T::showAlways<&R::participated>(", participated=")),
        fullOnly(T::showAlways<&R::playerRate>(", playerRate=")),
        fullOnly(T::showAlways<&R::tableId>(", tableId=")),
        fullOnly(T::showAlways<&R::mainPrizeAmount>(", mainPrizeAmount=")),
        fullOnly(T::showAlways<&R::secondPrizeAmount>(", secondPrizeAmount=")),
        fullOnly(T::showAlways<&R::extraBuyIn>(", extraBuyIn=")),
        fullOnly(T::showAlways<&R::rebuyFee>(", rebuyFee=")),
        fullOnly(T::showAlways<&R::addonFee>(", addonFee=")),
        fullOnly(T::showAlways<&R::numberRebuy>(", numberRebuy=")),
        fullOnly(T::showAlways<&R::numberAddon>(", numberAddon=")),
        fullOnly(T::showAlways<&R::expectedPlace>(", expectedPlace=")),
        fullOnly(T::showAlways<&R::expectedPlaceTo>(", expectedPlaceTo=")),
        fullOnly(T::showAlways<&R::withTicket>(", withTicket=")),
        fullOnly(T::showAlways<&R::pro, rec::BoolWord>(", pro=")),
        fullOnly(T::showAlways<&R::proColor>(", proColor=")),
        fullOnly(T::showAlways<&R::satelliteId>(", satelliteId=")),
        fullOnly(T::showAlways<&R::displayName>(", displayName=")),
        fullOnly(T::showAlways<&R::playerCountryId>(", playerCountryId=")),
        fullOnly(T::showAlways<&R::playerName>(", playerName=")),
        fullOnly(T::showAlways<&R::playerFamilyName>(", playerFamilyName=")),
        fullOnly(T::showAlways<&R::tableIdAtLeavingTournament>(", tableIdAtLeavingTournament=")),
        fullOnly(T::showAlways<&R::wonTicket>(", wonTicket=")),
        fullOnly(T::showAlways<&R::avatar>(", avatar=")),
        fullOnly(T::showAlways<&R::gender, rec::Letter>(", gender=")),
        fullOnly(T::showAlways<&R::entryFeeTransactionId>(", entryFeeTransactionId=")),
        fullOnly(T::showAlways<&R::secondEntryFeeTransactionId>(", secondEntryFeeTransactionId=")),
        fullOnly(T::showAlways<&R::creatorEntryFeeTransactionId>(", creatorEntryFeeTransactionId=")),
        fullOnly(T::showAlways<&R::wonGrantTicket>(", wonGrantTicket=")),
        fullOnly(T::showAlways<&R::wonTokenPrize>(", wonTokenPrize=")),
        fullOnly(T::showAlways<&R::secondPrizeWonGrantTicket>(", secondPrizeWonGrantTicket=")),
        fullOnly(T::showAlways<&R::bounty>(", bounty=")),
        fullOnly(T::showAlways<&R::tournamentKnockout>(", tournament-knockout=")),
        fullOnly(T::showAlways<&R::bntyKnockoutReward>(", bntyKnockoutReward=")),
        fullOnly(T::showAlways<&R::bntyPrize>(", bntyPrize=")),
        fullOnly(T::showAlways<&R::isRabbitHuntingPurchased>(", is-rabbit-hunting-purchased=")),
        fullOnly(T::showAlways<&R::shootoutRoundNumber>(", shootout-round=")),
        fullOnly(T::showAlways<&R::endingFunds>(", endingFunds=")),
        fullOnly(T::showAlways<&R::subphaseWin>(", subphaseWin=")),
        fullOnly(T::showAlways<&R::initialFundsForShow>(", initialFundsForShow=")),
        fullOnly(T::showAlways<&R::sumHands>(", sumHands=")),
        fullOnly(T::showAlways<&R::registeredStamp>(", registeredStamp=")),
        fullOnly(T::showAlways<&R::isp>(", isp=")),
        fullOnly(T::showAlways<&R::spt, rec::Letter>(", spt=")),
        T::show<&R::testUser>(", testUser="),
        T::show<&R::srcCurrencyId>(", srcCurrencyId="),
        T::show<&R::paymentClubId>(", paymentClubId="),
        fullOnly(T::piece(", attributes=", &appendAttributes)),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
