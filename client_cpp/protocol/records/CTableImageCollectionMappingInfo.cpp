#include "protocol/records/CTableImageCollectionMappingInfo.h"

#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/TableThemeTables.h"
#include "protocol/converters/TournamentTables.h"
#include "protocol/records/SideRecordCodecs.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTableImageCollectionMappingInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTableImageCollectionMappingInfo";
    static constexpr const char* kListName = "CTableImageCollectionMappingInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::tcid, rec::Id>("tcid"),
        F::field<&R::skinId, rec::Id>("skinId"),
        F::field<&R::tft, rec::Raw>("tft"),
        F::field<&R::ttp, rec::Raw>("ttp"),
        F::field<&R::gameTypes, rec::List<rec::I8, rec::CountU32>>("gameTypes"),
        F::field<&R::tblFeatures, rec::List<rec::Raw, rec::CountU32>>("tblFeatures"),
        F::field<&R::tourFeatures, rec::List<rec::Raw, rec::CountU32>, rec::zero>("tourFeatures", rec::from(651)).checkedAtEveryVersion(),
        F::field<&R::tourTypes, rec::List<rec::I8, rec::CountU32>, rec::zero>("tourTypes", rec::from(651)).checkedAtEveryVersion(),
    };
    static constexpr const char* kTextOpen = "CTableImageCollectionMappingInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::tcid>(", tcid="),
        T::show<&R::skinId>(", skinId="),
        T::show<&R::tft, rec::ConverterKey<&tableFamilyTypeConverter>>(", tft="),
        T::show<&R::ttp, rec::ConverterKey<&tableThemePriorityConverter>>(", ttp="),
        T::showAlways<&R::gameTypes, rec::ConverterKeys<&gameTypeConverter>>(", gameTypes=["),
        T::label("]"),
        T::showAlways<&R::tblFeatures, rec::ConverterKeys<&tableFeatureTypeConverter>>(", tblFeatures=["),
        T::label("]"),
        T::showAlways<&R::tourFeatures, rec::ConverterKeys<&tournamentFeatureTypeConverter>>(", tourFeatures=["),
        T::label("]"),
        T::showAlways<&R::tourTypes, rec::ConverterKeys<&tournamentTypeConverter>>(", tourTypes=["),
        T::label("]"),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
