#pragma once

#include <cstddef>
#include <cstdint>

namespace vex::base {

// CRC-32 register (IEEE 802.3, reflected polynomial 0xEDB88320).
class CCrc32 {
public:
    CCrc32() noexcept = default;

    // Feeds bytes and returns the CRC of everything fed so far.
    std::uint32_t update(const void* data, std::size_t length) noexcept;

    static std::uint32_t compute(const void* data, std::size_t length) noexcept
    {
        return CCrc32().update(data, length);
    }

private:
    std::uint32_t m_register = 0xFFFFFFFFu;
};

} // namespace vex::base
