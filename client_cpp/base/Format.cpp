#include "base/Format.h"

#include <cstring>

namespace vex::base {

CFormatArg::CFormatArg(const char* text) noexcept
    : m_text(text != nullptr ? text : ""), m_size(text != nullptr ? std::strlen(text) : 0)
{
}

void CFormatArg::appendTo(CStringUtf8& out) const
{
    switch (m_kind) {
    case Kind::Text: out.append(m_text, m_size); break;
    case Kind::Signed: out.appendInt64(m_signed); break;
    case Kind::Unsigned: out.appendUInt64(m_unsigned); break;
    }
}

CStringUtf8 formatArgs(const CStringUtf8& pattern, const CFormatArg* args, std::size_t count)
{
    CStringUtf8 out(256);
    const char* p = pattern.c_str();
    const char* run = p;
    while (*p != 0) {
        if (*p != '%') {
            ++p;
            continue;
        }
        out.append(run, static_cast<std::size_t>(p - run));
        const char next = p[1];
        if (next == 0) return out; // a final '%' is dropped
        const auto digit = static_cast<std::size_t>(next - '0');
        if (next >= '1' && next <= '9' && digit <= count) {
            args[digit - 1].appendTo(out);
            run = p + 2;
        } else {
            run = p + 1; // the character after '%' is kept, the '%' dropped
        }
        p += 2;
    }
    out.append(run, static_cast<std::size_t>(p - run));
    return out;
}

} // namespace vex::base
