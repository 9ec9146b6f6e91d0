#include "protocol/records/CClubFinancialHistoryInfo.h"

#include "protocol/records/ConverterKeyText.h"
#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubFinancialHistoryInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubFinancialHistoryInfo";
    static constexpr const char* kListName = "CClubFinancialHistoryInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::transactionStamp, rec::Text>("transactionStamp"),
        F::field<&R::amount, rec::Packed>("amount"),
        F::field<&R::commission, rec::Packed>("commission"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::transactionType, rec::I8>("transactionType"),
        F::field<&R::transactionSubtype, rec::Raw>("transactionSubtype"),
        F::field<&R::serviceCommissionSubtype, rec::Raw, rec::zero>("serviceCommissionSubtype", rec::from(488)),
        F::field<&R::subtype, rec::Raw, rec::zero>("subtype", rec::from(575)),
        F::field<&R::transferOption, rec::I8>("transferOption"),
        F::field<&R::fromPlayerId, rec::Id>("fromPlayerId"),
        F::field<&R::fromPlayerNick, rec::Text>("fromPlayerNick"),
        F::field<&R::fromPlayerAvatarId, rec::Id>("fromPlayerAvatarId"),
        F::field<&R::fromPlayerDisplayName, rec::Text>("fromPlayerDisplayName"),
        F::field<&R::toPlayerId, rec::Id>("toPlayerId"),
        F::field<&R::toPlayerNick, rec::Text>("toPlayerNick"),
        F::field<&R::toPlayerAvatarId, rec::Id>("toPlayerAvatarId"),
        F::field<&R::toPlayerDisplayName, rec::Text>("toPlayerDisplayName"),
        F::field<&R::initPlayerId, rec::Id>("initPlayerId"),
        F::field<&R::initPlayerNick, rec::Text>("initPlayerNick"),
        F::field<&R::initPlayerAvatarId, rec::Id>("initPlayerAvatarId"),
        F::field<&R::initPlayerDisplayName, rec::Text>("initPlayerDisplayName"),
        F::field<&R::gameId, rec::Id, rec::zero>("gameId", rec::from(543)),
        F::field<&R::tableId, rec::Id, rec::zero>("tableId", rec::from(549)),
        F::field<&R::tournamentId, rec::Id, rec::zero>("tournamentId", rec::from(549)),
        F::field<&R::fromPlayerRole, rec::I8, 'X'>("fromPlayerRole", rec::from(581)),
        F::field<&R::toPlayerRole, rec::I8, 'X'>("toPlayerRole", rec::from(581)),
        F::field<&R::initPlayerRole, rec::I8, 'X'>("initPlayerRole", rec::from(581)),
    };
    static constexpr const char* kTextOpen = "CClubFinancialHistoryInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::transactionStamp>("transactionStamp="),
        T::show<&R::amount>(", amount="),
        T::show<&R::commission>(", commission="),
        T::show<&R::moneyType, rec::MoneyTypeKey>(", moneyType="),
        T::show<&R::transactionType, rec::MoneyTransactionTypeKey>(", transactionType="),
        T::show<&R::transactionSubtype>(", transactionSubtype="),
        T::show<&R::serviceCommissionSubtype>(", serviceCommissionSubtype="),
        T::show<&R::subtype>(", subtype="),
        T::show<&R::transferOption, rec::Letter>(", transferOption="),
        T::show<&R::fromPlayerId>(", fromPlayerId="),
        T::show<&R::fromPlayerNick>(", fromPlayerNick="),
        T::show<&R::fromPlayerAvatarId>(", fromPlayerAvatarId="),
        T::show<&R::fromPlayerDisplayName>(", fromPlayerDisplayName="),
        T::show<&R::toPlayerId>(", toPlayerId="),
        T::show<&R::toPlayerNick>(", toPlayerNick="),
        T::show<&R::toPlayerAvatarId>(", toPlayerAvatarId="),
        T::show<&R::toPlayerDisplayName>(", toPlayerDisplayName="),
        T::show<&R::initPlayerId>(", initPlayerId="),
        T::show<&R::initPlayerNick>(", initPlayerNick="),
        T::show<&R::initPlayerAvatarId>(", initPlayerAvatarId="),
        T::show<&R::initPlayerDisplayName>(", initPlayerDisplayName="),
        T::show<&R::gameId>(", gameId="),
        T::show<&R::tableId>(", tableId="),
        T::show<&R::tournamentId>(", tournamentId="),
        T::show<&R::fromPlayerRole, rec::Letter>(", fromPlayerRole = "),
        T::show<&R::toPlayerRole, rec::Letter>(", toPlayerRole = "),
        T::show<&R::initPlayerRole, rec::Letter>(", initPlayerRole = "),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
