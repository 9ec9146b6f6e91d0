#include "protocol/records/CClubTableParticipationRequestInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubTableParticipationRequestInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubTableParticipationRequestInfo";
    static constexpr const char* kListName = "CClubTableParticipationRequestInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::clubId, rec::Id>("clubId"),
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::reviewed, rec::Bool8>("reviewed"),
        F::field<&R::accepted, rec::Bool8>("accepted"),
        F::field<&R::requestTimestamp, rec::Text>("requestTimestamp"),
        F::field<&R::decisionTimestamp, rec::Text>("decisionTimestamp"),
        F::field<&R::buyIn, rec::Packed>("buyIn"),
        F::field<&R::playerNick, rec::Text>("playerNick"),
        F::field<&R::playerAvatarId, rec::Id>("playerAvatarId"),
    };
    static constexpr const char* kTextOpen = "ClubTableParticipationRequestInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::clubId>(",clubId="),
        T::show<&R::playerId>(",playerId="),
        T::show<&R::reviewed>(",reviewed="),
        T::show<&R::accepted>(",accepted="),
        T::show<&R::requestTimestamp>(",requestTimestamp="),
        T::show<&R::decisionTimestamp>(",decisionTimestamp="),
        T::show<&R::buyIn>(",buyIn="),
        T::show<&R::playerNick>(",playerNick="),
        T::show<&R::playerAvatarId>(",playerAvatarId="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
