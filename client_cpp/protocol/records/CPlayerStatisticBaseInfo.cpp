#include "protocol/records/CPlayerStatisticBaseInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CPlayerStatisticBaseInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CPlayerStatisticBaseInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::plr1, rec::Id>("plr1"),
        F::field<&R::plr2, rec::Id>("plr2"),
        F::field<&R::numHands, rec::VarU32>("numHands"),
    };
    static constexpr const char* kTextOpen = "CPlayerStatisticBaseInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::plr1>("plr1="),
        T::show<&R::plr2>(", plr2="),
        T::show<&R::numHands>(", numHands="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

void CPlayerStatisticBaseInfo::appendFields(vex::base::CStringUtf8& out, std::uint32_t protocolVersion) const
{
    RecordCodec<R>::appendText(*this, out, protocolVersion);
}

} // namespace Poker
