#include "protocol/records/CClubShareTablesRuleInfo.h"

#include "protocol/records/ConverterKeyText.h"
#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubShareTablesRuleInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubShareTablesRuleInfo";
    static constexpr const char* kListName = "CClubShareTablesRuleInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::clubId, rec::Id>("clb-id"),
        F::field<&R::moneyType, rec::I8>("MT"),
        F::field<&R::gameType, rec::I8>("GT"),
        F::field<&R::minSb, rec::Packed>("min-sb"),
        F::field<&R::maxSb, rec::Packed>("max-sb"),
        F::field<&R::minNs, rec::U8>("min-ns"),
        F::field<&R::maxNs, rec::U8>("max-ns"),
        F::field<&R::minNsu, rec::U8>("min-nsu"),
        F::field<&R::maxNsu, rec::U8>("max-nsu"),
        F::field<&R::bp, rec::I8>("bp"),
        F::field<&R::aof, rec::I8>("aof"),
        F::field<&R::ante, rec::I8>("ante"),
        F::field<&R::ins, rec::I8>("ins"),
        F::field<&R::e, rec::Bool8>("e"),
        F::field<&R::n, rec::Text, rec::zero>("n", rec::from(523)),
        F::field<&R::mt, rec::U32, rec::zero>("mt", rec::from(523)),
        F::field<&R::cbo, rec::Bool8, rec::zero>("cbo", rec::from(536)),
        F::field<&R::minNsf, rec::U8, rec::zero>("min-nsf", rec::from(551)),
        F::field<&R::maxNsf, rec::U8, rec::zero>("max-nsf", rec::from(551)),
    };
    static constexpr const char* kTextOpen = "CClubShareTablesRuleInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::clubId>(", clb-id="),
        T::show<&R::moneyType, rec::MoneyTypeKey>(", MT="),
        T::show<&R::gameType, rec::GameTypeKey>(", GT="),
        T::show<&R::minSb>(", min-sb="),
        T::show<&R::maxSb>(", max-sb="),
        T::show<&R::minNs>(", min-ns="),
        T::show<&R::maxNs>(", max-ns="),
        T::show<&R::minNsu>(", min-nsu="),
        T::show<&R::maxNsu>(", max-nsu="),
        T::show<&R::bp, rec::Letter>(", bp="),
        T::show<&R::aof, rec::Letter>(", aof="),
        T::show<&R::ante, rec::Letter>(", ante="),
        T::show<&R::ins, rec::Letter>(", ins="),
        T::show<&R::e>(", e="),
        T::show<&R::n>(", n="),
        T::show<&R::mt>(", mt="),
        T::show<&R::cbo>(", cbo="),
        T::show<&R::minNsf>(", min-nsf="),
        T::show<&R::maxNsf>(", max-nsf="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
