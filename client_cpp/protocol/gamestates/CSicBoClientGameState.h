#pragma once

#include "protocol/gamestates/CCasinoClientGameState.h"
#include "protocol/gamestates/CSicBoTableInfo.h"

#include <array>
#include <map>
#include <vector>

namespace Poker {

// The game state of Sic Bo (105) and Sic Bo Hold'em (106, which adds card tables).
class CSicBoClientGameState : public CCasinoClientGameState {
public:
    static constexpr std::int32_t kSicBoHoldem = 106;

    // What the table knows of one bet type.
    class BetTypeDetails : public ISerializable {
    public:
        BetTypeDetails(float cd = 0, float cv = 0, Funds min = 0, Funds max = 0) : m_cd(cd), m_cv(cv), m_min(min), m_max(max) {}
        BetTypeDetails(const BetTypeDetails&) = default;
        BetTypeDetails& operator=(const BetTypeDetails&) = default;

        double m_cd;
        double m_cv;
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
    };

    std::vector<CSicBoTableInfo> m_tables;
    std::array<std::uint64_t, 3> m_values{};
    std::map<std::int32_t, BetTypeDetails> m_betMap;
    std::int32_t m_sicBoTableState = 0;

    CSicBoClientGameState() = default;
    CSicBoClientGameState(const CSicBoClientGameState&) = default;
    // Every field, the action amounts included (the base's own copy assignment leaves those).
    CSicBoClientGameState& operator=(const CSicBoClientGameState& other) { return *this = CSicBoClientGameState(other); }
    CSicBoClientGameState& operator=(CSicBoClientGameState&&) = default;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    std::unique_ptr<CClientGameStateBase> clone() const override;

protected:
    const OwnPart* ownPart() const override;
};

} // namespace Poker
