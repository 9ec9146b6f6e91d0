#include "protocol/serialization/CVecHolder.h"

#include "base/Exceptions.h"
#include "base/Format.h"

#include <algorithm>

namespace Poker::detail {

void CElementFlags::resize(std::size_t count)
{
    const std::size_t words = (count + 31) >> 5;
    if (words > m_capacity) {
        const std::size_t capacity = std::max<std::size_t>(words, 2 * std::size_t{m_capacity});
        auto grown = std::make_unique<std::uint32_t[]>(capacity); // zeros
        std::copy_n(m_words.get(), m_capacity, grown.get());
        m_words = std::move(grown);
        m_capacity = static_cast<std::uint32_t>(capacity);
    }
    if (count < m_count) {
        // Clear the flags that go: a later resize upwards brings them back clear.
        const std::size_t oldWords = (m_count + 31) >> 5;
        if ((count & 31) != 0)
            m_words[count >> 5] &= (1u << (count & 31)) - 1;
        std::fill(m_words.get() + words, m_words.get() + oldWords, 0u);
    }
    m_count = static_cast<std::uint32_t>(count);
}

void CElementFlags::push(bool flag)
{
    resize(std::size_t{m_count} + 1);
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
