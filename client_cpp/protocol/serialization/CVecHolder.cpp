#include "protocol/serialization/CVecHolder.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Poker::detail {

void CElementFlags::resize(std::size_t count)
{
    if (count < m_count && (count & 31) != 0)
        m_words[count >> 5] &= (1u << (count & 31)) - 1; // clear the flags that go
    m_words.resize((count + 31) >> 5, 0);
    m_count = count;
}

void CElementFlags::push(bool flag)
{
    resize(m_count + 1);
    if (flag)
        set(m_count - 1);
}

void CElementFlags::setFirst(std::size_t count) noexcept
{
    const std::size_t full = count >> 5;
    for (std::size_t w = 0; w < full; ++w)
        m_words[w] = 0xFFFFFFFFu;
    if (const std::size_t rest = count & 31)
        m_words[full] |= (1u << rest) - 1;
}

bool CElementFlags::allSet(std::size_t count) const noexcept
{
    if (count > m_count)
        return false; // elements put into the list without a flag were never set
    const std::size_t full = count >> 5;
    for (std::size_t w = 0; w < full; ++w) {
        if (m_words[w] != 0xFFFFFFFFu)
            return false;
    }
    const std::size_t rest = count & 31;
    if (rest == 0)
        return true;
    const std::uint32_t mask = (1u << rest) - 1;
    return (m_words[full] & mask) == mask;
}

void throwListFull(std::size_t count)
{
    throw vex::base::EVectorMaxSizeExceed(
        vex::base::format("Vector size too long: write %1 of %2", static_cast<std::uint64_t>(count), kMaxListSize));
}

void throwListCountTooLarge()
{
    throw vex::base::EVectorMaxSizeExceed("ERROR: The maximum length of serialized vector exceed");
}

vex::base::CStringUtf8 arrayDumpHeader(std::size_t count)
{
    vex::base::CStringUtf8 text(256);
    text.append("array[ ").append(static_cast<std::uint64_t>(count)).append(" ]");
    return text;
}

void appendArrayDumpLine(vex::base::CStringUtf8& text, std::size_t index, const vex::base::CStringUtf8& element)
{
    text.append("\n      [").append(static_cast<std::uint64_t>(index)).append("] => ").append(element);
}

} // namespace Poker::detail
