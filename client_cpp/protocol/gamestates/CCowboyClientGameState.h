#pragma once

#include "protocol/cards/CCardsSet.h"
#include "protocol/gamestates/CCasinoClientGameState.h"

#include <map>
#include <vector>

namespace Poker {

// The game state of Cowboy (101): the cowboy's and the bull's hands and a shared board.
class CCowboyClientGameState : public CCasinoClientGameState {
public:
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
        std::uint32_t m_lastOccurrencePos = 0xFFFFFFFFu;
        std::vector<bool> m_recent;

        using ISerializable::read;
        void write(COutStream& out) const override;
        void read(CInStream& in) override;
        std::uint64_t size(std::uint32_t protocolVersion) const override;
        vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
        static std::vector<std::uint32_t> versionEdges();
    };

    CCardsSet m_cowboy;
    CCardsSet m_bull;
    CCardsSet m_desk;
    vex::base::CStringUtf8 m_text1;
    vex::base::CStringUtf8 m_text2;
    std::map<std::int32_t, BetTypeDetails> m_betMap;
    std::vector<std::uint32_t> m_mainRoad;

    CCowboyClientGameState() = default;
    CCowboyClientGameState(const CCowboyClientGameState&) = default;
    // Every field, the action amounts included (the base's own copy assignment leaves those).
    CCowboyClientGameState& operator=(const CCowboyClientGameState& other) { return *this = CCowboyClientGameState(other); }
    CCowboyClientGameState& operator=(CCowboyClientGameState&&) = default;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    std::unique_ptr<CClientGameStateBase> clone() const override;

protected:
    const OwnPart* ownPart() const override;
};

} // namespace Poker
