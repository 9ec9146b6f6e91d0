#include "cdm/engine/CSessionStoreStandIn.h"

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

void CSessionStoreStandIn::setText(CStringUtf8& field, const CStringUtf8& value)
{
    CCriticalSectionLocker lock(m_lock);
    field = value;
    m_hasCredentials = !m_login.empty() || !m_password.empty() || !m_savedToken.empty();
}

void CSessionStoreStandIn::clearCredentials()
{
    CCriticalSectionLocker lock(m_lock);
    m_login.clear();
    m_password.clear();
    m_savedToken.clear();
    m_hasCredentials = false;
}

CStringUtf8 CSessionStoreStandIn::login() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_login;
}

CStringUtf8 CSessionStoreStandIn::password() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_password;
}

} // namespace Poker::cdm
