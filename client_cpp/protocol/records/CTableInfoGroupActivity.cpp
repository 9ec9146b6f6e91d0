#include "protocol/records/CTableInfoGroupActivity.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using G = CTableInfoGroupActivity;
using F = rec::FieldsOf<G>;
using T = rec::TextOf<G>;

namespace {

// The count, then one "[index] (id)" line per activity.
void appendActivities(const G& g, vex::base::CStringUtf8& out, std::uint32_t)
{
    out.appendUInt64(g.gactivities.size());
    if (g.gactivities.empty())
        return;
    out.append("\n");
    std::uint64_t index = 0;
    for (std::uint64_t id : g.gactivities)
        out.append("[").appendUInt64(index++).append("] (").appendUInt64(id).append(")\n");
}

} // namespace

template <>
struct RecordSchema<G> {
    static constexpr rec::Field<G> kFields[] = {
        F::field<&G::gaFlags, rec::Raw>("gaFlags"),
        F::field<&G::gactivities, rec::SetOf<rec::Id, rec::CountU32>>("gactivities"),
    };
    static constexpr const char* kTextOpen = "";
    static constexpr rec::Show<G> kText[] = {
        T::show<&G::gaFlags>(", gaFlags="),
        T::piece<&G::gactivities>(", gactivities=", &appendActivities),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<G>;

} // namespace Poker
