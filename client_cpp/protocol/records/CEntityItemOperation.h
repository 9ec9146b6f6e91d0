#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One operation on one entity of a group.
struct CEntityItemOperation : public Record<CEntityItemOperation> {
    std::uint64_t groupId = 0;
    std::uint64_t entityId = 0;
    std::uint32_t operationType = 0;
};
extern template struct RecordCodec<CEntityItemOperation>;

} // namespace Poker
