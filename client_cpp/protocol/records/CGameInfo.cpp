#include "protocol/records/CGameInfo.h"

#include "protocol/cards/CardText.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

#include <tuple>

namespace Poker {

namespace {

using R = CGameInfo;
using F = rec::FieldsOf<R>;

// A card list: a one-byte count, then the codes as signed bytes (-1, a hidden card, stays -1).
using CardList = rec::List<rec::I8, rec::CountU8>;

// The extra board rows: only the first below protocol 472, all three from it.
template <std::size_t Rows>
struct LowerRows {
    using V = std::array<CGameInfo::Cards, 3>;
    static void check(const V& v)
    {
        for (std::size_t i = 0; i < Rows; ++i)
            CardList::check(v[i]);
    }
    static void write(COutStream& out, const V& v)
    {
        for (std::size_t i = 0; i < Rows; ++i)
            CardList::write(out, v[i]);
    }
    static void read(CInStream& in, V& v)
    {
        for (std::size_t i = 0; i < Rows; ++i)
            CardList::read(in, v[i]);
    }
    static std::uint64_t size(const V& v, std::uint32_t pv)
    {
        std::uint64_t total = 0;
        for (std::size_t i = 0; i < Rows; ++i)
            total += CardList::size(v[i], pv);
        return total;
    }
};

auto tied(const CGameInfo& g)
{
    return std::tie(g.gameId, g.tableId, g.fastFoldRealTableId, g.start, g.end, g.rake, g.jackpotPotAmountX100,
                    g.jackpotRakeAmountX100, g.tableCards, g.lowerRowsCards, g.restTableCards, g.gameType,
                    g.potType, g.moneyType, g.gameRatio, g.gameAmount, g.cashDropAmount, g.numOnFlop, g.numOnTurn,
                    g.numOnRiver, g.numOnShowdown, g.smallBlind, g.bigBlind, g.ante);
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CGameInfo";
    static constexpr const char* kListName = "CGameInfoList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::gameId, rec::Id>("id"),
        F::field<&R::tableId, rec::Id>("tabId"),
        F::field<&R::fastFoldRealTableId, rec::Id>("ffRealTabId"),
        F::field<&R::start, rec::Text>("start"),
        F::field<&R::end, rec::Text>("end"),
        F::field<&R::rake, rec::Packed>("rake"),
        F::field<&R::tableCards, CardList>("tableCards"),
        F::field<&R::lowerRowsCards, LowerRows<1>>("lowerRowsCards", rec::below(472)),
        F::field<&R::lowerRowsCards, LowerRows<3>>("lowerRowsCards", rec::from(472)),
        F::field<&R::restTableCards, CardList>("restTableCards"),
        F::field<&R::gameType, rec::I8>("gameType"),
        F::field<&R::potType, rec::I8>("potType"),
        F::field<&R::gameRatio, rec::F64>("gameRatio"),
        F::field<&R::gameAmount, rec::Packed>("gameAmount"),
        F::field<&R::numOnFlop, rec::VarU32, rec::zero>("numOnFlop", rec::from(285)),
        F::field<&R::numOnTurn, rec::VarU32, rec::zero>("numOnTurn", rec::from(285)),
        F::field<&R::numOnRiver, rec::VarU32, rec::zero>("numOnRiver", rec::from(285)),
        F::field<&R::numOnShowdown, rec::VarU32, rec::zero>("numOnShowdown", rec::from(285)),
        F::field<&R::moneyType, rec::I8, '_'>("moneyType", rec::from(291)),
        F::field<&R::smallBlind, rec::Packed, rec::zero>("smallBlind", rec::from(291)),
        F::field<&R::bigBlind, rec::Packed, rec::zero>("bigBlind", rec::from(291)),
        F::field<&R::ante, rec::Packed, rec::zero>("ante", rec::from(291)),
        F::field<&R::cashDropAmount, rec::Packed, rec::zero>("cashDropAmount", rec::from(610)),
    };
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

bool operator==(const CGameInfo& a, const CGameInfo& b) { return tied(a) == tied(b); }

vex::base::CStringUtf8 CGameInfo::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 out(256);
    out.append("CGameInfo( id=").append(gameId);
    out.append(", tabId=").append(tableId);
    out.append(", ffRealTabId=").append(fastFoldRealTableId);
    out.append(", gameType=").append(gameTypeConverter().findByValue(gameType).key);
    out.append(", potType=").append(potTypeConverter().findByValue(potType).key);
    out.append(", rake=").append(formatMoney(rake, -1));
    out.append(", numOnFlop=").append(numOnFlop);
    out.append(", numOnTurn=").append(numOnTurn);
    out.append(", numOnRiver=").append(numOnRiver);
    out.append(", numOnShowdown=").append(numOnShowdown);
    out.append(", moneyType=").append(moneyType);
    out.append(", blinds=").append(smallBlind).append('/').append(bigBlind);
    out.append(", ante=").append(ante);
    out.append(", cashDropAmount=").append(cashDropAmount);
    out.append(", ").append(cardsToText(tableCards));
    out.append(", {");
    for (std::size_t i = 0; i < lowerRowsCards.size(); ++i)
        out.append(i == 0 ? "" : ", ").append(cardsToText(lowerRowsCards[i]));
    out.append("}, ").append(cardsToText(restTableCards));
    out.append(", [").append(start).append(" - ").append(end).append("] )");
    return out;
}

} // namespace Poker
