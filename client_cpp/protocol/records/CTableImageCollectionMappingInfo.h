#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The rule that assigns a table image collection to the tables of one skin, by table
// family, game types, table features, tournament features and tournament types.
class CTableImageCollectionMappingInfo : public Record<CTableImageCollectionMappingInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t tcid = 0;
    std::uint64_t skinId = 0;
    std::int32_t tft = 0;
    std::int32_t ttp = 0;
    std::vector<std::int32_t> gameTypes;
    std::vector<std::int32_t> tblFeatures;
    std::vector<std::int32_t> tourFeatures;
    std::vector<std::int32_t> tourTypes;
};
extern template struct RecordCodec<CTableImageCollectionMappingInfo>;

} // namespace Poker
