#include "protocol/records/CCountryInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CCountryInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CCountryInfo";
    static constexpr const char* kListName = "CCountryInfoList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::isoCode, rec::Text>("isoCode"),
        F::field<&R::phoneFormat, rec::Text>("phoneFormat"),
        F::field<&R::name, rec::Text>("name"),
        F::field<&R::registrationEnabled, rec::Bool8>("registrationEnabled"),
        F::field<&R::loginEnabled, rec::Bool8>("loginEnabled"),
        F::field<&R::minAgeToPlay, rec::Raw>("minAgeToPlay"),
        F::field<&R::dialCode, rec::Raw>("dialCode"),
        F::field<&R::mainCurrency, rec::Text, rec::zero>("mainCurrency", rec::from(386)),
        F::field<&R::primaryDocumentFormat, rec::Text, rec::zero>("primaryDocumentFormat", rec::from(506)),
        F::field<&R::isoCode3, rec::Text, rec::zero>("isoCode3", rec::from(602)),
    };
    // Every travelling field prints at any version.
    static constexpr const char* kTextOpen = "CCountryInfo(";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::id>(" id = "),
        T::showAlways<&R::name>(", name = "),
        T::showAlways<&R::isoCode>(", isoCode = "),
        T::showAlways<&R::phoneFormat>(", phoneFormat = "),
        T::showAlways<&R::registrationEnabled>(", registrationEnabled = "),
        T::showAlways<&R::loginEnabled>(", loginEnabled = "),
        T::showAlways<&R::minAgeToPlay>(", minAgeToPlay = "),
        T::showAlways<&R::dialCode>(", dialCode = "),
        T::showAlways<&R::mainCurrency>(", mainCurrency="),
        T::showAlways<&R::primaryDocumentFormat>(", primaryDocumentFormat="),
        T::showAlways<&R::isoCode3>(", isoCode3 = "),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
