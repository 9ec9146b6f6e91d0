#pragma once

#include "protocol/gamestates/CClientGameStateBase.h"

#include <cstdint>
#include <vector>

namespace Poker {

// What the casino states (Sic Bo, Cowboy, Baccarat, Hold'em Guess'em) share: a client seat
// of their own, apart from the base's seat list (only its cash and bet travel), the amount
// won and the bets offered. These states are decoded and logged, never played.
class CCasinoClientGameState : public CClientGameStateBase {
public:
    CClientSeat m_clientSeat;
    Funds m_won = 0;
    std::vector<std::uint32_t> m_possibleBetTypes;
    std::vector<Funds> m_possibleBetAmounts;

    const CClientSeat& clientSeatOrEmpty() const override { return m_clientSeat; }
    bool usesSeatList() const override { return false; }
    // The casino states know no modes: the base part is always read.
    using CClientGameStateBase::read;
    void read(CInStream& in, const vex::base::CStringUtf8&) override { read(in); }

protected:
    CCasinoClientGameState() = default;
    CCasinoClientGameState(const CCasinoClientGameState&) = default;
    CCasinoClientGameState& operator=(const CCasinoClientGameState&) = default;
    CCasinoClientGameState& operator=(CCasinoClientGameState&&) = default;

    using KeyOf = vex::base::CStringUtf8 (*)(std::int32_t);
    // Line 1 and 2: "<name>( tableState=... gameType=..." and "cash=...  bet=... won=...".
    void appendHeader(vex::base::CStringUtf8& out, const char* className) const;
    // "Available[...] )" and the id and pause lines (the end of line 3, lines 4 and 5).
    void appendActionsIdsAndPause(vex::base::CStringUtf8& out) const;
    void appendPossibleBets(vex::base::CStringUtf8& out, KeyOf betTypeKey) const;
    template <class Map>
    void appendBetMap(vex::base::CStringUtf8& out, const Map& betMap, KeyOf betTypeKey, std::uint32_t pv) const
    {
        out.append("betMap={");
        for (const auto& [type, details] : betMap)
            out.append('[').append(betTypeKey(type)).append("] = ").append(details.toString(pv)).append('\n');
        out.append("}\n");
    }
};

} // namespace Poker
