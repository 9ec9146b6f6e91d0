#include "base/logging/CBufferAppender.h"

namespace vex::base::logging {

CBufferAppender::CBufferAppender(const CStringUtf8& name, std::int32_t level) : IAppender(name, level), m_buffer(256) {}

void CBufferAppender::write(const char* text, std::size_t length)
{
    const CStringUtf8 line(text); // validated: the buffer stays UTF-8 for the appender that receives it
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_buffer.size() + length >= kLimitBytes)
        m_buffer = m_buffer.right(kKeepChars);
    m_buffer.append(line);
}

void CBufferAppender::clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_buffer.clear();
}

CStringUtf8 CBufferAppender::text()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_buffer;
}

bool CBufferAppender::empty()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_buffer.empty();
}

} // namespace vex::base::logging
