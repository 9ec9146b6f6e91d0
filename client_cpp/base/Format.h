#pragma once

#include "base/CStringUtf8.h"

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace vex::base {

// One argument of format: a text (CStringUtf8 or C string) or an integer.
// Holds a view of the text; lives only for the call.
class CFormatArg {
public:
    enum class Kind { Text, Signed, Unsigned };

    CFormatArg(const CStringUtf8& text) noexcept : m_text(text.data()), m_size(text.size()) {}
    CFormatArg(const char* text) noexcept;
    template <detail::NumberInteger T>
    CFormatArg(T value) noexcept
    {
        if constexpr (std::is_signed_v<T>) {
            m_kind = Kind::Signed;
            m_signed = static_cast<std::int64_t>(value);
        } else {
            m_kind = Kind::Unsigned;
            m_unsigned = static_cast<std::uint64_t>(value);
        }
    }

    void appendTo(CStringUtf8& out) const;

private:
    Kind m_kind = Kind::Text;
    const char* m_text = "";
    std::size_t m_size = 0;
    std::int64_t m_signed = 0;
    std::uint64_t m_unsigned = 0;
};

CStringUtf8 formatArgs(const CStringUtf8& pattern, const CFormatArg* args, std::size_t count);

// Replaces %1..%8 in `pattern` with the arguments; "%%" gives "%", '%' before any
// other character is dropped, a final '%' is dropped. Arguments are not validated.
template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 8)
CStringUtf8 format(const CStringUtf8& pattern, const Args&... args)
{
    const CFormatArg list[] = {CFormatArg(args)...};
    return formatArgs(pattern, list, sizeof...(Args));
}

} // namespace vex::base
