#include "protocol/records/CClubMembershipInviteInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubMembershipInviteInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubMembershipInviteInfo";
    static constexpr const char* kListName = "CClubMembershipInviteInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::clubId, rec::Id>("clubId"),
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::reviewed, rec::Bool8>("reviewed"),
        F::field<&R::accepted, rec::Bool8>("accepted"),
        F::field<&R::comment, rec::Text>("comment"),
        F::field<&R::inviteTimestamp, rec::Text>("inviteTimestamp"),
        F::field<&R::decisionTimestamp, rec::Text>("decisionTimestamp"),
    };
    static constexpr const char* kTextOpen = "ClubMembershipInviteInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::clubId>(",clubId="),
        T::show<&R::playerId>(",playerId="),
        T::show<&R::reviewed>(",reviewed="),
        T::show<&R::accepted>(",accepted="),
        T::show<&R::comment>(",comment="),
        T::show<&R::inviteTimestamp>(",inviteTimestamp="),
        T::show<&R::decisionTimestamp>(",decisionTimestamp="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
