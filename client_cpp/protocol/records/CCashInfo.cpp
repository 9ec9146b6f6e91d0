#include "protocol/records/CCashInfo.h"

#include "protocol/money/MoneyTables.h"
#include "protocol/serialization/RecordFields.h"

namespace Poker {

namespace {

using R = CCashInfo;
using F = rec::FieldsOf<R>;

constexpr rec::Field<R> kFields[] = {
    F::field<&R::mt, rec::I8>("mt"),
    F::field<&R::ma, rec::Packed>("ma"),
    F::field<&R::bma, rec::Packed, rec::zero>("bma", rec::from(331)),
};

} // namespace

void CCashInfo::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }

void CCashInfo::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }

std::uint64_t CCashInfo::size(std::uint32_t protocolVersion) const { return rec::sizeFields<R>(kFields, *this, protocolVersion); }

std::vector<std::uint32_t> CCashInfo::versionEdges() { return rec::gateEdges<R>(kFields); }

vex::base::CStringUtf8 CCashInfo::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out("cashInfo( mt=");
    out.append(moneyTypeKey(mt)).append(", ma=").append(ma);
    if (protocolVersion > 330)
        out.append(" bma=").append(bma);
    out.append(" )");
    return out;
}

} // namespace Poker
