#include "protocol/records/JackpotInfo.h"

#include "protocol/serialization/RecordFields.h"

namespace Poker {

namespace {

using R = JackpotInfo;
using F = rec::FieldsOf<R>;
constexpr rec::Field<R> kFields[] = {
    F::field<&R::jt, rec::I8>("jt"),
    F::field<&R::mt, rec::I8>("mt"),
    F::field<&R::a, rec::Packed>("a"),
};

} // namespace

void R::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }
void R::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }
std::uint64_t R::size(std::uint32_t protocolVersion) const { return rec::sizeFields<R>(kFields, *this, protocolVersion); }

vex::base::CStringUtf8 R::toString(std::uint32_t protocolVersion) const
{
    // No class name: the texts that hold it print it after their own label.
    vex::base::CStringUtf8 out("( ");
    rec::appendFieldsText<R>(kFields, *this, out, protocolVersion);
    out.append(")");
    return out;
}

} // namespace Poker
