#include "protocol/serialization/CPasswordStringHolder.h"

namespace Poker {

CPasswordStringHolder::CPasswordStringHolder(bool removed, std::uint32_t version)
    : CVHolder<vex::base::CStringUtf8>(removed, version, vex::base::CStringUtf8())
{
}

vex::base::CStringUtf8 CPasswordStringHolder::toString(std::uint32_t) const
{
    return vex::base::CStringUtf8("***");
}

} // namespace Poker
