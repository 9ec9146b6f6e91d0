#include "protocol/gamestates/CBig2HandResults.h"

#include "protocol/gamestates/GameStateWire.h"

namespace Poker {

namespace {

using R = CBig2HandResults;
using F = rec::FieldsOf<R>;

// A seat result after its seat byte: the score in 16 bits, the funds packed.
struct SeatValue {
    static void write(COutStream& out, const R::SeatResult& r)
    {
        rec::As<std::int16_t>::write(out, r.score);
        rec::Packed::write(out, r.funds);
    }
    static void read(CInStream& in, R::SeatResult& r)
    {
        rec::As<std::int16_t>::read(in, r.score);
        rec::Packed::read(in, r.funds);
    }
    static std::uint64_t size(const R::SeatResult& r, std::uint32_t pv) { return 2 + rec::Packed::size(r.funds, pv); }
};

constexpr rec::Field<R> kFields[] = {
    F::field<&R::m_handNumber, rec::U8>("handNumber"),
    F::field<&R::m_seatResults, gs::ReplacedMap<rec::U8, SeatValue, gs::ByteCount>>("seatResults"),
};

} // namespace

CBig2HandResults::SeatResult CBig2HandResults::seatResult(std::uint64_t seat) const
{
    const auto it = m_seatResults.find(seat);
    return it == m_seatResults.end() ? SeatResult{} : it->second;
}

void CBig2HandResults::setSeatResult(std::uint64_t seat, std::int32_t score, Funds funds)
{
    m_seatResults[seat] = {score, funds};
}

void CBig2HandResults::write(COutStream& out) const
{
    rec::writeFields<R>(kFields, *this, out);
}

void CBig2HandResults::read(CInStream& in)
{
    rec::readFields<R>(kFields, *this, in);
}

std::uint64_t CBig2HandResults::size(std::uint32_t pv) const
{
    return rec::sizeFields<R>(kFields, *this, pv);
}

vex::base::CStringUtf8 CBig2HandResults::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 out("CBig2HandResults( handNumber=");
    out.append(m_handNumber);
    for (const auto& [seat, r] : m_seatResults)
        out.append(", [seat=").append(seat).append(", score=").append(r.score).append(", funds=").append(r.funds).append(']');
    out.append(" )");
    return out;
}

bool CBig2HandResults::operator==(const CBig2HandResults& other) const
{
    return m_handNumber == other.m_handNumber && m_seatResults == other.m_seatResults;
}

} // namespace Poker
