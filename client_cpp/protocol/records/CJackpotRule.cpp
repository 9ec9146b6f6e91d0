#include "protocol/records/CJackpotRule.h"

#include "protocol/records/SideRecordCodecs.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CJackpotRule;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

// Each element's text followed by a comma, the last one included.
template <auto List>
void appendEach(const R& r, CStringUtf8& out, std::uint32_t pv)
{
    for (const auto& e : r.*List)
        out.append(e.toString(pv)).append(',');
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CJackpotRule";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::jackpot, rec::Nested>("jackpot"),
        F::field<&R::jackpotParts, rec::List<rec::Nested, rec::CountVarU32>>("jackpotParts"),
        F::field<&R::jackpotWinners, rec::ResizedList<rec::Nested, rec::CountVarU32>>("jackpotWinners"),
    };
    static constexpr const char* kTextOpen = "CJackpotRule";
    static constexpr rec::Show<R> kText[] = {
        T::piece("( jackpot=", &rec::appendNested<R, &R::jackpot>),
        T::piece(", jackpotParts=[", &appendEach<&R::jackpotParts>),
        T::label("]"),
        T::piece(", jackpotWinners=[", &appendEach<&R::jackpotWinners>),
    };
    static constexpr const char* kTextClose = "])";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
