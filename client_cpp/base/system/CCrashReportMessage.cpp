#include "base/system/CCrashReportMessage.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace vex::base::system {

namespace {

struct SinkState {
    std::mutex lock;
    std::deque<CrashReportEvent> events;
};

// Never destroyed: messages may be sent from other objects' destructors at exit.
SinkState& sinkState()
{
    static SinkState* const state = new SinkState();
    return *state;
}

std::atomic<bool> g_enabled{true};
std::atomic<CCrashReportSink::Forwarder> g_forwarder{nullptr};

} // namespace

CCrashReportMessage::CCrashReportMessage(std::int32_t level) : m_level(level), m_text(256) {}

CCrashReportMessage::~CCrashReportMessage()
{
    try {
        if (CCrashReportSink::isEnabled())
            CCrashReportSink::record({m_level, std::move(m_text), std::move(m_extras)});
    } catch (...) {
        // A report that cannot be recorded is dropped; the sender is usually unwinding already.
    }
}

CCrashReportMessage& CCrashReportMessage::operator<<(const CStringUtf8& text)
{
    m_text.append(text);
    return *this;
}

CCrashReportMessage& CCrashReportMessage::operator<<(const char* text)
{
    m_text.append(CStringUtf8(text));
    return *this;
}

CCrashReportMessage& CCrashReportMessage::operator<<(std::int64_t value)
{
    m_text.append(value);
    return *this;
}

void CCrashReportMessage::addExtra(const CStringUtf8& key, const CStringUtf8& value)
{
    m_extras.emplace_back(key, value);
}

void CCrashReportMessage::addExtraInt(const CStringUtf8& key, std::int32_t value)
{
    m_extras.emplace_back(key, CStringUtf8().append(value));
}

void CCrashReportSink::setForwarder(Forwarder forwarder) noexcept
{
    g_forwarder.store(forwarder);
}

void CCrashReportSink::setEnabled(bool enabled) noexcept
{
    g_enabled.store(enabled);
}

bool CCrashReportSink::isEnabled() noexcept
{
    return g_enabled.load();
}

void CCrashReportSink::record(CrashReportEvent event)
{
    if (const Forwarder forwarder = g_forwarder.load())
        forwarder(event);
    SinkState& state = sinkState();
    std::lock_guard<std::mutex> guard(state.lock);
    if (state.events.size() == kMaxEvents)
        state.events.pop_front();
    state.events.push_back(std::move(event));
}

std::vector<CrashReportEvent> CCrashReportSink::events()
{
    SinkState& state = sinkState();
    std::lock_guard<std::mutex> guard(state.lock);
    return {state.events.begin(), state.events.end()};
}

void CCrashReportSink::clear()
{
    SinkState& state = sinkState();
    std::lock_guard<std::mutex> guard(state.lock);
    state.events.clear();
}

} // namespace vex::base::system
