#include "protocol/records/CPlayerInTournamentInfo.h"

#include "protocol/records/AttributeTag2.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CPlayerInTournamentInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;
using Tag2 = rec::AttributeTag2<R>;
using rec::tour::Code;
using I16 = rec::As<std::int16_t>;

namespace {

bool isFull(const R& r) { return !r.isUnchanged(); }
bool isUnchanged(const R& r) { return r.isUnchanged(); }
constexpr rec::Field<R> full(rec::Field<R> f) { return f.onlyIf(&isFull); }
constexpr rec::Show<R> shown(rec::Show<R> s) { return s.onlyIf(&isFull); }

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
        full(F::field<&R::playerNick, rec::Text>("playerNick")),
        full(F::field<&R::playerLevel, rec::VarId>("playerLevel")),
        // A level, not a letter: -1 ("still playing") must come back as -1.
        full(F::field<&R::outLevel, rec::I8>("outLevel")),
        full(F::field<&R::cash, rec::Packed>("cash")),
        full(F::field<&R::place, I16>("place")),
        full(F::field<&R::placeTo, I16>("placeTo")),
        full(F::field<&R::participated, rec::Bool8>("participated")),
        full(F::field<&R::playerRate, rec::Raw>("playerRate")),
        full(F::field<&R::tableId, rec::Id>("tableId")),
        full(F::field<&R::mainPrizeAmount, rec::Packed>("mainPrizeAmount")),
        full(F::field<&R::secondPrizeAmount, rec::Packed>("secondPrizeAmount")),
        full(F::field<&R::extraBuyIn, rec::Packed>("extraBuyIn")),
        full(F::field<&R::rebuyFee, rec::Packed>("rebuyFee")),
        full(F::field<&R::addonFee, rec::Packed>("addonFee")),
        full(F::field<&R::numberRebuy, rec::Raw>("numberRebuy")),
        full(F::field<&R::numberAddon, rec::Raw>("numberAddon")),
        full(F::field<&R::expectedPlace, I16>("expectedPlace")),
        full(F::field<&R::expectedPlaceTo, I16>("expectedPlaceTo")),
        full(F::field<&R::withTicket, rec::Bool8>("withTicket")),
        full(F::field<&R::pro, rec::Bool8>("pro")),
        full(F::field<&R::proColor, rec::Raw>("proColor")),
        full(F::field<&R::satelliteId, rec::Id>("satelliteId")),
        full(F::field<&R::displayName, rec::Text>("displayName")),
        full(F::field<&R::playerCountryId, rec::Id>("playerCountryId")),
        full(F::field<&R::playerName, rec::Text>("playerName")),
        full(F::field<&R::playerFamilyName, rec::Text>("playerFamilyName")),
        full(F::custom("tag2", rec::below(299), &Tag2::write, &Tag2::read, &Tag2::size)),
        full(F::field<&R::tableIdAtLeavingTournament, rec::Id>("tableIdAtLeavingTournament")),
        full(F::field<&R::wonTicket, rec::Bool8>("wonTicket")),
        full(F::field<&R::avatar, rec::VarId>("avatar")),
        full(F::field<&R::gender, Code>("gender")),
        full(F::field<&R::entryFeeTransactionId, rec::Id>("entryFeeTransactionId")),
        full(F::field<&R::secondEntryFeeTransactionId, rec::Id>("secondEntryFeeTransactionId")),
        full(F::field<&R::wonGrantTicket, rec::Bool8>("wonGrantTicket")),
        full(F::field<&R::wonTokenPrize, rec::Bool8, rec::zero>("wonTokenPrize", rec::from(242))),
        full(F::field<&R::secondPrizeWonGrantTicket, rec::Bool8, rec::zero>("secondPrizeWonGrantTicket", rec::from(252))),
        full(F::field<&R::bounty, rec::Bool8>("bounty")),
        full(F::field<&R::tournamentKnockout, rec::Bool8>("tournamentKnockout")),
        full(F::field<&R::bntyKnockoutReward, rec::Packed>("bntyKnockoutReward")),
        full(F::field<&R::bntyPrize, rec::Packed>("bntyPrize")),
        full(F::field<&R::isRabbitHuntingPurchased, rec::Bool8>("isRabbitHuntingPurchased")),
        full(F::field<&R::shootoutRoundNumber, rec::VarU32>("shootoutRoundNumber")),
        full(F::field<&R::endingFunds, rec::Packed, rec::zero>("endingFunds", rec::from(194))),
        full(F::field<&R::subphaseWin, rec::Bool8, rec::zero>("subphaseWin", rec::from(194))),
        full(F::field<&R::initialFundsForShow, rec::Packed, rec::zero>("initialFundsForShow", rec::from(238))),
        full(F::field<&R::sumHands, rec::VarU32, rec::zero>("sumHands", rec::from(286))),
        full(F::attributes(rec::from(299))),
        full(F::field<&R::creatorEntryFeeTransactionId, rec::Id, rec::zero>("creatorEntryFeeTransactionId", rec::from(453))),
        full(F::field<&R::registeredStamp, rec::Text, rec::zero>("registeredStamp", rec::from(490))),
        full(F::field<&R::isp, rec::Bool8, rec::zero>("isp", rec::from(490))),
        full(F::field<&R::spt, Code, '_'>("spt", rec::from(490))),
        full(F::field<&R::testUser, rec::Bool8, rec::zero>("testUser", rec::from(496))),
        full(F::field<&R::srcCurrencyId, rec::VarU64, rec::zero>("srcCurrencyId", rec::from(587))),
        full(F::field<&R::paymentClubId, rec::VarU64, rec::zero>("paymentClubId", rec::from(590))),
    };

    // The last three members print only for the versions that carry them.
    static constexpr const char* kTextOpen = "CPlayerInTournamentInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::playerId>("id=").onlyIf(&isUnchanged),
        T::showAlways<&R::playerEntryIdx>(", plEntryIdx=").onlyIf(&isUnchanged),
        T::label(" [UNCHANGED]").onlyIf(&isUnchanged),
        shown(T::showAlways<&R::playerInTournamentId>("id=")),
        shown(T::showAlways<&R::playerId>(", playerId=")),
        shown(T::showAlways<&R::tournamentId>(", tournamentId=")),
        shown(T::showAlways<&R::playerEntryIdx>(", plEntryIdx=")),
        shown(T::showAlways<&R::entryCnt>(", entryCnt=")),
        shown(T::showAlways<&R::playerNick>(", nick=")),
        shown(T::showAlways<&R::playerLevel>(", level=")),
        shown(T::showAlways<&R::outLevel>(", outLevel=")),
        shown(T::showAlways<&R::cash, rec::Money>(", cash=")),
        shown(T::showAlways<&R::place>(", place=")),
        shown(T::showAlways<&R::placeTo>(", placeTo=")),
        shown(T::showAlways<&R::participated>(", participated=")),
        shown(T::showAlways<&R::playerRate>(", playerRate=")),
        shown(T::showAlways<&R::tableId>(", tableId=")),
        shown(T::showAlways<&R::mainPrizeAmount>(", mainPrizeAmount=")),
        shown(T::showAlways<&R::secondPrizeAmount>(", secondPrizeAmount=")),
        shown(T::showAlways<&R::extraBuyIn>(", extraBuyIn=")),
        shown(T::showAlways<&R::rebuyFee>(", rebuyFee=")),
        shown(T::showAlways<&R::addonFee>(", addonFee=")),
        shown(T::showAlways<&R::numberRebuy>(", numberRebuy=")),
        shown(T::showAlways<&R::numberAddon>(", numberAddon=")),
        shown(T::showAlways<&R::expectedPlace>(", expectedPlace=")),
        shown(T::showAlways<&R::expectedPlaceTo>(", expectedPlaceTo=")),
        shown(T::showAlways<&R::withTicket>(", withTicket=")),
        shown(T::showAlways<&R::pro, rec::BoolWord>(", pro=")),
        shown(T::showAlways<&R::proColor>(", proColor=")),
        shown(T::showAlways<&R::satelliteId>(", satelliteId=")),
        shown(T::showAlways<&R::displayName>(", displayName=")),
        shown(T::showAlways<&R::playerCountryId>(", playerCountryId=")),
        shown(T::showAlways<&R::playerName>(", playerName=")),
        shown(T::showAlways<&R::playerFamilyName>(", playerFamilyName=")),
        shown(T::showAlways<&R::tableIdAtLeavingTournament>(", tableIdAtLeavingTournament=")),
        shown(T::showAlways<&R::wonTicket>(", wonTicket=")),
        shown(T::showAlways<&R::avatar>(", avatar=")),
        shown(T::showAlways<&R::gender, rec::Letter>(", gender=")),
        shown(T::showAlways<&R::entryFeeTransactionId>(", entryFeeTransactionId=")),
        shown(T::showAlways<&R::secondEntryFeeTransactionId>(", secondEntryFeeTransactionId=")),
        shown(T::showAlways<&R::creatorEntryFeeTransactionId>(", creatorEntryFeeTransactionId=")),
        shown(T::showAlways<&R::wonGrantTicket>(", wonGrantTicket=")),
        shown(T::showAlways<&R::wonTokenPrize>(", wonTokenPrize=")),
        shown(T::showAlways<&R::secondPrizeWonGrantTicket>(", secondPrizeWonGrantTicket=")),
        shown(T::showAlways<&R::bounty>(", bounty=")),
        shown(T::showAlways<&R::tournamentKnockout>(", tournament-knockout=")),
        shown(T::showAlways<&R::bntyKnockoutReward>(", bntyKnockoutReward=")),
        shown(T::showAlways<&R::bntyPrize>(", bntyPrize=")),
        shown(T::showAlways<&R::isRabbitHuntingPurchased>(", is-rabbit-hunting-purchased=")),
        shown(T::showAlways<&R::shootoutRoundNumber>(", shootout-round=")),
        shown(T::showAlways<&R::endingFunds>(", endingFunds=")),
        shown(T::showAlways<&R::subphaseWin>(", subphaseWin=")),
        shown(T::showAlways<&R::initialFundsForShow>(", initialFundsForShow=")),
        shown(T::showAlways<&R::sumHands>(", sumHands=")),
        shown(T::showAlways<&R::registeredStamp>(", registeredStamp=")),
        shown(T::showAlways<&R::isp>(", isp=")),
        shown(T::showAlways<&R::spt, rec::Letter>(", spt=")),
        T::show<&R::testUser>(", testUser="),
        T::show<&R::srcCurrencyId>(", srcCurrencyId="),
        T::show<&R::paymentClubId>(", paymentClubId="),
        shown(T::piece(", attributes=", &appendAttributes)),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;

} // namespace Poker
