#include "protocol/records/CallBreakGameResults.h"

#include "protocol/records/SignedVarCodec.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

namespace {

using S = CallBreakGameResults::SeatResult;
using FS = rec::FieldsOf<S>;
using TS = rec::TextOf<S>;

// One hand: seat (the low byte) and result, in seat order; a seat read twice keeps the later result.
using Hand = rec::PairMap<rec::U8, rec::Nested, rec::CountU8>;

// The hands; read appends to those held.
struct Hands : rec::Counted<rec::CountU8> {
    using V = std::vector<CallBreakGameResults::HandResults>;
    static void check(const V& v)
    {
        Counted::check(v);
        for (const auto& hand : v)
            Hand::check(hand);
    }
    static void write(COutStream& out, const V& v)
    {
        Hands::writeCount(out, v);
        for (const auto& hand : v)
            Hand::write(out, hand);
    }
    static void read(CInStream& in, V& v)
    {
        const std::uint32_t n = Hands::readCount(in);
        for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i)
            Hand::read(in, v.emplace_back());
    }
    static std::uint64_t size(const V& v, std::uint32_t pv)
    {
        std::uint64_t total = Hands::countSize(v);
        for (const auto& hand : v)
            total += Hand::size(hand, pv);
        return total;
    }
};

using R = CallBreakGameResults;
using F = rec::FieldsOf<R>;

} // namespace

template <>
struct RecordSchema<S> {
    static constexpr rec::Field<S> kFields[] = {
        FS::field<&S::pointsX10, rec::Raw>("pointsX10"),
        FS::field<&S::numDeclaredTricks, rec::Raw>("numDeclaredTricks"),
        FS::field<&S::numTakenTricks, rec::Raw>("numTakenTricks"),
        FS::field<&S::winAmount, rec::Packed>("winAmount"),
        FS::field<&S::rank, rec::VarS32, rec::zero>("rank", rec::from(281)),
    };
    // Every field whatever the version, blank-separated.
    static constexpr const char* kTextOpen = "CallBreakSeatResult( ";
    static constexpr rec::Show<S> kText[] = {
        TS::showAlways<&S::pointsX10>("pointsX10="),
        TS::showAlways<&S::numDeclaredTricks>(" numDeclaredTricks="),
        TS::showAlways<&S::numTakenTricks>(" numTakenTricks="),
        TS::showAlways<&S::winAmount>(" winAmount="),
        TS::showAlways<&S::rank>(" rank="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<S>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CallBreakGameResults";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::results, Hands>("results"),
        F::field<&R::aa, rec::Bool8>("aa"),
    };
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

std::vector<std::uint32_t> CallBreakGameResults::versionEdges() { return S::versionEdges(); }

vex::base::CStringUtf8 CallBreakGameResults::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out("CallBreakGameResults( ");
    for (const auto& hand : results) {
        out.append(" [");
        for (const auto& [seat, result] : hand)
            out.append("(seatIdx=").append(seat).append(" res=").append(result.toString(protocolVersion)).append(")");
        out.append("]");
    }
    out.append(" aa=").append(aa ? '1' : '0').append(" )");
    return out;
}

} // namespace Poker
