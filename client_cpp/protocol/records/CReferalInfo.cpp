#include "protocol/records/CReferalInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CReferalInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CReferalList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::rrplr, rec::Id>("rrplr"),
        F::field<&R::rlplr, rec::Id>("rlplr"),
        F::field<&R::iplr, rec::Id>("iplr"),
        F::field<&R::rrplrn, rec::Text>("rrplrn"),
        F::field<&R::rlplnr, rec::Text>("rlplnr"),
    };
    // The names before the tagged id.
    static constexpr const char* kTextOpen = "CReferalInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::rrplr>("rrplr="),
        T::show<&R::rlplr>(", rlplr="),
        T::show<&R::rrplrn>(", rrplrn="),
        T::show<&R::rlplnr>(", rlplnr="),
        T::show<&R::iplr>(", iplr="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
