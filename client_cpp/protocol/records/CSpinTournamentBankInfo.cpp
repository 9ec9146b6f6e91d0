#include "protocol/records/CSpinTournamentBankInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CSpinTournamentBankInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CSpinTournamentBankInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::prizeTable, rec::Text>("prizeTable"),
        F::field<&R::pool, rec::Packed>("pool"),
        F::field<&R::poolUpperLimit, rec::Packed>("poolUpperLimit"),
        F::field<&R::autoTopUp, rec::Packed>("autoTopUp"),
    };
    static constexpr const char* kTextOpen = "CSpinTournamentBankInfo";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("( id="),
        T::show<&R::moneyType>(", moneyType="),
        T::show<&R::prizeTable>(", prizeTable="),
        T::show<&R::pool>(", pool="),
        T::show<&R::poolUpperLimit>(", poolUpperLimit="),
        T::show<&R::autoTopUp>(", autoTopUp="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
