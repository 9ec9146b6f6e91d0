#include "protocol/records/CPlayerActionDelayInfo.h"

#include "protocol/records/RowCodec.h"
#include "protocol/serialization/RecordSchema.h"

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

using EntryCodec = rec::RowCodec<E, kEntryFields>;

using F = rec::FieldsOf<R>;

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::delays, rec::List<EntryCodec, rec::CountU8>>("delays"),
    };
};
template struct RecordCodec<R>;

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
