#pragma once

#include "base/CStringUtf8.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vex::base::system {

// A crash-report message under construction: a level (-1 debug, 0 info, 1 warning, 2 error,
// 3 fatal), a text the caller appends to and extra key/value pairs. It is sent when destroyed,
// to the crash-report sink, and never raises.
class CCrashReportMessage {
public:
    explicit CCrashReportMessage(std::int32_t level);
    ~CCrashReportMessage();
    CCrashReportMessage(const CCrashReportMessage&) = delete;
    CCrashReportMessage& operator=(const CCrashReportMessage&) = delete;

    CStringUtf8& text() noexcept { return m_text; }
    CCrashReportMessage& operator<<(const CStringUtf8& text);
    CCrashReportMessage& operator<<(const char* text);
    CCrashReportMessage& operator<<(std::int64_t value);
    void addExtra(const CStringUtf8& key, const CStringUtf8& value);
    void addExtraInt(const CStringUtf8& key, std::int32_t value);

private:
    std::int32_t m_level;
    CStringUtf8 m_text;
    std::vector<std::pair<CStringUtf8, CStringUtf8>> m_extras;
};

// One message as the sink received it.
struct CrashReportEvent {
    std::int32_t level = 0;
    CStringUtf8 text;
    std::vector<std::pair<CStringUtf8, CStringUtf8>> extras;
};

// Where crash-report messages go until reports leave the process: an in-memory record of the
// most recent ones (tests read it). Nothing is written anywhere else.
class CCrashReportSink {
public:
    static constexpr std::size_t kMaxEvents = 256;

    // Called with every recorded event (outside the sink's lock), e.g. by the crash reporter of
    // the start-up layer; nullptr stops forwarding.
    using Forwarder = void (*)(const CrashReportEvent& event);
    static void setForwarder(Forwarder forwarder) noexcept;

    static void setEnabled(bool enabled) noexcept;
    static bool isEnabled() noexcept;
    static void record(CrashReportEvent event);
    static std::vector<CrashReportEvent> events();
    static void clear();
};

} // namespace vex::base::system
