#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"

#include <cstdint>
#include <vector>

namespace Poker::cc {

// One progress record of the updater: slot 0 is the current stage, during downloads there is one
// slot per parallel download.
struct CProgressEntry {
    std::int32_t stage = 0;
    std::uint32_t previousStage = 0; // the stage that was current when the updater finished
    vex::base::CStringUtf8 itemText; // file name, or the check's result text
    std::uint32_t totalSteps = 0;    // during downloads: the file's size
    std::uint32_t step = 0;          // during downloads: bytes of the file received so far
    vex::base::CStringUtf8 message;  // the finished updater's message
};

// What the updater reported so far. Written on the updater thread (and by download reports on the
// network thread), read on the GUI thread: every field is touched under the lock only.
class CProgressStateHolder {
public:
    static constexpr std::int32_t kDownloadingStage = 4;

    struct Counters {
        std::uint64_t filesDone = 0;
        std::uint64_t filesTotal = 0;
        std::uint64_t bytesReceived = 0;
    };

    // A copy of the entry, or an empty one (stage 0) past the end.
    CProgressEntry entry(std::size_t index) const;
    // Grows the array as needed. A download report for the file the slot already holds adds only
    // the growth of its byte count; a report for another file adds its whole count.
    void setEntry(std::size_t index, const CProgressEntry& value);
    void clear();

    void setFilesTotal(std::uint64_t total);
    void setFilesDone(std::uint64_t done, std::uint64_t total);
    Counters counters() const;

private:
    mutable vex::base::CCriticalSection m_lock;
    std::vector<CProgressEntry> m_entries;
    Counters m_counters;
};

} // namespace Poker::cc
