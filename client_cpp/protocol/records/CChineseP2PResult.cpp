#include "protocol/records/CChineseP2PResult.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CChineseP2PResult;
using F = rec::FieldsOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::opponentId, rec::Id>("opponentId"),
        F::field<&R::points, rec::As<std::int16_t>>("points"),
    };
    static constexpr const char* kTextOpen = "CChineseP2PResult( ";
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;

} // namespace Poker
