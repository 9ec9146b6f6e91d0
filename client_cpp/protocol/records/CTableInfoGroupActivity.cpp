#include "protocol/records/CTableInfoGroupActivity.h"

#include "protocol/records/RecordFields.h"

namespace Poker {

namespace {
using Activities = rec::SetOf<rec::Id, rec::CountU32>;
}

void CTableInfoGroupActivity::checkActivities() const
{
    Activities::check(gactivities);
}

void CTableInfoGroupActivity::write(COutStream& out) const
{
    checkActivities();
    codec::Fixed<std::uint32_t>::write(out, gaFlags);
    Activities::write(out, gactivities);
}

void CTableInfoGroupActivity::read(CInStream& in)
{
    codec::Fixed<std::uint32_t>::read(in, gaFlags);
    Activities::read(in, gactivities);
}

std::uint64_t CTableInfoGroupActivity::size(std::uint32_t protocolVersion) const
{
    return 4 + Activities::size(gactivities, protocolVersion);
}

vex::base::CStringUtf8 CTableInfoGroupActivity::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 out;
    out.append(", gaFlags=").appendUInt64(gaFlags);
    out.append(", gactivities=").appendUInt64(gactivities.size());
    if (gactivities.empty())
        return out;
    out.append("\n");
    std::uint64_t index = 0;
    for (std::uint64_t id : gactivities) {
        out.append("[").appendUInt64(index++).append("] (").appendUInt64(id).append(")\n");
    }
    return out;
}

} // namespace Poker
