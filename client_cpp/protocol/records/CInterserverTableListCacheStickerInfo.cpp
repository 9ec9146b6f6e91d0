#include "protocol/records/CInterserverTableListCacheStickerInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CInterserverTableListCacheStickerInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CInterserverTableListCacheStickerInfo";
    static constexpr const char* kListName = "CInterserverTableListCacheStickerInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::base<CStickerInfo>(),
    };
    static constexpr const char* kTextOpen = "StickerInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::part<CStickerInfo>(),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
