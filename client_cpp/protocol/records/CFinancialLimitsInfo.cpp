#include "protocol/records/CFinancialLimitsInfo.h"

#include "base/Exceptions.h"
#include "protocol/money/MoneyFormat.h"
#include "protocol/records/ConverterKeyText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CFinancialLimitsInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

// The limit as its currency shows it; should the currency fail to format it, the log still
// gets the number of minor units.
template <Funds R::*Limit>
void appendLimit(const R& r, CStringUtf8& out, std::uint32_t)
{
    try {
        out.append(formatMoney(r.*Limit, r.mt));
    } catch (const vex::base::EException&) {
        out.appendInt64(r.*Limit);
    }
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CFinancialLimitsInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::mt, rec::I8>("mt"),
        F::field<&R::lcsh, rec::Packed>("lcsh"),
        F::field<&R::lsng, rec::Packed>("lsng"),
        F::field<&R::lmtt, rec::Packed>("lmtt"),
        F::field<&R::lp2p, rec::Packed>("lp2p"),
        F::field<&R::lwd, rec::Packed>("lwd"),
        F::field<&R::la, rec::Packed>("la"),
        F::field<&R::tranml, rec::Packed>("tranml"),
        F::field<&R::tournml, rec::Packed>("tournml"),
        F::field<&R::isBonusBalanceLimit, rec::Bool8, rec::zero>("isBonusBalanceLimit", rec::from(305)),
    };
    static constexpr const char* kTextOpen = "finLimInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::mt, rec::MoneyTypeKey>("mt="),
        T::piece(", lcsh=", &appendLimit<&R::lcsh>),
        T::piece(", lsng=", &appendLimit<&R::lsng>),
        T::piece(", lmtt=", &appendLimit<&R::lmtt>),
        T::piece(", lp2p=", &appendLimit<&R::lp2p>),
        T::piece(", lwd=", &appendLimit<&R::lwd>),
        T::piece(", la=", &appendLimit<&R::la>),
        T::piece(", tranml=", &appendLimit<&R::tranml>),
        T::piece(", tournml=", &appendLimit<&R::tournml>),
        T::show<&R::isBonusBalanceLimit>(", isBonusBalanceLimit="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
