#include "protocol/records/CTableInfoBase.h"

#include "protocol/records/RecordFields.h"

namespace Poker {

void CTableInfoBase::write(COutStream& out) const
{
    rec::Id::write(out, tableId);
}

void CTableInfoBase::read(CInStream& in)
{
    rec::Id::read(in, tableId);
}

std::uint64_t CTableInfoBase::size(std::uint32_t protocolVersion) const
{
    return rec::Id::size(tableId, protocolVersion);
}

vex::base::CStringUtf8 CTableInfoBase::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 out;
    appendIdText(out);
    return out;
}

void CTableInfoBase::appendIdText(vex::base::CStringUtf8& out) const
{
    out.append("Table[").appendUInt64(tableId).append("]");
}

} // namespace Poker
