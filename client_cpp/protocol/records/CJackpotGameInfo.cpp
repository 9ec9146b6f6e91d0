#include "protocol/records/CJackpotGameInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CJackpotGameInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CJackpotGameInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::gameId, rec::Id>("gameId"),
        F::field<&R::jpp, rec::Packed>("jpp"),
        F::field<&R::jrp, rec::Packed>("jrp"),
    };
    static constexpr const char* kTextOpen = "CGameInfo";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tableId>("( tableId="),
        T::show<&R::gameId>(", gameId="),
        T::show<&R::jpp>(", jpp="),
        T::show<&R::jrp>(", jrp="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

} // namespace Poker
