#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vex::base::logging {

class CLogger;

// One formatted line on its way to the appenders. The text buffer is sized once and never grown.
struct CLoggingItem {
    const CLogger* logger = nullptr;
    std::size_t capacity = 0;
    std::int32_t level = 0;
    std::size_t length = 0; // text bytes without the terminating NUL
    std::unique_ptr<char[]> text;
};

// Formats the line of `message` written by `logger` at `level` (a valid level).
// Returns false when the buffer cannot be allocated; the line is then dropped.
bool formatLine(CLoggingItem& item, const CLogger& logger, std::int32_t level, const char* message) noexcept;

} // namespace vex::base::logging
