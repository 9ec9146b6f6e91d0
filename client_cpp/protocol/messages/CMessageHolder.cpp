#include "protocol/messages/CMessageHolder.h"

#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageSerializer.h"

namespace Poker {

CMessageHolder::CMessageHolder(bool removed, std::uint32_t version, std::shared_ptr<CMessage> initial) noexcept
    : CHolder(removed, version)
    , m_message(std::move(initial))
{
}

CMessageHolder::~CMessageHolder() = default;

void CMessageHolder::write(COutStream& out) const
{
    if (isPresent(out.protocolVersion()))
        CMessageSerializer::instance().writeSince(out, m_message, 0);
}

void CMessageHolder::read(CInStream& in)
{
    if (isPresent(in.protocolVersion()))
        m_message = CMessageSerializer::instance().read(in, 0);
    m_isSet = true;
}

std::uint64_t CMessageHolder::size(std::uint32_t protocolVersion) const
{
    return isPresent(protocolVersion) ? CMessageSerializer::instance().size(m_message, protocolVersion) : 0;
}

vex::base::CStringUtf8 CMessageHolder::toString(std::uint32_t protocolVersion) const
{
    return CMessageSerializer::instance().toString(m_message, protocolVersion);
}

} // namespace Poker
