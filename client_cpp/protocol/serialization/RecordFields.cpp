#include "protocol/serialization/RecordFields.h"

#include "base/Exceptions.h"
#include "protocol/serialization/CSerializer.h"

#include <cmath>

namespace Poker::rec {

void throwListTooLongOnWrite(std::uint64_t count, std::uint64_t limit)
{
    Poker::detail::throwListTooLongOnWrite(Poker::detail::countText(count), limit);
}

void throwListTooLongOnRead(std::uint64_t count, std::uint64_t limit)
{
    Poker::detail::throwListTooLongOnRead(Poker::detail::countText(count), limit);
}

void PartTimes100::write(COutStream& out, double v)
{
    // A relative slack far above the product's rounding error and far below a hundredth.
    const double product = v * 100.0;
    const double hundredths = std::trunc(product + std::fabs(product) * 1e-12);
    // Out-of-range shares travel as 0 rather than as whatever a wild cast would make of them.
    const std::uint32_t wire =
        (hundredths >= 0.0 && hundredths <= 4294967295.0) ? static_cast<std::uint32_t>(hundredths) : 0u;
    codec::Fixed<std::uint32_t>::write(out, wire);
}

void PartTimes100::read(CInStream& in, double& v) noexcept
{
    std::uint32_t wire = 0;
    codec::Fixed<std::uint32_t>::read(in, wire);
    v = wire / 100.0;
}

} // namespace Poker::rec
