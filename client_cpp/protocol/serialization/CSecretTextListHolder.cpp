#include "protocol/serialization/CSecretTextListHolder.h"

namespace Poker {

vex::base::CStringUtf8 CSecretTextListHolder::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 text = detail::arrayDumpHeader(m_value.size());
    for (std::size_t i = 0; i < m_value.size(); ++i)
        detail::appendArrayDumpLine(text, i, vex::base::CStringUtf8("***"));
    return text;
}

} // namespace Poker
