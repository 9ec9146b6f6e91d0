#include "protocol/records/CClubChipsRequestInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubChipsRequestInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubChipsRequestInfo";
    static constexpr const char* kListName = "CClubChipsRequestInfo";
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
        F::field<&R::requestAmount, rec::Packed>("requestAmount"),
        F::field<&R::playerNick, rec::Text>("playerNick"),
        F::field<&R::playerAvatarId, rec::Id>("playerAvatarId"),
        F::field<&R::playerDisplayName, rec::Text, rec::zero>("playerDisplayName", rec::from(548)),
        F::field<&R::decisionPlayerId, rec::Id, rec::zero>("decisionPlayerId", rec::from(581)),
        F::field<&R::playerRole, rec::I8, 'X'>("playerRole", rec::from(581)),
        F::field<&R::decisionPlayerNick, rec::Text, rec::zero>("decisionPlayerNick", rec::from(581)),
        F::field<&R::decisionPlayerAvatarId, rec::Id, rec::zero>("decisionPlayerAvatarId", rec::from(581)),
        F::field<&R::decisionPlayerDisplayName, rec::Text, rec::zero>("decisionPlayerDisplayName", rec::from(581)),
        F::field<&R::decisionPlayerRole, rec::I8, 'X'>("decisionPlayerRole", rec::from(581)),
    };
    static constexpr const char* kTextOpen = "ClubChipsRequestInfo( ";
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
        T::show<&R::requestAmount>(",requestAmount="),
        T::show<&R::playerNick>(",playerNick="),
        T::show<&R::playerAvatarId>(",playerAvatarId="),
        T::show<&R::playerDisplayName>(",playerDisplayName="),
        T::show<&R::decisionPlayerId>(",decisionPlayerId="),
        T::show<&R::playerRole, rec::Letter>(", playerRole = "),
        T::show<&R::decisionPlayerNick>(",playerNick="),
        T::show<&R::decisionPlayerAvatarId>(",playerAvatarId="),
        T::show<&R::decisionPlayerDisplayName>(",playerDisplayName="),
        T::show<&R::decisionPlayerRole, rec::Letter>(", playerRole = "),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
