#include "protocol/records/CCasinoRoundOperation.h"

#include "protocol/records/SideRecordCodecs.h"
#include "protocol/records/SignedVarCodec.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CCasinoRoundOperation;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

template <auto Balances, std::size_t Index>
constexpr rec::Field<R> balance(const char* label)
{
    return F::field<rec::Element<Balances, Index>{}, rec::Packed, rec::zero>(label, rec::from(600));
}

// A/B(C/D)
template <auto Balances>
void appendBalances(const R& r, CStringUtf8& out, std::uint32_t)
{
    const auto& b = r.*Balances;
    out.appendInt64(b[0]).append('/').appendInt64(b[1]).append('(').appendInt64(b[2]).append('/').appendInt64(b[3]).append(')');
}

bool hasTransaction(const R& r)
{
    return r.hasTransaction;
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CCasinoRoundOperation";
    static constexpr const char* kListName = "CCasinoRoundOperation";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::operationType, rec::VarS32>("operationType"),
        F::field<&R::creditBalancePriority, rec::VarS32>("creditBalancePriority"),
        F::field<&R::provider, rec::Text>("provider"),
        F::field<&R::externalRoundId, rec::Text>("externalRoundId"),
        F::field<&R::betMultiplier, rec::F64>("betMultiplier"),
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::closedByPlayerId, rec::Id>("closedByPlayerId"),
        F::field<&R::closeMethod, rec::VarS32>("closeMethod"),
        F::field<&R::betType, rec::VarS32>("betType"),
        F::field<&R::hasRoundExtInfo, rec::Bool8>("hasRoundExtInfo"),
        F::field<&R::hasTransaction, rec::Bool8>("hasTransaction"),
        F::field<&R::transaction, rec::Nested>("transaction"),
        F::field<&R::roundId, rec::Id, rec::zero>("roundId", rec::from(425)),
        F::field<&R::gameId, rec::VarU64, rec::zero>("gameId", rec::from(481)),
        F::field<&R::autoCloseTimeoutInSecs, rec::VarU32, rec::zero>("autoCloseTimeoutInSecs", rec::from(555)),
        F::field<&R::balanceSpendingPriority, rec::VarS32, 10>("balanceSpendingPriority", rec::from(600)),
        balance<&R::balanceBefore, 0>("balanceBefore"),
        balance<&R::balanceBefore, 1>("balanceBefore"),
        balance<&R::balanceBefore, 2>("balanceBefore"),
        balance<&R::balanceBefore, 3>("balanceBefore"),
        balance<&R::balanceAfter, 0>("balanceAfter"),
        balance<&R::balanceAfter, 1>("balanceAfter"),
        balance<&R::balanceAfter, 2>("balanceAfter"),
        balance<&R::balanceAfter, 3>("balanceAfter"),
        F::field<&R::clubId, rec::VarU64, rec::zero>("clubId", rec::from(637)),
    };
    static constexpr const char* kTextOpen = "CCasinoRoundOperation( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::operationType>("operationType="),
        T::showAlways<&R::creditBalancePriority>(", creditBalancePriority="),
        T::showAlways<&R::provider>(", provider="),
        T::showAlways<&R::externalRoundId>(", externalRoundId="),
        T::showAlways<&R::betMultiplier>(", betMultiplier="),
        T::showAlways<&R::playerId>(", playerId="),
        T::showAlways<&R::closedByPlayerId>(", closedByPlayerId="),
        T::showAlways<&R::closeMethod>(", closeMethod="),
        T::showAlways<&R::betType>(", betType="),
        T::showAlways<&R::hasRoundExtInfo>(", hasRoundExtInfo="),
        T::showAlways<&R::hasTransaction>(", hasTransaction="),
        T::showAlways<&R::roundId>(", roundId="),
        T::showAlways<&R::gameId>(", gameId="),
        T::showAlways<&R::autoCloseTimeoutInSecs>(", autoCloseTimeoutInSecs="),
        T::showAlways<&R::balanceSpendingPriority>(", balanceSpendingPriority="),
        T::piece(", balanceBefore=", &appendBalances<&R::balanceBefore>),
        T::piece(", balanceAfter=", &appendBalances<&R::balanceAfter>),
        T::piece(", transaction=", &rec::appendNested<R, &R::transaction>).onlyIf(&hasTransaction),
        T::show<&R::clubId>(", clubId="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
