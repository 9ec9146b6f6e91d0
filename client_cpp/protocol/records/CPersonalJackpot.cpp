#include "protocol/records/CPersonalJackpot.h"

#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CPersonalJackpot;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CPersonalJackpot";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::playerEntryIdx, rec::U8>("playerEntryIdx"),
        F::field<&R::playerNickOrDisplayName, rec::Text>("playerNickOrDisplayName"),
        F::field<&R::amount, rec::Packed>("amount"),
        F::field<&R::jackpotBankId, rec::Id>("jackpotBankId"),
        F::field<&R::jackpotType, rec::I8>("jackpotType"),
        F::field<&R::jackpotMoneyType, rec::I8>("jackpotMoneyType"),
        F::field<&R::jackpotPlayerType, rec::I8>("jackpotPlayerType"),
        F::field<&R::combination, rec::Text>("combination"),
        F::field<&R::playerOnTableId, rec::Id, rec::zero>("playerOnTableId", rec::from(431)),
    };
    static constexpr const char* kTextOpen = "CPersonalJackpot";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::playerId>("( playerId="),
        T::show<&R::playerEntryIdx>(", playerEntryIdx="),
        T::show<&R::playerNickOrDisplayName>(", playerNickOrDisplayName="),
        T::show<&R::amount, rec::Money>(", amount="),
        T::show<&R::jackpotBankId>(", jackpotBankId="),
        T::show<&R::jackpotType, rec::Letter>(", jackpotType="),
        T::show<&R::jackpotMoneyType, rec::Letter>(", jackpotMoneyType="),
        T::show<&R::jackpotPlayerType, rec::Letter>(", jackpotPlayerType="),
        T::show<&R::combination>(", combination="),
        T::show<&R::playerOnTableId>(", playerOnTableId="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
