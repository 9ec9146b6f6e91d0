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
    return makePlaced(placement());
}

PlacedHolder CIdDescriptor::placement() const
{
    return placedValueHolder<CIdHolder>(m_removed, m_version, m_default);
}

const char* CIdListDescriptor::typeName() const
{
    return "idList";
}

std::unique_ptr<CHolder> CIdListDescriptor::createHolder() const
{
    return makePlaced(placement());
}

PlacedHolder CIdListDescriptor::placement() const
{
    return placedHolder<CIdListHolder>(m_removed, m_version);
}

const char* CPasswordStringDescriptor::typeName() const
{
    return "PasswordString";
}

std::unique_ptr<CHolder> CPasswordStringDescriptor::createHolder() const
{
    return makePlaced(placement());
}

PlacedHolder CPasswordStringDescriptor::placement() const
{
    return placedHolder<CPasswordStringHolder>(m_removed, m_version);
}

} // namespace Poker
