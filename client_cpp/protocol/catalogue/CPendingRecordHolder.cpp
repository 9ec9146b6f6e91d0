#include "protocol/catalogue/CPendingRecordHolder.h"

#include "base/Exceptions.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

namespace Poker::catalogue {

void CPendingRecordHolder::refuse() const
{
    vex::base::CStringUtf8 text("the record ");
    text.append(m_recordName).append(" is not available in this build: its field cannot be read or written");
    throw vex::base::ELogicError(text);
}

void CPendingRecordHolder::write(COutStream& out) const
{
    if (isPresent(out.protocolVersion()))
        refuse();
}

void CPendingRecordHolder::read(CInStream& in)
{
    if (isPresent(in.protocolVersion()))
        refuse();
    m_isSet = true;
}

std::uint64_t CPendingRecordHolder::size(ProtocolVersion protocolVersion) const
{
    if (isPresent(protocolVersion))
        refuse();
    return 0;
}

vex::base::CStringUtf8 CPendingRecordHolder::toString(ProtocolVersion) const
{
    return vex::base::CStringUtf8("<").append(m_recordName).append(" not available>");
}

} // namespace Poker::catalogue
