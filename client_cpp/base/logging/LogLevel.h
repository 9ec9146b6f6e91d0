#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>

namespace vex::base::logging {

// Levels of log lines and thresholds; a line passes a threshold when its level is >= the threshold.
enum : std::int32_t {
    LevelDebug = 0,
    LevelInfo = 1,
    LevelWarn = 2,
    LevelError = 3,
    LevelFatal = 4,
    LevelNone = 5,
};

inline bool isValidLevel(std::int32_t level) noexcept
{
    return level >= LevelDebug && level <= LevelNone;
}

// "debug" ... "none" (the configuration's names); nullptr for an invalid level.
const char* levelName(std::int32_t level) noexcept;
// The five-character tag of a line: "DEBUG", "INFO ", ...; nullptr for an invalid level.
const char* levelTag(std::int32_t level) noexcept;
// The level of a configuration name (lower case only); ELoggingException for any other text.
std::int32_t levelFromName(const CStringUtf8& name);

} // namespace vex::base::logging
