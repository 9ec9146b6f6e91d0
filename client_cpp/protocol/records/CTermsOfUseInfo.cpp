#include "protocol/records/CTermsOfUseInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTermsOfUseInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTermsOfUseInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::status, rec::Raw>("status"),
        F::field<&R::contentRef, rec::Text>("contentRef"),
        F::field<&R::dateCreated, rec::Text>("dateCreated"),
        F::field<&R::majorChanges, rec::Text>("majorChanges"),
    };
    static constexpr const char* kTextOpen = "TermsOfUseInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::status>(", status="),
        T::show<&R::contentRef>(", contentRef="),
        T::show<&R::dateCreated>(", dateCreated="),
        T::show<&R::majorChanges>(", majorChanges="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

} // namespace Poker
