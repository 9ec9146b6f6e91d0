#include "protocol/records/CPlayerActionDelayInfo.h"

#include "protocol/serialization/RecordFields.h"

namespace Poker {

namespace {

using R = CPlayerActionDelayInfo;
using E = CPlayerActionDelayInfo::ActionDelayEntry;
using FE = rec::FieldsOf<E>;

constexpr rec::Field<E> kEntryFields[] = {
    FE::field<&E::round, rec::Raw>("round"),
    FE::field<&E::action, rec::Raw>("action"),
    FE::field<&E::delayInMs, rec::Raw>("delayInMs"),
};

struct EntryCodec {
    static void write(COutStream& out, const E& e) { rec::writeFields<E>(kEntryFields, e, out); }
    static void read(CInStream& in, E& e) { rec::readFields<E>(kEntryFields, e, in); }
    static std::uint64_t size(const E&, std::uint32_t) noexcept { return 12; }
};

using F = rec::FieldsOf<R>;
constexpr rec::Field<R> kFields[] = {
    F::field<&R::delays, rec::List<EntryCodec, rec::CountU8>>("delays"),
};

} // namespace

void CPlayerActionDelayInfo::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }

void CPlayerActionDelayInfo::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }

std::uint64_t CPlayerActionDelayInfo::size(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<R>(kFields, *this, protocolVersion);
}

vex::base::CStringUtf8 CPlayerActionDelayInfo::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out("CPlayerActionDelayInfo( ");
    bool first = true;
    for (const auto& entry : delays) {
        out.append(first ? " [" : ", [");
        first = false;
        rec::appendFieldsText<E>(kEntryFields, entry, out, protocolVersion);
        out.append("]");
    }
    out.append(" )");
    return out;
}

} // namespace Poker
