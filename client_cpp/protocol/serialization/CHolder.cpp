#include "protocol/serialization/CHolder.h"

namespace Poker {

CHolder::~CHolder() = default;

} // namespace Poker
