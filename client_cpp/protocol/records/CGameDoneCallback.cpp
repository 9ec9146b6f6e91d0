#include "protocol/records/CGameDoneCallback.h"

#include "protocol/records/SideRecordCodecs.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CGameDoneCallback;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

template <std::size_t Row>
constexpr rec::Field<R> lowerRow(rec::Gate gate)
{
    return F::field<rec::Element<&R::lowerRowsCards, Row>{}, rec::Nested>("lowerRowsCards", gate);
}

void appendParticipations(const R& r, CStringUtf8& out, std::uint32_t pv)
{
    out.appendUInt64(r.participations.size());
    if (r.participations.empty())
        return;
    out.append('\n');
    for (std::size_t i = 0; i < r.participations.size(); ++i)
        out.append('[').appendUInt64(i).append("] (").append(r.participations[i].toString(pv)).append(")\n");
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CGameDoneCallback";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::gameId, rec::Id>("gameId"),
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::tournamentId, rec::Id>("tournamentId"),
        F::field<&R::totalRake, rec::Packed>("totalRake"),
        F::field<&R::start, rec::Text>("start"),
        F::field<&R::end, rec::Text>("end"),
        F::field<&R::cards, rec::Nested>("cards"),
        lowerRow<0>(rec::always),
        lowerRow<1>(rec::from(472)),
        lowerRow<2>(rec::from(472)),
        F::field<&R::rakePart, rec::F64>("rakePart"),
        F::field<&R::rakeCap, rec::Packed>("rakeCap"),
        F::field<&R::numOnFlop, rec::VarU32, rec::zero>("numOnFlop", rec::from(285)),
        F::field<&R::numOnTurn, rec::VarU32, rec::zero>("numOnTurn", rec::from(285)),
        F::field<&R::numOnRiver, rec::VarU32, rec::zero>("numOnRiver", rec::from(285)),
        F::field<&R::numOnShowdown, rec::VarU32, rec::zero>("numOnShowdown", rec::from(285)),
        F::field<&R::gameType, rec::I8, rec::zero>("gameType", rec::from(291)),
        F::field<&R::moneyType, rec::I8, '_'>("moneyType", rec::from(291)),
        F::field<&R::smallBlind, rec::Packed, rec::zero>("smallBlind", rec::from(291)),
        F::field<&R::bigBlind, rec::Packed, rec::zero>("bigBlind", rec::from(291)),
        F::field<&R::ante, rec::Packed, rec::zero>("ante", rec::from(291)),
        F::field<&R::unclaimedPot, rec::Packed, rec::zero>("unclaimedPot", rec::from(411)),
        F::field<&R::participations, rec::ResizedList<rec::Nested, rec::CountI8>>("participations"),
    };
    static constexpr const char* kTextOpen = "CParticipationInfo";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::gameId>(" gameId="),
        T::showAlways<&R::tableId>(", tableId="),
        T::showAlways<&R::tournamentId>(", tournamentId="),
        T::showAlways<&R::totalRake>(", totalRake="),
        T::piece(", cards=", &rec::appendNested<R, &R::cards>),
        T::showAlways<&R::rakePart>(", rakePart="),
        T::showAlways<&R::rakeCap>(", rakeCap="),
        T::showAlways<&R::numOnFlop>(", numOnFlop="),
        T::showAlways<&R::numOnTurn>(", numOnTurn="),
        T::showAlways<&R::numOnRiver>(", numOnRiver="),
        T::showAlways<&R::numOnShowdown>(", numOnShowdown="),
        T::showAlways<&R::start>(", ["),
        T::showAlways<&R::end>(" - "),
        T::label("]"),
        T::showAlways<&R::gameType>(", gameType="),
        T::showAlways<&R::moneyType>(", moneyType="),
        T::showAlways<&R::smallBlind>(", blinds="),
        T::showAlways<&R::bigBlind>("/"),
        T::showAlways<&R::ante>(", ante="),
        T::showAlways<&R::unclaimedPot>(", unclaimedPot="),
        T::piece(", participations=", &appendParticipations),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
