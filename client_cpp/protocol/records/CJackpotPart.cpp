#include "protocol/records/CJackpotPart.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

namespace {

using D = CJackpotPart::Distribution;
using FD = rec::FieldsOf<D>;
using W = CJackpotPart::WinningCombination;
using FW = rec::FieldsOf<W>;
using R = CJackpotPart;
using F = rec::FieldsOf<R>;

} // namespace

template <>
struct RecordSchema<D> {
    static constexpr rec::Field<D> kFields[] = {
        FD::field<&D::text, rec::Text>("text"),
        FD::field<&D::part, rec::F64>("part"),
    };
    static constexpr const char* kTextOpen = "Distribution( ";
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<D>;

template <>
struct RecordSchema<W> {
    static constexpr rec::Field<W> kFields[] = {
        FW::field<&W::name, rec::Text>("name"),
        FW::field<&W::mnemocode, rec::Text>("mnemocode"),
        FW::field<&W::part, rec::F64>("part"),
    };
    static constexpr const char* kTextOpen = "WinningCombination( ";
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<W>;

template <>
struct RecordSchema<R> {
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::gameType, rec::I8>("gameType"),
        F::field<&R::bbFrom, rec::Packed>("bbFrom"),
        F::field<&R::bbTo, rec::Packed>("bbTo"),
        F::field<&R::distributions, rec::List<rec::Nested, rec::CountVarU32>>("distributions"),
        F::field<&R::winWinningCombination, rec::List<rec::Nested, rec::CountVarU32>>("winWinningCombination"),
        F::field<&R::minBadBeatCombination, rec::Nested>("minBadBeatCombination"),
        F::field<&R::jackpotConditions, rec::List<rec::Text, rec::CountVarU32>>("jackpotConditions"),
    };
};
template struct RecordCodec<R>;

// The lists in brackets, every element followed by a comma.
vex::base::CStringUtf8 R::toString(std::uint32_t pv) const
{
    vex::base::CStringUtf8 out(256);
    out.append("CJackpotPart( gameType=").append(gameType);
    out.append(", bbFrom=").append(bbFrom).append(", bbTo=").append(bbTo);
    out.append(", distributions=[");
    for (const auto& d : distributions)
        out.append(d.toString(pv)).append(',');
    out.append("], winWinningCombination=[");
    for (const auto& c : winWinningCombination)
        out.append(c.toString(pv)).append(',');
    out.append("], minBadBeatCombination=").append(minBadBeatCombination.toString(pv));
    out.append(", jackpotConditions=[");
    for (std::size_t i = 0; i < jackpotConditions.size(); ++i)
        out.append(i == 0 ? "" : ",").append(jackpotConditions[i]);
    out.append("])");
    return out;
}

} // namespace Poker
