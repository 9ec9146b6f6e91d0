#include "protocol/records/CStickerInfo.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CStickerInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CStickerInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::srcPlayerId, rec::Id>("srcPlayerId"),
        F::field<&R::destPlayerId, rec::Id>("destPlayerId"),
        F::field<&R::stickerProductId, rec::Id>("stickerProductId"),
        F::field<&R::beginTimeStamp, rec::Text>("beginTimeStamp"),
        F::field<&R::showTimeSeconds, rec::Raw>("showTimeSeconds"),
        F::field<&R::active, rec::Bool8>("active"),
    };
    static constexpr const char* kTextOpen = "StickerInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::tableId>(", tableId="),
        T::show<&R::srcPlayerId>(", srcPlayerId="),
        T::show<&R::destPlayerId>(", destPlayerId="),
        T::show<&R::stickerProductId>(", stickerProductId="),
        T::show<&R::beginTimeStamp>(", beginTimeStamp="),
        T::show<&R::showTimeSeconds>(", showTimeSeconds="),
        T::show<&R::active>(", active="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;

} // namespace Poker
