#include "protocol/records/CClubInfo.h"

#include "protocol/records/ClubWire.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

// A flag that no longer means anything: zero on write, skipped on read.
void writeReservedFlag(const R&, COutStream& out) { out.writeByte(0); }
void readReservedFlag(R&, CInStream& in)
{
    bool ignored = false;
    rec::Bool8::read(in, ignored);
}
std::uint64_t reservedFlagSize(const R&, std::uint32_t) { return 1; }

// A block of two amounts and two numbers that no longer mean anything: zeros on write
// (10 bytes); read takes them at their real lengths and drops them.
void writeReservedBlock(const R&, COutStream& out)
{
    for (int i = 0; i < 2; ++i) {
        rec::Packed::write(out, 0);
        codec::Fixed<std::uint32_t>::write(out, 0);
    }
}
void readReservedBlock(R&, CInStream& in)
{
    for (int i = 0; i < 2; ++i) {
        std::int64_t amount = 0;
        std::uint32_t number = 0;
        rec::Packed::read(in, amount);
        codec::Fixed<std::uint32_t>::read(in, number);
    }
}
std::uint64_t reservedBlockSize(const R&, std::uint32_t) { return 10; }

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubInfo";
    static constexpr const char* kListName = "CClubInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::name, rec::Text>("name"),
        F::field<&R::createdStamp, rec::Text>("createdStamp"),
        F::field<&R::groupActivityId, rec::Id>("groupActivityId"),
        F::field<&R::ownerPlayerId, rec::Id>("ownerPlayerId"),
        F::field<&R::clubPlayerId, rec::Id>("clubPlayerId"),
        F::field<&R::tableBuyinCommission, rec::Raw>("tableBuyinCommission"),
        F::field<&R::tournamentBuyinCommission, rec::Raw>("tournamentBuyinCommission"),
        F::field<&R::transferCommission, rec::Raw>("transferCommission"),
        F::field<&R::serviceCommissionPart, rec::Raw, rec::zero>("serviceCommissionPart", rec::from(484)),
        F::field<&R::clubChipsRevenueSharePart, rec::Raw, rec::zero>("clubChipsRevenueSharePart", rec::from(516)),
        F::field<&R::realMoneyRevenueSharePart, rec::Raw, rec::zero>("realMoneyRevenueSharePart", rec::from(516)),
        F::field<&R::serviceCommissionPartForTnmt, rec::Raw, rec::zero>("serviceCommissionPartForTnmt", rec::from(574)),
        F::field<&R::clubChipsRevenueSharePartForTnmt, rec::Raw, rec::zero>("clubChipsRevenueSharePartForTnmt", rec::from(574)),
        F::field<&R::realMoneyRevenueSharePartForTnmt, rec::Raw, rec::zero>("realMoneyRevenueSharePartForTnmt", rec::from(574)),
        F::custom("reservedFlag", rec::from(488), &writeReservedFlag, &readReservedFlag, &reservedFlagSize),
        F::custom("reservedBlock", rec::from(513), &writeReservedBlock, &readReservedBlock, &reservedBlockSize),
        F::field<&R::archived, rec::Bool8>("archived"),
        F::field<&R::searchId, rec::Id>("searchId"),
        F::field<&R::numberOfClubMembers, rec::U32>("numberOfClubMembers"),
        F::field<&R::numberOfClubTables, rec::U32>("numberOfClubTables"),
        F::field<&R::numberOfClubAndUnionTables, rec::U32>("numberOfClubAndUnionTables"),
        F::field<&R::numberOfClubTournaments, rec::U32>("numberOfClubTournaments"),
        F::field<&R::numberOfClubAndUnionTournaments, rec::U32>("numberOfClubAndUnionTournaments"),
        F::field<&R::avatarId, rec::Id>("avatarId"),
        F::field<&R::ownerNick, rec::Text>("ownerNick"),
        F::field<&R::maxTablesPerClub, rec::U32>("maxTablesPerClub"),
        F::field<&R::maxTournamentsPerClub, rec::U32>("maxTournamentsPerClub"),
        F::field<&R::lastPlayerActivity, rec::Text>("lastPlayerActivity"),
        F::field<&R::playerRole, rec::U8>("playerRole"),
        F::field<&R::playerAgentType, rec::U8, 'X'>("playerAgentType", rec::from(247)),
        F::field<&R::unionId, rec::Id>("unionId"),
        F::field<&R::levelIsOn, rec::Bool8>("levelIsOn"),
        F::field<&R::level, rec::U32>("level"),
        F::field<&R::levelExpirationDate, rec::Text>("levelExpirationDate"),
        F::field<&R::notice, rec::Text, rec::zero>("notice", rec::from(509)),
        F::field<&R::unionSumToTable, rec::Packed>("unionSumToTable"),
        F::field<&R::unionSumCommission, rec::Packed>("unionSumCommission"),
        F::field<&R::unionSumFromTable, rec::Packed>("unionSumFromTable"),
        F::field<&R::unionSumRake, rec::Packed>("unionSumRake"),
        F::field<&R::unionSumGames, rec::U32>("unionSumGames"),
        F::field<&R::unionSumHands, rec::U32>("unionSumHands"),
        F::field<&R::unionSumInsurance, rec::Packed>("unionSumInsurance"),
        F::field<&R::unionSumJackpot, rec::Packed, rec::zero>("unionSumJackpot", rec::from(189)),
        F::field<&R::unionSumJackpotFee, rec::Packed, rec::zero>("unionSumJackpotFee", rec::from(189)),
        F::field<&R::unionTrnClubEarnings, rec::Packed>("unionTrnClubEarnings"),
        F::field<&R::unionWeekSumToTable, rec::Packed>("unionWeekSumToTable"),
        F::field<&R::unionWeekSumCommission, rec::Packed>("unionWeekSumCommission"),
        F::field<&R::unionWeekSumFromTable, rec::Packed>("unionWeekSumFromTable"),
        F::field<&R::unionWeekSumRake, rec::Packed>("unionWeekSumRake"),
        F::field<&R::unionWeekSumGames, rec::U32>("unionWeekSumGames"),
        F::field<&R::unionWeekSumHands, rec::U32>("unionWeekSumHands"),
        F::field<&R::unionWeekSumInsurance, rec::Packed>("unionWeekSumInsurance"),
        F::field<&R::unionWeekSumJackpot, rec::Packed, rec::zero>("unionWeekSumJackpot", rec::from(189)),
        F::field<&R::unionWeekSumJackpotFee, rec::Packed, rec::zero>("unionWeekSumJackpotFee", rec::from(189)),
        F::field<&R::unionWeekTrnClubEarnings, rec::Packed>("unionWeekTrnClubEarnings"),
        F::field<&R::unionWeekSumCheckStamp, rec::Text>("unionWeekSumCheckStamp"),
        F::field<&R::unionLastWeekSumToTable, rec::Packed>("unionLastWeekSumToTable"),
        F::field<&R::unionLastWeekSumCommission, rec::Packed>("unionLastWeekSumCommission"),
        F::field<&R::unionLastWeekSumFromTable, rec::Packed>("unionLastWeekSumFromTable"),
        F::field<&R::unionLastWeekSumRake, rec::Packed>("unionLastWeekSumRake"),
        F::field<&R::unionLastWeekSumGames, rec::U32>("unionLastWeekSumGames"),
        F::field<&R::unionLastWeekSumHands, rec::U32>("unionLastWeekSumHands"),
        F::field<&R::unionLastWeekSumInsurance, rec::Packed>("unionLastWeekSumInsurance"),
        F::field<&R::unionLastWeekSumJackpot, rec::Packed, rec::zero>("unionLastWeekSumJackpot", rec::from(189)),
        F::field<&R::unionLastWeekSumJackpotFee, rec::Packed, rec::zero>("unionLastWeekSumJackpotFee", rec::from(189)),
        F::field<&R::unionLastWeekTrnClubEarnings, rec::Packed>("unionLastWeekTrnClubEarnings"),
        F::field<&R::unionLastWeekSumCheckStamp, rec::Text>("unionLastWeekSumCheckStamp"),
        F::field<&R::sumOnTable, rec::Packed>("sumOnTable"),
        F::field<&R::sumInTournament, rec::Packed, rec::zero>("sumInTournament", rec::from(198)),
        F::field<&R::weekSumOnTable, rec::Packed, rec::zero>("weekSumOnTable", rec::from(209)),
        F::field<&R::lastWeekSumOnTable, rec::Packed, rec::zero>("lastWeekSumOnTable", rec::from(209)),
        F::field<&R::balanceList, rec::BalanceList>("balanceList"),
        F::field<&R::unionBalanceList, rec::BalanceList>("unionBalanceList"),
        F::field<&R::playerBalanceList, rec::BalanceList>("playerBalanceList"),
        F::field<&R::inPlayAmountList, rec::BalanceList>("inPlayAmountList", rec::from(554)),
        F::field<&R::playersTotalChipsBalance, rec::Packed, rec::zero>("playersTotalChipsBalance", rec::from(584)),
        F::field<&R::miniGamesRiskSharePart, rec::Raw, rec::zero>("miniGamesRiskSharePart", rec::from(597)),
        F::field<&R::playerFreeze, rec::Bool8, rec::zero>("playerFreeze", rec::from(599)),
        F::field<&R::closing, rec::Bool8, rec::zero>("closing", rec::from(631)),
        F::field<&R::closingStamp, rec::Text, rec::kNullDateTime>("closingStamp", rec::from(631)),
        F::field<&R::closed, rec::Bool8, rec::zero>("closed", rec::from(631)),
        F::field<&R::closedStamp, rec::Text, rec::kNullDateTime>("closedStamp", rec::from(631)),
    };
    static constexpr const char* kTextOpen = "ClubInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::name>(", name="),
        T::show<&R::createdStamp>(", createdStamp="),
        T::show<&R::groupActivityId>(", groupActivityId="),
        T::show<&R::ownerPlayerId>(", ownerPlayerId="),
        T::show<&R::clubPlayerId>(", clubPlayerId="),
        T::show<&R::tableBuyinCommission>(", tableBuyinCommission="),
        T::show<&R::tournamentBuyinCommission>(", tournamentBuyinCommission="),
        T::show<&R::transferCommission>(", transferCommission="),
        T::show<&R::serviceCommissionPart>(", serviceCommissionPart="),
        T::show<&R::clubChipsRevenueSharePart>(", clubChipsRevenueSharePart="),
        T::show<&R::realMoneyRevenueSharePart>(", realMoneyRevenueSharePart="),
        T::show<&R::serviceCommissionPartForTnmt>(", serviceCommissionPartForTnmt="),
        T::show<&R::clubChipsRevenueSharePartForTnmt>(", clubChipsRevenueSharePartForTnmt="),
        T::show<&R::realMoneyRevenueSharePartForTnmt>(", realMoneyRevenueSharePartForTnmt="),
        T::show<&R::archived>(", archived="),
        T::show<&R::searchId>(", searchId="),
        T::show<&R::numberOfClubMembers>(", numberOfClubMembers="),
        T::show<&R::numberOfClubTables>(", numberOfClubTables="),
        T::show<&R::numberOfClubAndUnionTables>(", numberOfClubAndUnionTables="),
        T::show<&R::numberOfClubTournaments>(", numberOfClubTournaments="),
        T::show<&R::numberOfClubAndUnionTournaments>(", numberOfClubAndUnionTournaments="),
        T::show<&R::avatarId>(", avatarId="),
        T::show<&R::ownerNick>(", ownerNick="),
        T::show<&R::maxTablesPerClub>(", maxTablesPerClub="),
        T::show<&R::maxTournamentsPerClub>(", maxTournamentsPerClub="),
        T::show<&R::lastPlayerActivity>(", lastPlayerActivity="),
        T::show<&R::playerRole>(", playerRole="),
        T::show<&R::playerAgentType>(", playerAgentType="),
        T::show<&R::unionId>(", unionId="),
        T::show<&R::levelIsOn>(", levelIsOn="),
        T::show<&R::level>(", level="),
        T::show<&R::levelExpirationDate>(", levelExpirationDate="),
        T::show<&R::notice>(", notice="),
        T::showAlways<&R::unionSumToTable>(", unionSumToTable="),
        T::showAlways<&R::unionSumCommission>(", unionSumCommission="),
        T::showAlways<&R::unionSumFromTable>(", unionSumFromTable="),
        T::showAlways<&R::unionSumRake>(", unionSumRake="),
        T::showAlways<&R::unionSumGames>(", unionSumGames="),
        T::showAlways<&R::unionSumHands>(", unionSumHands="),
        T::showAlways<&R::unionSumInsurance>(", unionSumInsurance="),
        T::showAlways<&R::unionSumJackpot>(", unionSumJackpot="),
        T::showAlways<&R::unionSumJackpotFee>(", unionSumJackpotFee="),
        T::showAlways<&R::unionTrnClubEarnings>(", unionTrnClubEarnings="),
        T::showAlways<&R::unionWeekSumToTable>(", unionWeekSumToTable="),
        T::showAlways<&R::unionWeekSumCommission>(", unionWeekSumCommission="),
        T::showAlways<&R::unionWeekSumFromTable>(", unionWeekSumFromTable="),
        T::showAlways<&R::unionWeekSumRake>(", unionWeekSumRake="),
        T::showAlways<&R::unionWeekSumGames>(", unionWeekSumGames="),
        T::showAlways<&R::unionWeekSumHands>(", unionWeekSumHands="),
        T::showAlways<&R::unionWeekSumInsurance>(", unionWeekSumInsurance="),
        T::showAlways<&R::unionWeekSumJackpot>(", unionWeekSumJackpot="),
        T::showAlways<&R::unionWeekSumJackpotFee>(", unionWeekSumJackpotFee="),
        T::showAlways<&R::unionWeekTrnClubEarnings>(", unionWeekTrnClubEarnings="),
        T::showAlways<&R::unionWeekSumCheckStamp>(", unionWeekSumCheckStamp="),
        T::showAlways<&R::unionLastWeekSumToTable>(", unionLastWeekSumToTable="),
        T::showAlways<&R::unionLastWeekSumCommission>(", unionLastWeekSumCommission="),
        T::showAlways<&R::unionLastWeekSumFromTable>(", unionLastWeekSumFromTable="),
        T::showAlways<&R::unionLastWeekSumRake>(", unionLastWeekSumRake="),
        T::showAlways<&R::unionLastWeekSumGames>(", unionLastWeekSumGames="),
        T::showAlways<&R::unionLastWeekSumHands>(", unionLastWeekSumHands="),
        T::showAlways<&R::unionLastWeekSumInsurance>(", unionLastWeekSumInsurance="),
        T::showAlways<&R::unionLastWeekSumJackpot>(", unionLastWeekSumJackpot="),
        T::showAlways<&R::unionLastWeekSumJackpotFee>(", unionLastWeekSumJackpotFee="),
        T::showAlways<&R::unionLastWeekTrnClubEarnings>(", unionLastWeekTrnClubEarnings="),
        T::showAlways<&R::unionLastWeekSumCheckStamp>(", unionLastWeekSumCheckStamp="),
        T::show<&R::sumOnTable>(", sumOnTable="),
        T::show<&R::sumInTournament>(", sumInTournament="),
        T::show<&R::weekSumOnTable>(", weekSumOnTable="),
        T::show<&R::lastWeekSumOnTable>(", lastWeekSumOnTable="),
        T::show<&R::balanceList, rec::BalanceList>(", balanceListSize="),
        T::show<&R::unionBalanceList, rec::BalanceList>(", unionBalanceListSize="),
        T::show<&R::playerBalanceList, rec::BalanceList>(", playerBalanceListSize="),
        T::show<&R::inPlayAmountList, rec::BalanceList>(", inPlayAmountListSize="),
        T::show<&R::playersTotalChipsBalance>(", playersTotalChipsBalance="),
        T::show<&R::miniGamesRiskSharePart>(", miniGamesRiskSharePart="),
        T::show<&R::playerFreeze>(", playerFreeze="),
        T::show<&R::closing>(", closing="),
        T::show<&R::closingStamp>(", closingStamp="),
        T::show<&R::closed>(", closed="),
        T::show<&R::closedStamp>(", closedStamp="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
