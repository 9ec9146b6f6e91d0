#include "protocol/records/CTranslation.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTranslation;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CTranslation";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::key, rec::Text>("key"),
        F::field<&R::text, rec::Text>("text"),
        F::field<&R::appType, rec::Raw>("appType", rec::from(444)),
        F::field<&R::locale, rec::Text>("locale", rec::from(444)),
        F::field<&R::skinKey, rec::Text>("skinKey", rec::from(444)),
    };
    static constexpr const char* kTextOpen = "CTranslation(";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::key>("key="),
        T::showAlways<&R::locale>(" locale="),
        T::showAlways<&R::skinKey>(" skinKey="),
        T::showAlways<&R::appType>(" appType="),
        T::showAlways<&R::text>(" text="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
