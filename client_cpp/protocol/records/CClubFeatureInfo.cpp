#include "protocol/records/CClubFeatureInfo.h"

#include "protocol/records/ConverterKeyText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubFeatureInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubFeatureInfo";
    static constexpr const char* kListName = "CClubFeatureInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::clubId, rec::Id>("clb"),
        F::field<&R::featureType, rec::I8>("FT"),
        F::field<&R::isOn, rec::Bool8>("on"),
        F::field<&R::expirationDate, rec::Text>("exp"),
        F::field<&R::expirationCount, rec::Raw>("expc"),
        F::field<&R::levelValue, rec::Raw>("lvl"),
        F::field<&R::levelClubMaxManagers, rec::Raw>("lcmmgr"),
        F::field<&R::levelClubMaxMembers, rec::Raw>("lcmmbr"),
        F::field<&R::levelAbilityToCreateUnions, rec::Bool8>("latcu"),
        F::field<&R::levelAbilityToJoinUnions, rec::Bool8>("latju"),
    };
    static constexpr const char* kTextOpen = "CClubFeatureInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::clubId>("clb="),
        T::show<&R::featureType, rec::ClubFeatureTypeKey>(", FT="),
        T::show<&R::isOn>(", on="),
        T::show<&R::expirationDate>(", exp="),
        T::show<&R::expirationCount>(", expc="),
        T::show<&R::levelValue>(", lvl="),
        T::show<&R::levelClubMaxManagers>(", lcmmgr="),
        T::show<&R::levelClubMaxMembers>(", lcmmbr="),
        T::show<&R::levelAbilityToCreateUnions>(", latcu="),
        T::show<&R::levelAbilityToJoinUnions>(", latju="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
