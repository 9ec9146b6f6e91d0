#pragma once

#include "protocol/evaluator/CCombination.h"
#include "protocol/gamestates/CBig2HandResults.h"
#include "protocol/gamestates/CClientGameStateBase.h"

#include <vector>

namespace Poker {

// The game state of Big 2: the base plus the Big 2 table state, the seat that played last,
// the combinations the client may play (rebuilt from their mnemonic texts), the batch
// counters and the results of the hands of the batch. Events, equality and the rest are
// the base's.
class CBig2ClientGameState : public CClientGameStateBase {
public:
    std::int32_t m_big2TableState = 0;
    std::uint64_t m_lastPlayedIdx = kNoSeat;
    std::vector<CCombination> m_possibleCombinations;
    std::uint32_t m_batchHandsCount = 0;
    std::uint32_t m_batchHandNumber = 0;
    std::vector<CBig2HandResults> m_handResults;

    CBig2ClientGameState() : CBig2ClientGameState(0) {}
    explicit CBig2ClientGameState(std::uint64_t seatCount) : CClientGameStateBase(seatCount) {}
    CBig2ClientGameState(const CBig2ClientGameState&) = default;
    // Every field, the action amounts included (the base's own copy assignment leaves those).
    CBig2ClientGameState& operator=(const CBig2ClientGameState& other) { return *this = CBig2ClientGameState(other); }
    CBig2ClientGameState& operator=(CBig2ClientGameState&&) = default;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    std::unique_ptr<CClientGameStateBase> clone() const override;

protected:
    const OwnPart* ownPart() const override;
};

} // namespace Poker
