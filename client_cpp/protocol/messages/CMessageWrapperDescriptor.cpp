#include "protocol/messages/CMessageWrapperDescriptor.h"

#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageHolder.h"

namespace Poker {

CMessageWrapperDescriptor::CMessageWrapperDescriptor(const char* name, const char* description,
                                                     std::shared_ptr<CMessage> defaultMessage, ProtocolVersion version) noexcept
    : CFieldDescriptor(name, description, version)
    , m_default(std::move(defaultMessage))
{
}

CMessageWrapperDescriptor::~CMessageWrapperDescriptor() = default;

const char* CMessageWrapperDescriptor::typeName() const
{
    return "CMessage";
}

std::unique_ptr<CHolder> CMessageWrapperDescriptor::createHolder() const
{
    return std::make_unique<CMessageHolder>(m_removed, m_version, m_default);
}

} // namespace Poker
