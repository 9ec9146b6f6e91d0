#include "protocol/records/CPlayNowTableAndSeatsInfo.h"

#include "protocol/records/SideRecordCodecs.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CPlayNowTableAndSeatsInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

void appendSeats(const R& r, CStringUtf8& out, std::uint32_t pv)
{
    for (const auto& seat : r.seats)
        out.append(seat.toString(pv)).append(", ");
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CPlayNowTableAndSeatsInfo";
    static constexpr const char* kListName = "CPlayNowTableAndSeatsInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::templateTableId, rec::Id>("templateTableId"),
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::seats, rec::ResizedList<rec::Nested, rec::CountVarU32>>("seats"),
    };
    static constexpr const char* kTextOpen = "PlayNowTableAndSeats(";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::templateTableId>("templateTableId="),
        T::showAlways<&R::tableId>(",tableId="),
        T::piece(",seats=[", &appendSeats),
    };
    static constexpr const char* kTextClose = "])";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
