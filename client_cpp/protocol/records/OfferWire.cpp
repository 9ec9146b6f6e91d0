#include "protocol/records/OfferWire.h"

#include "protocol/cards/CardText.h"

namespace Poker::offer {

void appendOutsAndSeats(vex::base::CStringUtf8& out, const std::vector<std::int32_t>& outs,
                        const std::vector<COfferSeat>& seats)
{
    out.append("outs=").append(cardsToSemicolonText(outs)).append(", seats=[");
    for (const auto& seat : seats) {
        out.append("( idx=").appendUInt64(seat.idx).append(", win=");
        rec::appendDouble(out, seat.win);
        out.append(", outs=").appendUInt64(seat.outs).append(") ");
    }
    out.append("]");
}

} // namespace Poker::offer
