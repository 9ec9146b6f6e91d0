#pragma once

#include "base/CStringUtf8.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace vex::base {

// Builder for exception texts and log lines: every << appends to one text.
class CStringUtf8Stream {
public:
    explicit CStringUtf8Stream(std::size_t capacity = 256) : m_text(capacity) {}

    CStringUtf8Stream& operator<<(const char* text)
    {
        m_text.append(text);
        return *this;
    }
    CStringUtf8Stream& operator<<(const CStringUtf8& text)
    {
        m_text.append(text);
        return *this;
    }
    CStringUtf8Stream& operator<<(char c) // one ASCII character, as CStringUtf8::append(char)
    {
        m_text.append(c);
        return *this;
    }
    CStringUtf8Stream& operator<<(bool) = delete;
    template <detail::NumberInteger T>
    CStringUtf8Stream& operator<<(T value) // decimal; uint8 too
    {
        m_text.append(value);
        return *this;
    }

    const CStringUtf8& text() const& noexcept { return m_text; }
    CStringUtf8 text() && noexcept { return std::move(m_text); }
    operator CStringUtf8() const { return m_text; }

private:
    CStringUtf8 m_text;
};

} // namespace vex::base
