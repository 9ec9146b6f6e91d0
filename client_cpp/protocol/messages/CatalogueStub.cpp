#include "protocol/messages/CMessageFactory.h"

namespace Poker {

// Until the protocol's catalogue is linked in, the process-wide factory starts empty.
// The catalogue defines registerCatalogue itself and this file goes away with it.
void registerCatalogue(CMessageFactory&) {}

} // namespace Poker
