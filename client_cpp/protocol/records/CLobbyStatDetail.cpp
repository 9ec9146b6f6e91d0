#include "protocol/records/CLobbyStatDetail.h"

#include "protocol/serialization/RecordHolderMakers.h"

namespace Poker {

template struct ListHolderMaker<CLobbyStatDetail>;

} // namespace Poker
