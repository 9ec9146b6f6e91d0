#include "protocol/records/CInsuranceOffer.h"

#include "protocol/records/OfferWire.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Poker {

namespace {

using R = CInsuranceOffer;
using F = rec::FieldsOf<R>;

constexpr std::uint32_t kTypedFrom = 354; // from here a type byte leads and picks the form
constexpr std::uint32_t kOutsAndOdds = 1;
constexpr std::uint32_t kCashOut = 2;

constexpr rec::Field<R> kTypeField[] = {
    F::field<&R::type, rec::U8, rec::zero>("type", rec::from(kTypedFrom)),
};

// The cash-out form: seat, pot and time-out only.
constexpr rec::Field<R> kCashOutForm[] = {
    F::field<&R::favSeatIdx, rec::U8>("favSeatIdx"),
    F::field<&R::pot, rec::Packed>("pot"),
    F::field<&R::timeout, rec::VarU32>("timeout"),
};

// The outs-and-odds form, also the only form of the untyped versions.
constexpr rec::Field<R> kFullForm[] = {
    F::field<&R::favSeatIdx, rec::U8>("favSeatIdx"),
    F::field<&R::potIdx, rec::U8>("potIdx"),
    F::field<&R::pot, rec::Packed>("pot"),
    F::field<&R::timeout, rec::VarU32>("timeout"),
    F::field<&R::turn, rec::Packed>("turn"),
    F::field<&R::bet, rec::Packed>("bet"),
    F::field<&R::maxPotPart, rec::F64>("maxPotPart"),
    F::field<&R::outs, offer::Cards>("outs"),
    F::field<&R::seats, offer::Seats>("seats"),
};

// The fields that follow the type byte; an unknown type carries nothing more.
std::span<const rec::Field<R>> formOf(const R& r, std::uint32_t protocolVersion)
{
    if (protocolVersion < kTypedFrom || r.type == kOutsAndOdds)
        return kFullForm;
    if (r.type == kCashOut)
        return kCashOutForm;
    return {};
}

bool hasOdds(double odds) { return odds > 0.0 && std::isfinite(odds); }

} // namespace

Funds roundInsuranceAmount(double value, bool roundUp)
{
    if (!std::isfinite(value))
        return 0;
    const double whole = std::trunc(value);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (whole >= kLimit)
        return std::numeric_limits<Funds>::max();
    if (whole < -kLimit)
        return std::numeric_limits<Funds>::min();
    Funds amount = static_cast<Funds>(whole);
    if (roundUp && value - whole > 0.1 && amount < std::numeric_limits<Funds>::max())
        ++amount;
    return amount;
}

void CInsuranceOffer::write(COutStream& out) const
{
    const auto pv = static_cast<std::uint32_t>(out.protocolVersion());
    const auto form = formOf(*this, pv);
    rec::checkFields<R>(form, *this, pv); // refuse an oversized list before the type byte goes out
    rec::writeFields<R>(kTypeField, *this, out);
    rec::writeFields<R>(form, *this, out);
}

void CInsuranceOffer::read(CInStream& in)
{
    rec::readFields<R>(kTypeField, *this, in);
    rec::readFields<R>(formOf(*this, static_cast<std::uint32_t>(in.protocolVersion())), *this, in);
}

std::uint64_t CInsuranceOffer::size(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<R>(kTypeField, *this, protocolVersion) +
           rec::sizeFields<R>(formOf(*this, protocolVersion), *this, protocolVersion);
}

std::vector<std::uint32_t> CInsuranceOffer::versionEdges() { return {kTypedFrom}; }

vex::base::CStringUtf8 CInsuranceOffer::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 out(256);
    out.append("InsuranceOffer( type=").append(type);
    out.append(", favSeatIdx=").append(favSeatIdx);
    out.append(", potIdx=").append(potIdx);
    out.append(", pot=").append(pot);
    out.append(", timeout=").append(timeout);
    out.append(", turn=").append(turn);
    out.append(", bet=").append(bet);
    out.append(", maxPotPart=");
    rec::appendDouble(out, maxPotPart);
    out.append(", ");
    offer::appendOutsAndSeats(out, outs, seats);
    return out;
}

Funds CInsuranceOffer::maxInsuranceAmount(double odds) const
{
    if (!hasOdds(odds))
        return 0;
    const double insurablePart = static_cast<double>(pot) * maxPotPart - static_cast<double>(turn);
    return roundInsuranceAmount(std::min(insurablePart, static_cast<double>(pot) / odds), true);
}

Funds CInsuranceOffer::minInsuranceAmount(bool allOutsSelected, double odds, double restOdds) const
{
    if (!hasOdds(odds))
        return 0;
    if (allOutsSelected)
        return roundInsuranceAmount(static_cast<double>(turn) / odds, true);
    // No odds for the outs left out (the server sends -1): nothing to cover them with.
    if (!hasOdds(restOdds))
        return 0;
    return roundInsuranceAmount((restOdds + 1.0) * static_cast<double>(turn) / odds / restOdds, true);
}

Funds CInsuranceOffer::secureAmount(double odds) const
{
    if (!hasOdds(odds))
        return 0;
    return roundInsuranceAmount(static_cast<double>(bet) / odds, true);
}

Funds CInsuranceOffer::subAmount(bool allOutsSelected, Funds amount, double restOdds) const
{
    if (allOutsSelected || !hasOdds(restOdds))
        return 0;
    return roundInsuranceAmount((static_cast<double>(turn) + static_cast<double>(amount)) / restOdds, true);
}

} // namespace Poker
