#include "protocol/records/CClubUnionFinancialHistoryInfo.h"

#include "protocol/records/ConverterKeyText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubUnionFinancialHistoryInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubUnionFinancialHistoryInfo";
    static constexpr const char* kListName = "CClubUnionFinancialHistoryInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::transactionStamp, rec::Text>("transactionStamp"),
        F::field<&R::amount, rec::Packed>("amount"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::transactionType, rec::I8>("transactionType"),
        F::field<&R::transactionSubtype, rec::Raw>("transactionSubtype"),
        F::field<&R::toClubId, rec::Id>("toClubId"),
        F::field<&R::toClubName, rec::Text>("toClubName"),
        F::field<&R::initPlayerId, rec::Id>("initPlayerId"),
        F::field<&R::initPlayerNick, rec::Text>("initPlayerNick"),
        F::field<&R::initPlayerAvatarId, rec::Id>("initPlayerAvatarId"),
        F::field<&R::initPlayerDisplayName, rec::Text>("initPlayerDisplayName"),
    };
    static constexpr const char* kTextOpen = "CClubUnionFinancialHistoryInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::transactionStamp>("transactionStamp="),
        T::show<&R::amount>(", amount="),
        T::show<&R::moneyType, rec::MoneyTypeKey>(", moneyType="),
        T::show<&R::transactionType, rec::MoneyTransactionTypeKey>(", transactionType="),
        T::show<&R::transactionSubtype>(", transactionSubtype="),
        T::show<&R::toClubId>(", toClubId="),
        T::show<&R::toClubName>(", toClubName="),
        T::show<&R::initPlayerId>(", initPlayerId="),
        T::show<&R::initPlayerNick>(", initPlayerNick="),
        T::show<&R::initPlayerAvatarId>(", initPlayerAvatarId="),
        T::show<&R::initPlayerDisplayName>(", initPlayerDisplayName="),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
