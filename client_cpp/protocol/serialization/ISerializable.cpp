#include "protocol/serialization/ISerializable.h"

namespace Poker {

void ISerializable::read(CInStream& in, const vex::base::CStringUtf8&)
{
    read(in);
}

ISerializable::~ISerializable() = default;

} // namespace Poker
