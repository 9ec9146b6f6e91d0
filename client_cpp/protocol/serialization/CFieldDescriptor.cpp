#include "protocol/serialization/CFieldDescriptor.h"

namespace Poker {

CFieldDescriptor::~CFieldDescriptor() = default;

} // namespace Poker
