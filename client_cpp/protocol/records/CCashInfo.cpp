#include "protocol/records/CCashInfo.h"

#include "protocol/records/ConverterKeyText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

namespace {

using R = CCashInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CCashInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::mt, rec::I8>("mt"),
        F::field<&R::ma, rec::Packed>("ma"),
        F::field<&R::bma, rec::Packed, rec::zero>("bma", rec::from(331)),
    };
    static constexpr const char* kTextOpen = "cashInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::mt, rec::MoneyTypeKey>("mt="),
        T::show<&R::ma>(", ma="),
        T::show<&R::bma>(" bma="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
