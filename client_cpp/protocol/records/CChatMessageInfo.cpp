#include "protocol/records/CChatMessageInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CChatMessageInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CChatMessageInfo";
    static constexpr const char* kListName = "CChatMessageInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::level, rec::Raw>("level"),
        F::field<&R::creationTime, rec::Text>("creationTime"),
        F::field<&R::authorId, rec::Id>("authorId"),
        F::field<&R::author, rec::Text>("author"),
        F::field<&R::message, rec::Text>("message"),
        F::field<&R::messageType, rec::I8>("messageType"),
        F::field<&R::color, rec::Text>("color"),
        F::field<&R::avatarId, rec::Id, rec::zero>("avatarId", rec::from(283)),
    };
    // The text form lists every member at every version (the type as its number).
    static constexpr const char* kTextOpen = "CChatMessageInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::level>("level="),
        T::showAlways<&R::creationTime>(", creationTime="),
        T::showAlways<&R::authorId>(", authorId="),
        T::showAlways<&R::author>(", author="),
        T::showAlways<&R::messageType>(", messageType="),
        T::showAlways<&R::message>(", message="),
        T::showAlways<&R::color>(", m-color="),
        T::showAlways<&R::avatarId>(", avatarId="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
