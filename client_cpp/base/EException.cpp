#include "base/EException.h"

#include "base/Exceptions.h"
#include "base/OSErrorText.h"

#include <cerrno>

namespace vex::base {

EException::EException(const std::exception& other) : std::exception(other)
{
    if (const auto* own = dynamic_cast<const EException*>(&other)) m_message = own->m_message;
}

EException::~EException() = default;

const char* EException::what() const noexcept
{
    return m_message.c_str();
}

const CStringUtf8& EException::message() const noexcept
{
    return m_message;
}

void EException::appendMessage(const CStringUtf8& text)
{
    m_message.append(text);
}

void throwOSError(const CStringUtf8& message, int code)
{
    CStringUtf8 text(256);
    text.append(message).append(": ").append(osErrorText(code));
    throw EOSError(text);
}

void throwLastOSError(const CStringUtf8& message)
{
    const int code = errno;
    throwOSError(message, code);
}

} // namespace vex::base
