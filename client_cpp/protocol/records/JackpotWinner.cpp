#include "protocol/records/JackpotWinner.h"

#include "protocol/serialization/RecordFields.h"

namespace Poker {

namespace {

using R = JackpotWinner;
using F = rec::FieldsOf<R>;
constexpr rec::Field<R> kFields[] = {
    F::field<&R::d, rec::Text>("d"),
    F::field<&R::n, rec::Text>("n"),
    F::field<&R::av, rec::Id>("av"),
    F::field<&R::a, rec::Packed>("a"),
};

} // namespace

void R::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }
void R::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }
std::uint64_t R::size(std::uint32_t pv) const { return rec::sizeFields<R>(kFields, *this, pv); }

vex::base::CStringUtf8 R::toString(std::uint32_t) const
{
    // The nick is introduced by "( n=": the server's text holds two opening parentheses.
    vex::base::CStringUtf8 out("( d=");
    out.append(d).append("( n=").append(n).append(", av=").append(av).append(", a=").append(a).append(")");
    return out;
}

} // namespace Poker
