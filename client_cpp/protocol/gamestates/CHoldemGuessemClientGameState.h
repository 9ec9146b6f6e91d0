#pragma once

#include "protocol/cards/CCardsSet.h"
#include "protocol/gamestates/CCasinoClientGameState.h"

#include <map>

namespace Poker {

// The game state of Hold'em Guess'em (108): three hold'em hands and a board; players bet
// which hand wins. Its six texts, two extra amounts and second bet map pass through.
class CHoldemGuessemClientGameState : public CCasinoClientGameState {
public:
    static constexpr std::uint32_t kLaterTextsVersion = 673;

    class BetTypeDetails : public ISerializable {
    public:
        BetTypeDetails() = default;
        BetTypeDetails(const BetTypeDetails&) = default;
        BetTypeDetails& operator=(const BetTypeDetails&) = default;

        std::uint32_t m_t = 0;
        std::uint32_t m_pa = 0;
        float m_wc = 0;
        float m_d = 0;
        Funds m_l = 0;
        Funds m_b = 0;
        Funds m_w = 0;

        using ISerializable::read;
        void write(COutStream& out) const override;
        void read(CInStream& in) override;
        std::uint64_t size(std::uint32_t protocolVersion) const override;
        vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    };

    CCardsSet m_hand1;
    CCardsSet m_hand2;
    CCardsSet m_hand3;
    CCardsSet m_desk;
    vex::base::CStringUtf8 m_text1, m_text2, m_text3, m_text4, m_text5, m_text6;
    Funds m_extra1 = 0;
    Funds m_extra2 = 0;
    std::map<std::int32_t, BetTypeDetails> m_betMap;
    std::map<std::int32_t, BetTypeDetails> m_betMap2;

    CHoldemGuessemClientGameState() = default;
    CHoldemGuessemClientGameState(const CHoldemGuessemClientGameState&) = default;
    // Every field, the action amounts included (the base's own copy assignment leaves those).
    CHoldemGuessemClientGameState& operator=(const CHoldemGuessemClientGameState& other) { return *this = CHoldemGuessemClientGameState(other); }
    CHoldemGuessemClientGameState& operator=(CHoldemGuessemClientGameState&&) = default;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    std::unique_ptr<CClientGameStateBase> clone() const override;

protected:
    const OwnPart* ownPart() const override;
};

} // namespace Poker
