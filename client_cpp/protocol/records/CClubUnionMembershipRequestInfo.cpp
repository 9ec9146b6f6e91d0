#include "protocol/records/CClubUnionMembershipRequestInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubUnionMembershipRequestInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubUnionMembershipRequestInfo";
    static constexpr const char* kListName = "CClubUnionMembershipRequestInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::clubId, rec::Id>("clubId"),
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::reviewed, rec::Bool8>("reviewed"),
        F::field<&R::accepted, rec::Bool8>("accepted"),
        F::field<&R::requestTimestamp, rec::Text>("requestTimestamp"),
        F::field<&R::decisionTimestamp, rec::Text>("decisionTimestamp"),
        F::field<&R::comment, rec::Text>("comment"),
        F::field<&R::requestText, rec::Text>("requestText"),
        F::field<&R::clubName, rec::Text>("clubName"),
        F::field<&R::clubAvatarId, rec::Id>("clubAvatarId"),
        F::field<&R::clubSearchId, rec::Id>("clubSearchId"),
    };
    static constexpr const char* kTextOpen = "ClubUnionMembershipRequestInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::clubId>(",clubId="),
        T::show<&R::playerId>(",playerId="),
        T::show<&R::reviewed>(",reviewed="),
        T::show<&R::accepted>(",accepted="),
        T::show<&R::requestTimestamp>(",requestTimestamp="),
        T::show<&R::decisionTimestamp>(",decisionTimestamp="),
        T::show<&R::comment>(",comment="),
        T::show<&R::requestText>(",requestText="),
        T::show<&R::clubName>(",clubName="),
        T::show<&R::clubAvatarId>(",clubAvatarId="),
        T::show<&R::clubSearchId>(",clubSearchId="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
