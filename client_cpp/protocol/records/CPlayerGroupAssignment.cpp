#include "protocol/records/CPlayerGroupAssignment.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CPlayerGroupAssignment;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "PlayerGroupAssignmentList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::objectId, rec::Id>("objectId"),
        F::field<&R::canObserve, rec::Bool8>("canObserve"),
        F::field<&R::canPlay, rec::Bool8>("canPlay"),
    };
    static constexpr const char* kTextOpen = "CPlayerGroupAssignment( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::playerId>("playerId="),
        T::show<&R::objectId>(" objectId="),
        T::show<&R::canObserve>(" canObserve="),
        T::show<&R::canPlay>(" canPlay="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

void CPlayerGroupAssignment::appendFields(vex::base::CStringUtf8& out, std::uint32_t protocolVersion) const
{
    RecordCodec<R>::appendText(*this, out, protocolVersion);
}

} // namespace Poker
