#include "protocol/records/CNameTranslation.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CNameTranslation;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CNameTranslation";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::skin, rec::Text>("skin"),
        F::field<&R::lang, rec::Text>("lang"),
        F::field<&R::text, rec::Text>("text"),
    };
    static constexpr const char* kTextOpen = "CNameTranslation(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::skin>(" skin = "),
        T::show<&R::lang>(", lang = "),
        T::show<&R::text>(", text = \""),
    };
    static constexpr const char* kTextClose = "\" )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
