#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <set>

namespace Poker {

// The group activities a table belongs to: a part of the table descriptor.
class CTableInfoGroupActivity : public Record<CTableInfoGroupActivity> {
public:
    std::uint32_t gaFlags = 0;
    std::set<std::uint64_t> gactivities;

    bool hasGroupActivity(std::uint64_t activityId) const { return gactivities.count(activityId) != 0; }
    bool operator==(const CTableInfoGroupActivity& other) const
    {
        return gaFlags == other.gaFlags && gactivities == other.gactivities;
    }

protected:
    CTableInfoGroupActivity() = default;
    CTableInfoGroupActivity(const CTableInfoGroupActivity&) = default;
    CTableInfoGroupActivity& operator=(const CTableInfoGroupActivity&) = default;
};
extern template struct RecordCodec<CTableInfoGroupActivity>;

} // namespace Poker
