#pragma once

#include "protocol/gamestates/CClientGameStateBase.h"

namespace Poker {

// The game state of Teen Patti: the base plus the game's own phase, the seat that asked for
// a side show and the current bet; it carries the base's action amounts on the wire.
class CTeenPattiClientGameState : public CClientGameStateBase {
public:
    std::int32_t m_teenPattiTableState = 0;
    std::uint64_t m_sideShowIdx = kNoSeat;
    Funds m_currentBet = 0;

    CTeenPattiClientGameState() : CTeenPattiClientGameState(0) {}
    explicit CTeenPattiClientGameState(std::uint64_t seatCount) : CClientGameStateBase(seatCount) {}
    CTeenPattiClientGameState(const CTeenPattiClientGameState&) = default;
    // Every field, the action amounts included (the base's own copy assignment leaves those).
    CTeenPattiClientGameState& operator=(const CTeenPattiClientGameState& other) { return *this = CTeenPattiClientGameState(other); }
    CTeenPattiClientGameState& operator=(CTeenPattiClientGameState&&) = default;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    std::unique_ptr<CClientGameStateBase> clone() const override;

protected:
    const OwnPart* ownPart() const override;
};

} // namespace Poker
