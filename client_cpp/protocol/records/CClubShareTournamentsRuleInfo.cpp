#include "protocol/records/CClubShareTournamentsRuleInfo.h"

#include "protocol/records/ConverterKeyText.h"
#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubShareTournamentsRuleInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubShareTournamentsRuleInfo";
    static constexpr const char* kListName = "CClubShareTournamentsRuleInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::n, rec::Text>("n"),
        F::field<&R::clubId, rec::Id>("clb-id"),
        F::field<&R::cbo, rec::Bool8>("cbo"),
        F::field<&R::e, rec::Bool8>("e"),
        F::field<&R::moneyType, rec::I8>("MT"),
        F::field<&R::gameType, rec::I8>("GT"),
        F::field<&R::minNs, rec::U8>("min-ns"),
        F::field<&R::maxNs, rec::U8>("max-ns"),
        F::field<&R::minBi, rec::Packed>("min-bi"),
        F::field<&R::maxBi, rec::Packed>("max-bi"),
        F::field<&R::bnty, rec::I8>("bnty"),
        F::field<&R::sTd, rec::Bool8>("s-td"),
        F::field<&R::sTrw, rec::Bool8>("s-trw"),
        F::field<&R::sNw, rec::Bool8>("s-nw"),
    };
    static constexpr const char* kTextOpen = "CClubShareTournamentsRuleInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::n>(", n="),
        T::show<&R::clubId>(", clb-id="),
        T::show<&R::cbo>(", cbo="),
        T::show<&R::e>(", e="),
        T::show<&R::moneyType, rec::MoneyTypeKey>(", MT="),
        T::show<&R::gameType, rec::GameTypeKey>(", GT="),
        T::show<&R::minNs>(", min-ns="),
        T::show<&R::maxNs>(", max-ns="),
        T::show<&R::minBi>(", min-bi="),
        T::show<&R::maxBi>(", max-bi="),
        T::show<&R::bnty, rec::Letter>(", bnty="),
        T::show<&R::sTd>(", s-td="),
        T::show<&R::sTrw>(", s-trw="),
        T::show<&R::sNw>(", s-nw="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
