#include "protocol/records/CRummyHandResults.h"

#include "protocol/cards/CardText.h"
#include "protocol/records/RowCodec.h"
#include "protocol/serialization/RecordSchema.h"

#include <algorithm>

namespace Poker {

namespace {

using S = CRummyHandResults::SeatResult;
using FS = rec::FieldsOf<S>;
using I16 = rec::As<std::int16_t>;

constexpr std::uint32_t kSeatDetailsFrom = 447; // also where the carry flag chs appears

constexpr rec::Field<S> kSeatFields[] = {
    FS::field<&S::won, I16>("won"),
    FS::field<&S::score, I16>("score"),
    FS::field<&S::funds, rec::Packed>("funds"),
    FS::field<&S::type, rec::U8>("type"),
    FS::field<&S::lostBatch, rec::Bool8>("lostBatch"),
    FS::field<&S::total, I16, rec::zero>("total", rec::from(kSeatDetailsFrom)),
    FS::field<&S::name, rec::Text, rec::zero>("name", rec::from(kSeatDetailsFrom)),
    FS::field<&S::avatar, rec::Id, rec::zero>("avatar", rec::from(kSeatDetailsFrom)),
    FS::field<&S::cards, rec::Nested, rec::zero>("cards", rec::from(kSeatDetailsFrom)),
    FS::field<&S::playerId, rec::VarU64, rec::zero>("playerId", rec::from(464)),
    FS::field<&S::countryId, rec::VarU64, rec::zero>("countryId", rec::from(464)),
};

using SeatCodec = rec::RowCodec<S, kSeatFields>;

using Seats = rec::PairMap<rec::U8, SeatCodec, rec::CountU8>;

using R = CRummyHandResults;
using F = rec::FieldsOf<R>;

bool carriesSeats(const R& r) { return r.chs == 1; }

// Before the carry flag existed a reader always takes the joker and the seats (its chs
// reads as 1), so an older stream gets them whatever chs holds.
bool needsCarryFlag(const R& r, std::uint32_t protocolVersion)
{
    return protocolVersion < kSeatDetailsFrom && r.chs != 1;
}

R carrying(const R& r)
{
    R copy = r;
    copy.chs = 1;
    return copy;
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::handNumber, rec::U8>("handNumber"),
        F::field<&R::chs, rec::I8, 1>("chs", rec::from(kSeatDetailsFrom)),
        F::field<&R::wildJoker, rec::I8, -1>("wildJoker", rec::from(368)).onlyIf(&carriesSeats),
        F::field<&R::seatResults, Seats>("seatResults").onlyIf(&carriesSeats),
    };
};
template struct RecordCodec<R>;

void R::write(COutStream& out) const
{
    if (needsCarryFlag(*this, static_cast<std::uint32_t>(out.protocolVersion())))
        return carrying(*this).write(out);
    RecordCodec<R>::write(*this, out);
}

std::uint64_t R::size(std::uint32_t protocolVersion) const
{
    if (needsCarryFlag(*this, protocolVersion))
        return carrying(*this).size(protocolVersion);
    return RecordCodec<R>::size(*this, protocolVersion);
}

std::vector<std::uint32_t> R::versionEdges()
{
    auto edges = RecordCodec<R>::edges();
    for (auto e : rec::gateEdges<S>(kSeatFields))
        edges.push_back(e);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

CRummyHandResults::SeatResult CRummyHandResults::seatResult(std::uint64_t seat) const
{
    const auto it = seatResults.find(seat);
    return it == seatResults.end() ? SeatResult{} : it->second;
}

vex::base::CStringUtf8 R::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out(256);
    out.append("CRummyHandResults( handNumber=").append(handNumber).append(", chs=").append(chs);
    if (chs == 1) {
        if (protocolVersion >= 368)
            out.append(", wildJoker=").append(cardToText(wildJoker));
        for (const auto& [seat, s] : seatResults) {
            out.append(", [seat=").append(seat);
            out.append(", type=").append(s.type);
            out.append(", score=").append(s.score);
            out.append(", won=").append(s.won);
            out.append(", total=").append(s.total);
            out.append(", funds=").append(s.funds);
            out.append(", lostBatch=").append(s.lostBatch ? '1' : '0');
            out.append(", playerId=").append(s.playerId);
            out.append(", name=").append(s.name);
            out.append(", avatar=").append(s.avatar);
            out.append(", countryId=").append(s.countryId);
            out.append(", cards=").append(cardsSetToText(s.cards)).append("]");
        }
    }
    out.append(" )");
    return out;
}

} // namespace Poker
