#pragma once

// Wire pieces of the casino states and their road items. For their .cpp files only.

#include "protocol/gamestates/CBaseSeat.h"
#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateWire.h"

#include <vector>

namespace Poker::gs {

// A list of flags: a list count, then one bool byte per element, first element first.
struct BitList {
    using Count = rec::Counted<rec::CountVarU32>;
    static void check(const std::vector<bool>& bits) { Count::check(bits); }
    static void write(COutStream& out, const std::vector<bool>& bits)
    {
        Count::writeCount(out, bits);
        for (bool b : bits)
            rec::Bool8::write(out, b);
    }
    static void read(CInStream& in, std::vector<bool>& bits)
    {
        bits.assign(Count::readCount(in), false);
        for (std::size_t i = 0; i < bits.size() && !in.isFailed(); ++i) {
            bool b = false;
            rec::Bool8::read(in, b);
            bits[i] = b;
        }
    }
    static std::uint64_t size(const std::vector<bool>& bits, std::uint32_t) { return Count::countSize(bits) + bits.size(); }
};

// A bet map: a list count, then per entry in ascending order the bet type as a var-uint and
// the details record; a read replaces the map and a repeated bet type keeps the later details.
using BetMap = ReplacedMap<rec::VarU32, rec::Nested, rec::CountVarU32>;

// Three values of which the wire carries the low 32 bits, behind a list count (always 3 on
// writing). A reader takes the first three of whatever count arrives and drops the rest.
template <class ValueCodec>
struct ThreeValues {
    using Count = rec::Counted<rec::CountVarU32>;
    template <class A>
    static void write(COutStream& out, const A& values)
    {
        rec::CountVarU32::write(out, 3);
        for (auto v : values)
            ValueCodec::write(out, static_cast<std::uint32_t>(v));
    }
    template <class A>
    static void read(CInStream& in, A& values)
    {
        values.fill(0);
        const std::uint32_t n = Count::readCount(in);
        for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i) {
            std::uint32_t v = 0;
            ValueCodec::read(in, v);
            if (i < values.size())
                values[i] = v;
        }
    }
    template <class A>
    static std::uint64_t size(const A& values, std::uint32_t pv)
    {
        std::uint64_t total = 1;
        for (auto v : values)
            total += ValueCodec::size(static_cast<std::uint32_t>(v), pv);
        return total;
    }
};

// The client seat's cash or bet, carried as an amount of the state itself.
template <class S, Funds CBaseSeat::*Amount>
struct SeatAmount {
    static void write(const S& s, COutStream& out) { rec::Packed::write(out, s.m_clientSeat.*Amount); }
    static void read(S& s, CInStream& in) { rec::Packed::read(in, s.m_clientSeat.*Amount); }
    static std::uint64_t size(const S& s, std::uint32_t pv) { return rec::Packed::size(s.m_clientSeat.*Amount, pv); }
    static constexpr rec::Field<S> field(const char* label)
    {
        return rec::FieldsOf<S>::custom(label, rec::always, &write, &read, &size);
    }
};
template <class S>
constexpr rec::Field<S> seatCash() { return SeatAmount<S, &CBaseSeat::m_cashAmount>::field("cash"); }
template <class S>
constexpr rec::Field<S> seatBet() { return SeatAmount<S, &CBaseSeat::m_betAmount>::field("bet"); }

// The part of the bet-type details' text that the Sic Bo, Cowboy and Baccarat records share:
// ", min=" up to ", isWin=" with their values.
template <class D>
void appendBetAmountsText(vex::base::CStringUtf8& out, const D& d)
{
    out.append(", min=").append(d.m_min).append(", max=").append(d.m_max).append(", totalBet=").append(d.m_totalBet);
    out.append(", playerBet=").append(d.m_playerBet).append(", totalWin=").append(d.m_totalWin);
    out.append(", isWin=").append(d.m_isWin ? '1' : '0');
}
// "<amount>:<count>," per placed bet.
template <class M>
void appendBetsText(vex::base::CStringUtf8& out, const M& bets)
{
    for (const auto& [amount, count] : bets)
        out.append(amount).append(':').append(count).append(',');
}
// "<first>=<d1>, <second>=<d2>" of the two rates that open the text.
inline void appendRatesText(vex::base::CStringUtf8& out, const char* first, double d1, const char* second, double d2)
{
    out.append(first).append(vex::base::CStringUtf8::fromDouble(d1)).append(second).append(
        vex::base::CStringUtf8::fromDouble(d2));
}

// The text of a bet type's details as Sic Bo, Cowboy and Baccarat print it: the two rates,
// the amounts, the last occurrence and recent results where the details keep them, the
// bets placed, then `close`.
template <class D>
vex::base::CStringUtf8 betTypeDetailsText(const D& d, const char* firstRate, double first, const char* secondRate,
                                          double second, const char* close)
{
    vex::base::CStringUtf8 out("BetTypeDetails(");
    appendRatesText(out, firstRate, first, secondRate, second);
    appendBetAmountsText(out, d);
    if constexpr (requires { d.m_recent; }) {
        out.append(", lastOccurrencePos=").append(d.m_lastOccurrencePos).append(", recent=[");
        appendBits(out, d.m_recent);
        out.append(']');
    }
    out.append(", bets=[");
    appendBetsText(out, d.m_bets);
    out.append(close);
    return out;
}

} // namespace Poker::gs
