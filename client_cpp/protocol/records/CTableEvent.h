#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One event the server reports at a table: a warning, an information text or a change of
// the table's situation. The data model and the table models interpret `eventType`.
class CTableEvent : public Record<CTableEvent> {
public:
    std::uint64_t tableId = 0;
    std::uint64_t playerEntryIdx = 0;
    std::int32_t eventType = 0;
    vex::base::CStringUtf8 text;
};
extern template struct RecordCodec<CTableEvent>;

} // namespace Poker
