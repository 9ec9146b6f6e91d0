#include "protocol/records/CTableImageCollectionInfo.h"

#include "protocol/converters/TableThemeTables.h"
#include "protocol/records/SideRecordCodecs.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTableImageCollectionInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTableImageCollectionInfo";
    static constexpr const char* kListName = "CTableImageCollectionInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::n, rec::Text>("n"),
        F::field<&R::v, rec::Raw>("v"),
        F::field<&R::thm, rec::Raw>("thm"),
        F::field<&R::ref, rec::Text>("ref"),
        F::field<&R::u, rec::Bool8>("u"),
    };
    static constexpr const char* kTextOpen = "CTableImageCollectionInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::n>(", n="),
        T::show<&R::v>(", v="),
        T::show<&R::thm, rec::ConverterKey<&tableThemeTypeConverter>>(", thm="),
        T::show<&R::ref>(", ref="),
        T::show<&R::u>(", u="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
