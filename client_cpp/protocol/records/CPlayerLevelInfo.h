#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One player level of the service: its place among the levels, its name, the cash it needs
// and what it allows.
class CPlayerLevelInfo : public Record<CPlayerLevelInfo> {
public:
    // Permission bits of `flags`; the other bits travel unchanged.
    enum Flag : std::uint32_t {
        allowUseChat = 1u << 0,
        allowChangeChatColor = 1u << 1,
        allowChangeAvatar = 1u << 2,
    };

    std::uint64_t id = 0;
    std::uint32_t order = 0;
    vex::base::CStringUtf8 name;
    Funds minCashAmount = 0;
    std::uint32_t flags = 0;

    bool isAllowUseChat() const noexcept { return (flags & allowUseChat) != 0; }
    bool isAllowChangeChatColor() const noexcept { return (flags & allowChangeChatColor) != 0; }
    bool isAllowChangeAvatar() const noexcept { return (flags & allowChangeAvatar) != 0; }
};
extern template struct RecordCodec<CPlayerLevelInfo>;

} // namespace Poker
