#include "base/OSErrorText.h"

#include <cstring>

namespace vex::base {

namespace {

// strerror_r comes in two shapes: GNU returns the text, XSI fills the buffer.
[[maybe_unused]] const char* pickText(const char* result, const char* /*buffer*/) { return result; }
[[maybe_unused]] const char* pickText(int result, const char* buffer) { return result == 0 ? buffer : nullptr; }

const char* systemDescription(int code, char* buffer, std::size_t size)
{
#if defined(__GLIBC__)
    // glibc invents "Unknown error N" for codes it does not know; those have no description.
    if (::strerrordesc_np(code) == nullptr) return nullptr;
#endif
    buffer[0] = 0;
    const char* text = pickText(::strerror_r(code, buffer, size), buffer);
    return (text != nullptr && *text != 0) ? text : nullptr;
}

} // namespace

CStringUtf8 osErrorText(std::int32_t code)
{
    char buffer[512];
    const char* description = systemDescription(code, buffer, sizeof(buffer));
    CStringUtf8 text(128);
    text.append("[errorCode=").append(code).append("] ");
    // The system text follows the message locale; keep it only if it is valid UTF-8.
    try {
        text.append(description != nullptr ? CStringUtf8(description) : CStringUtf8("no description"));
    } catch (const std::exception&) {
        text.append("no description");
    }
    return text;
}

} // namespace vex::base
