#pragma once

#include "base/CStringUtf8.h"
#include "base/NoCopy.h"
#include "base/xml/IConfigurable.h"
#include "base/logging/LogLevel.h"

#include <cstddef>
#include <cstdint>

namespace vex::base::logging {

// A destination of formatted log lines; owned by the logging manager, which delivers the lines
// of several threads at once: write() and writeLine() keep the appender's state safe themselves.
class IAppender : public config::IConfigurable, public NoCopy {
public:
    IAppender(const CStringUtf8& name, std::int32_t level) : m_name(name), m_level(level) {}

    // `text` is a NUL-terminated line (or run of lines); `length` excludes the NUL.
    virtual void write(const char* text, std::size_t length) = 0;
    // A line written by a logger at `level`; the manager delivers through this. Appenders that
    // batch their output take the level into account (see CFileAppender).
    virtual void writeLine(std::int32_t level, const char* text, std::size_t length)
    {
        (void)level;
        write(text, length);
    }

    // Writes out whatever the appender still holds back.
    virtual void flush() {}

    const CStringUtf8& name() const noexcept { return m_name; }
    std::int32_t level() const noexcept { return m_level; }

private:
    CStringUtf8 m_name;
    std::int32_t m_level;
};

// Creates the appenders of one configuration type name.
class IAppenderFactory {
public:
    virtual ~IAppenderFactory() = default;
    virtual IAppender* create(const CStringUtf8& name, std::int32_t level) = 0;
};

// The common factory form: every configurable appender is made from its name and level.
template <class Appender>
class CAppenderFactory : public IAppenderFactory {
public:
    IAppender* create(const CStringUtf8& name, std::int32_t level) override { return new Appender(name, level); }
};

} // namespace vex::base::logging
