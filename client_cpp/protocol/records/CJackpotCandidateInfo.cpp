#include "protocol/records/CJackpotCandidateInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CJackpotCandidateInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CJackpotCandidateInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::playerEntryIdx, rec::U8, rec::zero>("playerEntryIdx", rec::from(431)),
        F::field<&R::playerOnTableId, rec::Id, rec::zero>("playerOnTableId", rec::from(431)),
    };
    static constexpr const char* kTextOpen = "CJackpotCandidateInfo(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::playerId>(" playerId="),
        T::show<&R::tableId>(", tableId="),
        T::show<&R::playerEntryIdx>(", playerEntryIdx="),
        T::show<&R::playerOnTableId>(", playerOnTableId="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
