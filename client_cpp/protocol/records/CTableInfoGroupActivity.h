#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <set>

namespace Poker {

class CInStream;
class COutStream;

// The group activities a table belongs to.
class CTableInfoGroupActivity {
public:
    std::uint32_t gaFlags = 0;
    std::set<std::uint64_t> gactivities;

    virtual ~CTableInfoGroupActivity() = default;
    virtual void write(COutStream& out) const;
    virtual void read(CInStream& in);
    virtual std::uint64_t size(std::uint32_t protocolVersion) const;
    virtual vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const;

    // Raises the list error for more activities than a list may carry.
    void checkActivities() const;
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

} // namespace Poker
