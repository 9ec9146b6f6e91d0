#include "protocol/records/CRunItTwiceOffer.h"

#include "protocol/records/OfferWire.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

namespace {

using R = CRunItTwiceOffer;
using F = rec::FieldsOf<R>;

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CRunItTwiceOffer";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::favSeatIdx, rec::U8>("favSeatIdx"),
        F::field<&R::pot, rec::Packed>("pot"),
        F::field<&R::timeout, rec::VarU32>("timeout"),
        F::field<&R::outs, offer::Cards>("outs"),
        F::field<&R::seats, offer::Seats>("seats"),
        F::field<&R::lowerRowsNumber, rec::U8, 1>("lowerRowsNumber", rec::from(628)),
    };
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

vex::base::CStringUtf8 CRunItTwiceOffer::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 out(256);
    out.append("RunItTwiceOffer( favSeatIdx=").append(favSeatIdx);
    out.append(", pot=").append(pot);
    out.append(", timeout=").append(timeout);
    out.append(", ");
    offer::appendOutsAndSeats(out, outs, seats);
    out.append(", lowerRowsNumber=").append(lowerRowsNumber);
    return out;
}

} // namespace Poker
