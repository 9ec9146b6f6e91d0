#include "protocol/records/CallBreakGameResults.h"

#include "protocol/records/SignedVarCodec.h"

namespace Poker {

namespace {

using S = CallBreakGameResults::SeatResult;
using FS = rec::FieldsOf<S>;

constexpr rec::Field<S> kSeatFields[] = {
    FS::field<&S::pointsX10, rec::Raw>("pointsX10"),
    FS::field<&S::numDeclaredTricks, rec::Raw>("numDeclaredTricks"),
    FS::field<&S::numTakenTricks, rec::Raw>("numTakenTricks"),
    FS::field<&S::winAmount, rec::Packed>("winAmount"),
    FS::field<&S::rank, rec::VarS32, rec::zero>("rank", rec::from(281)),
};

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
constexpr rec::Field<R> kFields[] = {
    F::field<&R::results, Hands>("results"),
    F::field<&R::aa, rec::Bool8>("aa"),
};

} // namespace

void S::write(COutStream& out) const { rec::writeFields<S>(kSeatFields, *this, out); }

void S::read(CInStream& in) { rec::readFields<S>(kSeatFields, *this, in); }

std::uint64_t S::size(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<S>(kSeatFields, *this, protocolVersion);
}

std::vector<std::uint32_t> S::versionEdges() { return rec::gateEdges<S>(kSeatFields); }

vex::base::CStringUtf8 S::toString(std::uint32_t) const
{
    // Every field whatever the version, blank-separated.
    vex::base::CStringUtf8 out("CallBreakSeatResult(");
    for (const auto& f : kSeatFields) {
        out.append(' ').append(f.label).append('=');
        f.text(*this, out, 0xFFFFFFFFu);
    }
    out.append(")");
    return out;
}

void CallBreakGameResults::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }

void CallBreakGameResults::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }

std::uint64_t CallBreakGameResults::size(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<R>(kFields, *this, protocolVersion);
}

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
