#include "protocol/records/CClubUnionInfo.h"

#include "protocol/records/ClubWire.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubUnionInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubUnionInfo";
    static constexpr const char* kListName = "CClubUnionInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::name, rec::Text>("name"),
        F::field<&R::createdStamp, rec::Text>("createdStamp"),
        F::field<&R::unionOwnerClubId, rec::Id>("unionOwnerClubId"),
        F::field<&R::gamePermissionSchema, rec::U8>("gamePermissionSchema"),
        F::field<&R::archived, rec::Bool8>("archived"),
        F::field<&R::searchId, rec::Id>("searchId"),
        F::field<&R::maxClubsPerUnion, rec::U32>("maxClubsPerUnion"),
        F::field<&R::tableCreationComissionPart, rec::Raw>("tableCreationComissionPart"),
        F::field<&R::tournamentCreationComissionPart, rec::Raw>("tournamentCreationComissionPart"),
        F::field<&R::groupActivityId, rec::Id>("groupActivityId"),
        F::field<&R::unionPlayerId, rec::Id>("unionPlayerId"),
        F::field<&R::maxRoleForUnionMembers, rec::U8>("maxRoleForUnionMembers"),
        F::field<&R::allowClubPurchaseChipsInUnion, rec::U8>("allowClubPurchaseChipsInUnion"),
        F::field<&R::allowTransferFromUnionToClub, rec::U8>("allowTransferFromUnionToClub"),
        F::field<&R::useSeparateJackpotBank, rec::Bool8>("useSeparateJackpotBank"),
        F::field<&R::badBeatJackpot, rec::Packed>("badBeatJackpot"),
        F::field<&R::monteCarloBoardJackpot, rec::Packed>("monteCarloBoardJackpot"),
        F::field<&R::smartJackpot, rec::Packed>("smartJackpot"),
        F::field<&R::badBeatMonteCarloBoardJackpot, rec::Packed>("badBeatMonteCarloBoardJackpot"),
        F::field<&R::jackpotAutoTopUp, rec::Bool8>("jackpotAutoTopUp"),
        F::field<&R::balanceList, rec::BalanceList>("balanceList"),
    };
    static constexpr const char* kTextOpen = "ClubUnionInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::name>(", name="),
        T::show<&R::createdStamp>(", createdStamp="),
        T::show<&R::unionOwnerClubId>(", unionOwnerClubId="),
        T::show<&R::gamePermissionSchema>(", gamePermissionSchema="),
        T::show<&R::archived>(", archived="),
        T::show<&R::searchId>(", searchId="),
        T::show<&R::maxClubsPerUnion>(", maxClubsPerUnion="),
        T::show<&R::tableCreationComissionPart>(", tableCreationComissionPart="),
        T::show<&R::tournamentCreationComissionPart>(", tournamentCreationComissionPart="),
        T::show<&R::groupActivityId>(", groupActivityId="),
        T::show<&R::unionPlayerId>(", unionPlayerId="),
        T::show<&R::maxRoleForUnionMembers>(", maxRoleForUnionMembers="),
        T::show<&R::allowClubPurchaseChipsInUnion>(", allowClubPurchaseChipsInUnion="),
        T::show<&R::allowTransferFromUnionToClub>(", allowTransferFromUnionToClub="),
        T::show<&R::useSeparateJackpotBank>(", useSeparateJackpotBank="),
        T::show<&R::badBeatJackpot>(", badBeatJackpot="),
        T::show<&R::monteCarloBoardJackpot>(", monteCarloBoardJackpot="),
        T::show<&R::smartJackpot>(", smartJackpot="),
        T::show<&R::badBeatMonteCarloBoardJackpot>(", badBeatMonteCarloBoardJackpot="),
        T::show<&R::jackpotAutoTopUp>(", jackpotAutoTopUp="),
        T::show<&R::balanceList, rec::BalanceList>(", balanceListSize="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
