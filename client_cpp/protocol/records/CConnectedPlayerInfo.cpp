#include "protocol/records/CConnectedPlayerInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CConnectedPlayerInfo;
using F = rec::FieldsOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CConnectedPlayerInfoList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::nick, rec::Text>("nick"),
        F::field<&R::ip, rec::Text>("ip"),
    };
    static constexpr const char* kTextOpen = "CConnectedPlayerInfo( ";
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
