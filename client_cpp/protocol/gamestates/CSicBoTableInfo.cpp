#include "protocol/gamestates/CSicBoTableInfo.h"

#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateWire.h"

namespace Poker {

namespace {

using T = CSicBoTableInfo;
using F = rec::FieldsOf<T>;
// Cards as raw 32-bit codes behind one-byte counts.
using Cards = gs::ByteList<rec::Raw>;

constexpr rec::Field<T> kFields[] = {
    F::field<&T::m_deskCards, Cards>("deskCards"),
    F::field<&T::m_seatCards, gs::ByteList<Cards>>("seatCards"),
    F::field<&T::m_tableIndex, rec::Raw>("tableIndex"),
};

// A card shown as the character of its low byte.
void appendCards(vex::base::CStringUtf8& out, const std::vector<std::int32_t>& cards)
{
    for (std::int32_t card : cards) {
        gs::appendCodeChar(out, card & 0xFF);
        out.append(';');
    }
}

} // namespace

void CSicBoTableInfo::write(COutStream& out) const
{
    rec::writeFields<T>(kFields, *this, out);
}

void CSicBoTableInfo::read(CInStream& in)
{
    rec::readFields<T>(kFields, *this, in);
}

std::uint64_t CSicBoTableInfo::size(std::uint32_t pv) const
{
    return rec::sizeFields<T>(kFields, *this, pv);
}

vex::base::CStringUtf8 CSicBoTableInfo::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 out("CSicBoTableInfo( deskCards=[");
    appendCards(out, m_deskCards);
    out.append("], seatCards=[");
    for (std::size_t i = 0; i < m_seatCards.size(); ++i) {
        out.append(i).append(":[");
        appendCards(out, m_seatCards[i]);
        out.append("], ");
    }
    out.append("], tableIndex=").append(m_tableIndex).append(')');
    return out;
}

} // namespace Poker
