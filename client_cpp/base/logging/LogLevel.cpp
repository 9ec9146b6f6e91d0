#include "base/logging/LogLevel.h"

#include "base/logging/ELoggingException.h"

namespace vex::base::logging {

namespace {

struct LevelText {
    const char* name;
    const char* tag;
};

constexpr LevelText kLevels[] = {
    {"debug", "DEBUG"}, {"info", "INFO "}, {"warn", "WARN "}, {"error", "ERROR"}, {"fatal", "FATAL"}, {"none", "NONE "},
};

} // namespace

const char* levelName(std::int32_t level) noexcept
{
    return isValidLevel(level) ? kLevels[level].name : nullptr;
}

const char* levelTag(std::int32_t level) noexcept
{
    return isValidLevel(level) ? kLevels[level].tag : nullptr;
}

std::int32_t levelFromName(const CStringUtf8& name)
{
    for (std::int32_t level = LevelDebug; level <= LevelNone; ++level) {
        if (name == kLevels[level].name)
            return level;
    }
    throw ELoggingException("Unknown logging level name: '" + name + "'");
}

} // namespace vex::base::logging
