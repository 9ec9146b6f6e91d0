#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One skin: an edition of the service with its own key, name and texts. `flags` holds the
// named switches in its low bits; the bits without a name travel unchanged.
class CSkinInfo : public Record<CSkinInfo> {
public:
    static constexpr std::uint32_t kExternalLogin = 0x1;
    static constexpr std::uint32_t kEnabled = 0x2;
    static constexpr std::uint32_t kDmo = 0x4;
    std::uint64_t id = 0;
    vex::base::CStringUtf8 key;
    vex::base::CStringUtf8 name;
    std::uint32_t flags = 0;

    bool externalLogin() const noexcept { return (flags & kExternalLogin) != 0; }
    bool enabled() const noexcept { return (flags & kEnabled) != 0; }
    bool dmo() const noexcept { return (flags & kDmo) != 0; }
    void setFlag(std::uint32_t bit, bool on) noexcept { flags = on ? (flags | bit) : (flags & ~bit); }
};
extern template struct RecordCodec<CSkinInfo>;

} // namespace Poker
