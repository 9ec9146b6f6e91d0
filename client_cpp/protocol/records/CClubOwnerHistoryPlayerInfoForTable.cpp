#include "protocol/records/CClubOwnerHistoryPlayerInfoForTable.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubOwnerHistoryPlayerInfoForTable;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubOwnerHistoryPlayerInfoForTable";
    static constexpr const char* kListName = "CClubOwnerHistoryPlayerInfoForTable";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::playerNick, rec::Text>("playerNick"),
        F::field<&R::toTable, rec::Packed>("toTable"),
        F::field<&R::commission, rec::Packed>("commission"),
        F::field<&R::fromTable, rec::Packed>("fromTable"),
        F::field<&R::startedStamp, rec::Text>("startedStamp"),
        F::field<&R::endedStamp, rec::Text>("endedStamp"),
        F::field<&R::avatarId, rec::Id>("avatarId"),
        F::field<&R::displayName, rec::Text>("displayName"),
        F::field<&R::sumRake, rec::Packed>("sumRake"),
        F::field<&R::sumHands, rec::U32>("sumHands"),
        F::field<&R::sumIns, rec::Packed>("sumIns"),
        F::field<&R::sumOnTable, rec::Packed>("sumOnTable"),
        F::field<&R::sumBuyIn, rec::Packed>("sumBuyIn"),
        F::field<&R::sumIsVpip, rec::U32, rec::zero>("sumIsVpip", rec::from(219)),
        F::field<&R::sumSessionDuration, rec::U32, rec::zero>("sumSessionDuration", rec::from(560)),
        F::field<&R::currencyId, rec::Id, rec::zero>("currencyId", rec::from(589)),
        F::field<&R::sumRiskShare, rec::Packed, rec::zero>("sumRiskShare", rec::from(607)),
        F::field<&R::sumRiskShareDebt, rec::Packed, rec::zero>("sumRiskShareDebt", rec::from(607)),
        F::field<&R::sumBet, rec::Packed, rec::zero>("sumBet", rec::from(619)),
        F::field<&R::sumRewards, rec::Packed, rec::zero>("sumRewards", rec::from(643)),
    };
    static constexpr const char* kTextOpen = "CClubPlayerHandHistoryPlayerInfoForTable(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::playerId>("playerId="),
        T::show<&R::playerNick>(", playerNick="),
        T::show<&R::toTable>(", toTable="),
        T::show<&R::commission>(", commission="),
        T::show<&R::fromTable>(", fromTable="),
        T::show<&R::startedStamp>(", startedStamp="),
        T::show<&R::endedStamp>(", endedStamp="),
        T::show<&R::avatarId>(", avatarId="),
        T::show<&R::displayName>(", displayName="),
        T::show<&R::sumRake>(", sumRake="),
        T::show<&R::sumHands>(", sumHands="),
        T::show<&R::sumIns>(", sumIns="),
        T::show<&R::sumOnTable>(", sumOnTable="),
        T::show<&R::sumBuyIn>(", sumBuyIn="),
        T::show<&R::sumIsVpip>(", sumIsVpip="),
        T::show<&R::sumSessionDuration>(", sumSessionDuration="),
        T::show<&R::currencyId>(", currencyId="),
        T::show<&R::sumRiskShare>(", sumRiskShare="),
        T::show<&R::sumRiskShareDebt>(", sumRiskShareDebt="),
        T::show<&R::sumBet>(", sumBet="),
        T::show<&R::sumRewards>(", sumRewards="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;

} // namespace Poker
