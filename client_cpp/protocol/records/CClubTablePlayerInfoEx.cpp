#include "protocol/records/CClubTablePlayerInfoEx.h"

#include "protocol/converters/CValueTextConverter.h"
#include "protocol/money/MoneyTables.h"
#include "protocol/records/ClubWire.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubTablePlayerInfoEx;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

// The sums per money type: a 4-byte count, then per entry the money type as one signed byte
// and the sums record. Read replaces the map.
struct Aggregators : rec::PairMap<rec::I8, rec::Nested, rec::CountU32> {
    static void read(CInStream& in, R::AggregatorMap& m)
    {
        m.clear();
        PairMap::read(in, m);
    }
};

void appendAggregators(const R& r, vex::base::CStringUtf8& out, std::uint32_t)
{
    out.appendUInt64(r.aggregators.size());
    if (r.aggregators.empty())
        return;
    out.append('\n');
    std::uint64_t i = 0;
    for (const auto& [moneyType, sums] : r.aggregators) {
        out.append('[').appendUInt64(i++).append("] (");
        out.append(moneyTypeConverter().findByValue(moneyType).key).append(", ");
        // The sums' own field text, as the first version that carries them prints it.
        RecordCodec<CClubTablePlayerInfoExAggregators>::appendText(sums, out, 640);
        out.append(")\n");
    }
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CClubTablePlayerInfoEx";
    static constexpr rec::Field<R> kFields[] = {
        F::base<CTablePlayerInfoEx>(),
        F::field<&R::clubPlayerRole, rec::U8>("clubPlayerRole"),
        F::field<&R::clubPlayerAgentType, rec::U8, 'X'>("clubPlayerAgentType", rec::from(247)),
        F::field<&R::clubAgentPlayerId, rec::Id>("clubAgentPlayerId"),
        F::field<&R::clubAgentPlayerNick, rec::Text>("clubAgentPlayerNick"),
        F::field<&R::clubCanApproveMemberRequests, rec::Bool8>("clubCanApproveMemberRequests"),
        F::field<&R::canApproveChipsRequests, rec::Bool8, rec::zero>("canApproveChipsRequests", rec::from(524)),
        F::field<&R::canMakeClubFundsExchange, rec::Bool8, rec::zero>("canMakeClubFundsExchange", rec::from(524)),
        F::field<&R::clubAccessToAllGames, rec::Bool8, rec::zero>("clubAccessToAllGames", rec::from(247)),
        F::field<&R::clubSumToTable, rec::Packed>("clubSumToTable"),
        F::field<&R::clubSumCommission, rec::Packed>("clubSumCommission"),
        F::field<&R::clubSumFromTable, rec::Packed>("clubSumFromTable"),
        F::field<&R::clubSumRake, rec::Packed>("clubSumRake"),
        F::field<&R::clubLastLogin, rec::Text>("clubLastLogin"),
        F::field<&R::clubSumGames, rec::Raw>("clubSumGames"),
        F::field<&R::clubSumHands, rec::Raw>("clubSumHands"),
        F::field<&R::clubSumResult, rec::Packed, rec::zero>("clubSumResult", rec::from(195)),
        F::field<&R::clubSumFee, rec::Packed, rec::zero>("clubSumFee", rec::from(195)),
        F::field<&R::clubSumOnTable, rec::Packed, rec::zero>("clubSumOnTable", rec::from(198)),
        F::field<&R::clubSumInTournament, rec::Packed, rec::zero>("clubSumInTournament", rec::from(198)),
        F::field<&R::settlementLine, rec::Packed, rec::zero>("settlementLine", rec::from(498)),
        F::field<&R::freeze, rec::Bool8, rec::zero>("freeze", rec::from(517)),
        F::field<&R::joinClubTimestamp, rec::Text, rec::kNullDateTime>("joinClubTimestamp", rec::from(504)),
        F::field<&R::lastGameTimestamp, rec::Text, rec::kNullDateTime>("lastGameTimestamp", rec::from(507)),
        F::field<&R::balances, rec::BalanceList>("balances"),
        F::field<&R::vpipDividend, rec::Raw, rec::zero>("vpipDividend", rec::from(629)),
        F::field<&R::pfrDividend, rec::Raw, rec::zero>("pfrDividend", rec::from(629)),
        F::field<&R::bet3Dividend, rec::Raw, rec::zero>("bet3Dividend", rec::from(629)),
        F::field<&R::bet3Divisor, rec::Raw, rec::zero>("bet3Divisor", rec::from(629)),
        F::field<&R::cbetDividend, rec::Raw, rec::zero>("cbetDividend", rec::from(629)),
        F::field<&R::cbetDivisor, rec::Raw, rec::zero>("cbetDivisor", rec::from(629)),
        F::field<&R::aggregators, Aggregators, rec::zero>("aggregators", rec::from(640)).checkedAtEveryVersion(),
    };
    static constexpr const char* kTextOpen = "CClubTablePlayerInfoEx( ";
    static constexpr rec::Show<R> kText[] = {
        T::part<CTablePlayerInfoEx>(),
        T::show<&R::clubPlayerRole>(", clubPlayerRole="),
        T::show<&R::clubPlayerAgentType>(", clubPlayerAgentType="),
        T::show<&R::clubAgentPlayerId>(", clubAgentPlayerId="),
        T::show<&R::clubAgentPlayerNick>(", clubAgentPlayerNick="),
        T::show<&R::clubCanApproveMemberRequests, rec::BoolWord>(", clubCanApproveMemberRequests="),
        T::show<&R::canApproveChipsRequests, rec::BoolWord>(", canApproveChipsRequests="),
        T::show<&R::canMakeClubFundsExchange, rec::BoolWord>(", canMakeClubFundsExchange="),
        T::show<&R::clubAccessToAllGames, rec::BoolWord>(", clubAccessToAllGames="),
        T::show<&R::clubSumToTable>(", clubSumToTable="),
        T::show<&R::clubSumCommission>(", clubSumCommission="),
        T::show<&R::clubSumFromTable>(", clubSumFromTable="),
        T::show<&R::clubSumRake>(", clubSumRake="),
        T::show<&R::clubLastLogin>(", clubLastLogin="),
        T::show<&R::clubSumGames>(", clubSumGames="),
        T::show<&R::clubSumHands>(", clubSumHands="),
        T::show<&R::clubSumResult>(", clubSumResult="),
        T::show<&R::clubSumFee>(", clubSumFee="),
        T::show<&R::clubSumOnTable>(", clubSumOnTable="),
        T::show<&R::clubSumInTournament>(", clubSumInTournament="),
        T::show<&R::settlementLine>(", settlementLine="),
        T::show<&R::freeze, rec::BoolWord>(", freeze="),
        T::show<&R::joinClubTimestamp>(", joinClubTimestamp="),
        T::show<&R::lastGameTimestamp>(", lastGameTimestamp="),
        T::show<&R::balances, rec::BalanceList>(", balanceListSize="),
        T::show<&R::vpipDividend>(", vpipDividend="),
        T::show<&R::pfrDividend>(", pfrDividend="),
        T::show<&R::bet3Dividend>(", bet3Dividend="),
        T::show<&R::bet3Divisor>(", bet3Divisor="),
        T::show<&R::cbetDividend>(", cbetDividend="),
        T::show<&R::cbetDivisor>(", cbetDivisor="),
        T::piece<&R::aggregators>(", aggregatorsListSize=", &appendAggregators),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
