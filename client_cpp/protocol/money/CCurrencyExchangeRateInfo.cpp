#include "protocol/money/CCurrencyExchangeRateInfo.h"

#include "protocol/money/MoneyFormat.h"
#include "protocol/money/MoneyTables.h"
#include "protocol/serialization/RecordFields.h"

namespace Poker {

using vex::base::CStringUtf8;

namespace {

using R = CCurrencyExchangeRateInfo;
using F = rec::FieldsOf<R>;

constexpr rec::Field<R> kFields[] = {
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

} // namespace

void CCurrencyExchangeRateInfo::write(COutStream& out) const
{
    rec::writeFields<R>(kFields, *this, out);
}

void CCurrencyExchangeRateInfo::read(CInStream& in)
{
    rec::readFields<R>(kFields, *this, in);
}

std::uint64_t CCurrencyExchangeRateInfo::size(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<R>(kFields, *this, protocolVersion);
}

std::vector<std::uint32_t> CCurrencyExchangeRateInfo::versionEdges()
{
    return rec::gateEdges<R>(kFields);
}

CStringUtf8 CCurrencyExchangeRateInfo::toString(std::uint32_t protocolVersion) const
{
    CStringUtf8 out(256);
    out.append("CurrencyExchangeRateInfo( id=").appendUInt64(id);
    out.append(", cf=").appendUInt64(cf);
    out.append(", ct=").appendUInt64(ct);
    out.append(", mtf=").append(moneyTypeKey(mtf));
    out.append(", mtt=").append(moneyTypeKey(mtt));
    out.append(", er=").append(formatMoney(er, mtf, true, true, false, kMoneyTypeNone));
    out.append(", cdt=").append(cdt);
    out.append(", prec=").appendUInt64(static_cast<std::uint32_t>(prec));
    if (static_cast<std::uint32_t>(protocolVersion) >= 518)
        out.append(", clubId=").appendUInt64(clubId);
    out.append(" )");
    return out;
}

} // namespace Poker
