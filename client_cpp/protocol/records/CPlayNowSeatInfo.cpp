#include "protocol/records/CPlayNowSeatInfo.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CPlayNowSeatInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CPlayNowSeatInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::seated, rec::Bool8>("seated"),
        F::field<&R::status, rec::Raw>("status"),
        F::field<&R::buyIn, rec::Packed, rec::zero>("buyIn", rec::from(483)),
        F::field<&R::externalParams, rec::Text, rec::zero>("externalParams", rec::from(483)),
        F::field<&R::sitDownErrorCode, rec::Raw, rec::zero>("sitDownErrorCode", rec::from(540)),
    };
    static constexpr const char* kTextOpen = "PlayNowSeat(";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::playerId>("playerId="),
        T::showAlways<&R::buyIn>(",buyIn="),
        T::showAlways<&R::seated>(",seated="),
        T::showAlways<&R::status>(",status="),
        T::showAlways<&R::sitDownErrorCode>(",sitDownErrorCode="),
        T::showAlways<&R::externalParams>(",extern="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;

} // namespace Poker
