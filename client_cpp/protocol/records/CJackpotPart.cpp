#include "protocol/records/CJackpotPart.h"

#include "protocol/serialization/RecordFields.h"

namespace Poker {

namespace {

using D = CJackpotPart::Distribution;
using FD = rec::FieldsOf<D>;
constexpr rec::Field<D> kDistributionFields[] = {
    FD::field<&D::text, rec::Text>("text"),
    FD::field<&D::part, rec::F64>("part"),
};

using W = CJackpotPart::WinningCombination;
using FW = rec::FieldsOf<W>;
constexpr rec::Field<W> kCombinationFields[] = {
    FW::field<&W::name, rec::Text>("name"),
    FW::field<&W::mnemocode, rec::Text>("mnemocode"),
    FW::field<&W::part, rec::F64>("part"),
};

using R = CJackpotPart;
using F = rec::FieldsOf<R>;
constexpr rec::Field<R> kFields[] = {
    F::field<&R::gameType, rec::I8>("gameType"),
    F::field<&R::bbFrom, rec::Packed>("bbFrom"),
    F::field<&R::bbTo, rec::Packed>("bbTo"),
    F::field<&R::distributions, rec::List<rec::Nested, rec::CountVarU32>>("distributions"),
    F::field<&R::winWinningCombination, rec::List<rec::Nested, rec::CountVarU32>>("winWinningCombination"),
    F::field<&R::minBadBeatCombination, rec::Nested>("minBadBeatCombination"),
    F::field<&R::jackpotConditions, rec::List<rec::Text, rec::CountVarU32>>("jackpotConditions"),
};

template <class T, std::size_t N>
vex::base::CStringUtf8 textOf(const char* name, const rec::Field<T> (&fields)[N], const T& r, std::uint32_t pv)
{
    vex::base::CStringUtf8 out(name);
    out.append("( ");
    rec::appendFieldsText<T>(fields, r, out, pv);
    out.append(")");
    return out;
}

} // namespace

void D::write(COutStream& out) const { rec::writeFields<D>(kDistributionFields, *this, out); }
void D::read(CInStream& in) { rec::readFields<D>(kDistributionFields, *this, in); }
std::uint64_t D::size(std::uint32_t pv) const { return rec::sizeFields<D>(kDistributionFields, *this, pv); }
vex::base::CStringUtf8 D::toString(std::uint32_t pv) const { return textOf("Distribution", kDistributionFields, *this, pv); }

void W::write(COutStream& out) const { rec::writeFields<W>(kCombinationFields, *this, out); }
void W::read(CInStream& in) { rec::readFields<W>(kCombinationFields, *this, in); }
std::uint64_t W::size(std::uint32_t pv) const { return rec::sizeFields<W>(kCombinationFields, *this, pv); }
vex::base::CStringUtf8 W::toString(std::uint32_t pv) const
{
    return textOf("WinningCombination", kCombinationFields, *this, pv);
}

void R::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }
void R::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }
std::uint64_t R::size(std::uint32_t pv) const { return rec::sizeFields<R>(kFields, *this, pv); }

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
