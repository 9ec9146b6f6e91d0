#include "protocol/records/CPlayerFeatureInfo.h"

#include "protocol/converters/AccountTables.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CPlayerFeatureInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {
// The converter's key of the letter; an unknown letter prints the fallback key.
struct FeatureTypeKey {
    static void text(CStringUtf8& out, char type)
    {
        out.append(playerFeatureTypeConverter().findByValue(static_cast<std::uint8_t>(type)).key);
    }
};
} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CPlayerFeatureInfo";
    static constexpr const char* kListName = "CPlayerFeatureInfoList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::plr, rec::Id>("plr"),
        F::field<&R::FT, rec::I8>("FT"),
        F::field<&R::on, rec::Bool8>("on"),
        F::field<&R::exp, rec::Text>("exp"),
        F::field<&R::expc, rec::Raw>("expc"),
        F::field<&R::icon, rec::Text>("icon"),
        F::field<&R::param, rec::Id>("param"),
    };
    static constexpr const char* kTextOpen = "CPlayerFeatureInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::plr>("plr="),
        T::show<&R::FT, FeatureTypeKey>(", FT="),
        T::show<&R::on>(", on="),
        T::show<&R::exp>(", exp="),
        T::show<&R::expc>(", expc="),
        T::show<&R::icon>(", icon="),
        T::show<&R::param>(", param="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

void CPlayerFeatureInfo::appendFields(CStringUtf8& out, std::uint32_t protocolVersion) const
{
    RecordCodec<R>::appendText(*this, out, protocolVersion);
}

} // namespace Poker
