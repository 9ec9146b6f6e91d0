#pragma once

#include "base/CStringUtf8.h"
#include "base/CStringUtf8Stream.h"
#include "base/logging/LogLevel.h"

#include <atomic>
#include <cstdint>

namespace vex::base::logging {

class CLoggingManager;

// A named log category; one per source file, declared with VEX_LOG_CATEGORY. Registered
// with the logging manager on construction and never unregistered.
class CLogger {
public:
    // Longer messages are cut to this many bytes (on a character boundary).
    static constexpr std::size_t kMaxMessageBytes = 1000000;

    explicit CLogger(const CStringUtf8& name);
    explicit CLogger(const char* name) : CLogger(CStringUtf8(name)) {}
    // A logger of a manager other than the process-wide one.
    CLogger(const CStringUtf8& name, CLoggingManager& manager);
    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

    const CStringUtf8& name() const noexcept { return m_name; }
    std::int32_t level() const noexcept { return m_level.load(std::memory_order_relaxed); }

    // Callers test this before building a message; `write` itself does not test the logger's level.
    bool isEnabledFor(std::int32_t level) const noexcept { return level >= this->level(); }

    // Formats one line and hands it to the bound appenders. ELoggingException for a level outside 0..5.
    // Invalid UTF-8 in `text` is replaced, never raised.
    void write(std::int32_t level, const char* text) const;
    void write(std::int32_t level, const CStringUtf8& text) const { write(level, text.c_str()); }

private:
    friend class CLoggingManager;
    void setLevel(std::int32_t level) noexcept { m_level.store(level, std::memory_order_relaxed); }

    CStringUtf8 m_name;
    std::atomic<std::int32_t> m_level{LevelInfo};
    CLoggingManager* m_manager;
};

} // namespace vex::base::logging

// Builds the message only when the logger passes the level:
//   VEX_LOG_INFO(logger, "Opened " << path << " in " << ms << " ms");
#define VEX_LOG(logger, level, expr)                                                                                   \
    do {                                                                                                               \
        const ::vex::base::logging::CLogger& vexLogger_ = (logger);                                                    \
        if (vexLogger_.isEnabledFor(level)) {                                                                          \
            ::vex::base::CStringUtf8Stream vexLogStream_(256);                                                         \
            vexLogStream_ << expr;                                                                                     \
            vexLogger_.write(level, vexLogStream_.text());                                                             \
        }                                                                                                              \
    } while (0)

#define VEX_LOG_DEBUG(logger, expr) VEX_LOG(logger, ::vex::base::logging::LevelDebug, expr)
#define VEX_LOG_INFO(logger, expr) VEX_LOG(logger, ::vex::base::logging::LevelInfo, expr)
#define VEX_LOG_WARN(logger, expr) VEX_LOG(logger, ::vex::base::logging::LevelWarn, expr)
#define VEX_LOG_ERROR(logger, expr) VEX_LOG(logger, ::vex::base::logging::LevelError, expr)
#define VEX_LOG_FATAL(logger, expr) VEX_LOG(logger, ::vex::base::logging::LevelFatal, expr)

// The log category of a source file: a function returning its one logger, created on first
// use, so that no file's statics depend on the order in which other files' statics are
// initialised. Put it in the file's anonymous namespace:
//   VEX_LOG_CATEGORY(logger, "Poker.Config.MixedGames")
//   VEX_LOG_WARN(logger(), "Unknown game " << name);
#define VEX_LOG_CATEGORY(function, name)                                                                               \
    ::vex::base::logging::CLogger& function()                                                                          \
    {                                                                                                                  \
        static ::vex::base::logging::CLogger category_(name);                                                          \
        return category_;                                                                                              \
    }
