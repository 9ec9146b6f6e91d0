#include "protocol/serialization/CIdHolder.h"

#include "protocol/serialization/Codecs.h"

namespace Poker {

void CIdHolder::write(COutStream& out) const
{
    if (isPresent(out.protocolVersion()))
        codec::ObjectId::write(out, m_value);
}

void CIdHolder::read(CInStream& in)
{
    if (isPresent(in.protocolVersion()))
        codec::ObjectId::read(in, m_value);
    m_isSet = true;
}

std::uint64_t CIdHolder::size(std::uint32_t protocolVersion) const
{
    return isPresent(protocolVersion) ? codec::ObjectId::size(m_value, protocolVersion) : 0;
}

vex::base::CStringUtf8 CIdHolder::toString(std::uint32_t) const
{
    return vex::base::CStringUtf8::fromInt64(static_cast<std::int64_t>(m_value));
}

} // namespace Poker
