#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vex::base::logging {

class CLogger;

// One formatted line on its way to the appenders. The text is the formatting thread's own
// buffer, reused from line to line so that a line costs no allocation and threads share no
// memory while they format; a line logged while the thread's buffer is in use (an appender
// that logs) or longer than the buffer keeps gets a buffer of its own in `owned`.
struct CLoggingItem {
    CLoggingItem() = default;
    ~CLoggingItem();
    CLoggingItem(const CLoggingItem&) = delete;
    CLoggingItem& operator=(const CLoggingItem&) = delete;

    const CLogger* logger = nullptr;
    std::int32_t level = 0;
    std::size_t length = 0; // text bytes without the terminating NUL
    char* text = nullptr;
    std::unique_ptr<char[]> owned;
    bool borrowed = false; // `text` is the thread's buffer, handed back on destruction
};

// Formats the line of `message` written by `logger` at `level` (a valid level).
// Returns false when the buffer cannot be allocated; the line is then dropped.
bool formatLine(CLoggingItem& item, const CLogger& logger, std::int32_t level, const char* message) noexcept;

} // namespace vex::base::logging
