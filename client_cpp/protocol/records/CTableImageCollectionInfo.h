#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One collection of table images: the look of the tables of one theme type.
class CTableImageCollectionInfo : public Record<CTableImageCollectionInfo> {
public:
    std::uint64_t id = 0;
    vex::base::CStringUtf8 n;
    std::uint32_t v = 0;
    std::int32_t thm = 0;
    vex::base::CStringUtf8 ref;
    bool u = false;
};
extern template struct RecordCodec<CTableImageCollectionInfo>;

} // namespace Poker
