#include "base/logging/CSystemAppender.h"

#include <atomic>
#include <climits>
#include <syslog.h>

namespace vex::base::logging {

namespace {

void writeToSyslog(const char* text, std::size_t length)
{
    const int bounded = length > INT_MAX ? INT_MAX : static_cast<int>(length);
    // The text is an argument, never the format: log lines may contain '%'.
    ::syslog(LOG_USER | LOG_ERR, "%.*s", bounded, text);
}

std::atomic<CSystemAppender::Output> g_output{nullptr};

} // namespace

void CSystemAppender::setOutput(Output output) noexcept
{
    g_output.store(output);
}

CSystemAppender::CSystemAppender(const CStringUtf8& name, std::int32_t level) : IAppender(name, level) {}

void CSystemAppender::write(const char* text, std::size_t length)
{
    const Output output = g_output.load();
    (output ? output : writeToSyslog)(text, length);
}

} // namespace vex::base::logging
