#pragma once

#include "protocol/cards/CCardsSet.h"
#include "protocol/gamestates/CCasinoClientGameState.h"
#include "protocol/gamestates/CasinoRoadItems.h"

#include <map>
#include <vector>

namespace Poker {

// The game state of Baccarat (107): the player's and the banker's hands, their points and
// the road of past rounds.
class CBaccaratClientGameState : public CCasinoClientGameState {
public:
    static constexpr std::uint32_t kDealStateVersion = 677;

    class BetTypeDetails : public ISerializable {
    public:
        BetTypeDetails(float kd = 0, float kv = 0, Funds min = 0, Funds max = 0) : m_kd(kd), m_kv(kv), m_min(min), m_max(max) {}
        BetTypeDetails(const BetTypeDetails&) = default;
        BetTypeDetails& operator=(const BetTypeDetails&) = default;

        double m_kd;
        double m_kv;
        Funds m_min;
        Funds m_max;
        std::map<Funds, std::uint32_t> m_bets;
        Funds m_totalBet = 0;
        Funds m_playerBet = 0;
        bool m_isWin = false;
        Funds m_totalWin = 0;

        using ISerializable::read;
        void write(COutStream& out) const override;
        void read(CInStream& in) override;
        std::uint64_t size(std::uint32_t protocolVersion) const override;
        vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    };

    CCardsSet m_player;
    CCardsSet m_banker;
    std::int32_t m_playerNumberOfPoints = 0;
    std::int32_t m_bankerNumberOfPoints = 0;
    std::map<std::int32_t, BetTypeDetails> m_betMap;
    std::vector<CBaccaratRoadItem> m_mainRoad;
    std::int32_t m_dealState = 0;

    CBaccaratClientGameState() = default;
    CBaccaratClientGameState(const CBaccaratClientGameState&) = default;
    // Every field, the action amounts included (the base's own copy assignment leaves those).
    CBaccaratClientGameState& operator=(const CBaccaratClientGameState& other) { return *this = CBaccaratClientGameState(other); }
    CBaccaratClientGameState& operator=(CBaccaratClientGameState&&) = default;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    std::unique_ptr<CClientGameStateBase> clone() const override;

protected:
    const OwnPart* ownPart() const override;
};

} // namespace Poker
