#include "protocol/records/CTableSeat.h"

#include "protocol/records/ConverterKeyText.h"
#include "protocol/records/SideRecordCodecs.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTableSeat;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CTableSeat";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::tableMT, rec::I8>("tableMT"),
        F::field<&R::buyInAmount, rec::Packed>("buyInAmount"),
        F::field<&R::buyInBBMult, rec::Raw>("buyInBBMult"),
        F::field<&R::seatIdx, rec::U32>("seatIdx"),
        F::field<&R::serverId, rec::Id>("serverId"),
    };
    static constexpr const char* kTextOpen = "CTableSeat( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tableId>("tableId="),
        T::show<&R::tableMT, rec::MoneyTypeKey>(", tableMT="),
        T::show<&R::buyInAmount>(", buyInAmount="),
        T::show<&R::buyInBBMult>(", buyInBBMult="),
        T::show<&R::seatIdx>(", seatIdx="),
        T::show<&R::serverId>(", serverId="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
