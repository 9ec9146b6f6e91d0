#include "protocol/money/CCurrencyExchangeRateInfo.h"

#include "protocol/money/MoneyFormat.h"
#include "protocol/money/MoneyTables.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;

using R = CCurrencyExchangeRateInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {
struct MoneyTypeKey {
    static void text(CStringUtf8& out, std::int32_t moneyType) { out.append(moneyTypeKey(moneyType)); }
};
void appendRate(const R& r, CStringUtf8& out, std::uint32_t)
{
    out.append(formatMoney(r.er, r.mtf));
}
void appendPrecision(const R& r, CStringUtf8& out, std::uint32_t)
{
    out.appendUInt64(static_cast<std::uint32_t>(r.prec));
}
} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CCurrencyExchangeRate";
    static constexpr const char* kListName = "CCurrencyExchangeRateList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::cf, rec::Id>("cf"),
        F::field<&R::ct, rec::Id>("ct"),
        F::field<&R::mtf, rec::I8>("mtf"),
        F::field<&R::mtt, rec::I8>("mtt"),
        F::field<&R::er, rec::Packed>("er"),
        F::field<&R::cdt, rec::Text>("cdt"),
        F::field<&R::prec, rec::Raw>("prec"),
        F::field<&R::clubId, rec::VarU64, rec::zero>("clubId", rec::from(518)),
    };
    static constexpr const char* kTextOpen = "CurrencyExchangeRateInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::cf>(", cf="),
        T::show<&R::ct>(", ct="),
        T::show<&R::mtf, MoneyTypeKey>(", mtf="),
        T::show<&R::mtt, MoneyTypeKey>(", mtt="),
        T::piece<&R::er>(", er=", &appendRate),
        T::show<&R::cdt>(", cdt="),
        T::piece<&R::prec>(", prec=", &appendPrecision),
        T::show<&R::clubId>(", clubId="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
