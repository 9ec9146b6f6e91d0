#include "protocol/serialization/CIdDescriptor.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CIdListDescriptor.h"
#include "protocol/serialization/CIdListHolder.h"
#include "protocol/serialization/CPasswordStringDescriptor.h"
#include "protocol/serialization/CPasswordStringHolder.h"

namespace Poker {

const char* CIdDescriptor::typeName() const
{
    return "id";
}

std::unique_ptr<CHolder> CIdDescriptor::createHolder() const
{
    return std::make_unique<CIdHolder>(m_removed, m_version, m_default);
}

const char* CIdListDescriptor::typeName() const
{
    return "idList";
}

std::unique_ptr<CHolder> CIdListDescriptor::createHolder() const
{
    return std::make_unique<CIdListHolder>(m_removed, m_version);
}

const char* CPasswordStringDescriptor::typeName() const
{
    return "PasswordString";
}

std::unique_ptr<CHolder> CPasswordStringDescriptor::createHolder() const
{
    return std::make_unique<CPasswordStringHolder>(m_removed, m_version);
}

} // namespace Poker
