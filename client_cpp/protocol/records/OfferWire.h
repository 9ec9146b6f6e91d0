#pragma once

// Wire pieces shared by the insurance and run-it-twice offers (for their .cpp files only).

#include "protocol/records/COfferSeat.h"
#include "protocol/serialization/FieldCodecs.h"

#include <vector>

namespace Poker::offer {

// A seat: index u8, win chance f64 (the float widened), outs count u8.
struct SeatCodec {
    static void write(COutStream& out, const COfferSeat& s)
    {
        rec::U8::write(out, s.idx);
        rec::F64::write(out, s.win);
        rec::U8::write(out, s.outs);
    }
    static void read(CInStream& in, COfferSeat& s)
    {
        rec::U8::read(in, s.idx);
        rec::F64::read(in, s.win);
        rec::U8::read(in, s.outs);
    }
    static std::uint64_t size(const COfferSeat&, std::uint32_t) noexcept { return 10; }
};

// Lists behind a one-byte count: longer lists are refused before anything is written.
using Cards = rec::List<rec::I8, rec::CountU8>;
using Seats = rec::List<SeatCodec, rec::CountU8>;

// "outs=<cards>, seats=[( idx=.., win=.., outs=..) ...]"
void appendOutsAndSeats(vex::base::CStringUtf8& out, const std::vector<std::int32_t>& outs,
                        const std::vector<COfferSeat>& seats);

} // namespace Poker::offer
