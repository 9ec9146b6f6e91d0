#pragma once

#include "protocol/gamestates/CClientGameStateBase.h"
#include "protocol/records/CAnimationEvent.h"

#include <cstdint>
#include <memory>

namespace Poker::cdm {

// What one playback step hands its caller: an event with the table before, during and after
// it. For the end-state (13) and end-data (14) markers the three share one stored state; the
// caller never changes the states it receives.
class CGamePlaybackStep {
public:
    static constexpr std::int32_t kEndState = 13;
    static constexpr std::int32_t kEndData = 14;

    std::shared_ptr<const CClientGameStateBase> m_before;
    std::shared_ptr<const CClientGameStateBase> m_during;
    CAnimationEvent m_event;
    std::shared_ptr<const CClientGameStateBase> m_after;
    std::int64_t m_tick = 0;
};

} // namespace Poker::cdm
