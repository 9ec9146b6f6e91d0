#include "protocol/gamestates/ClientSeatList.h"

namespace Poker {

namespace {

// The instances every list shares: a seat that holds nothing, and the same seat received
// as unchanged (its player id is the mark).
const std::shared_ptr<CClientSeat>& emptySeat()
{
    static const auto seat = std::make_shared<CClientSeat>();
    return seat;
}

const std::shared_ptr<CClientSeat>& unchangedEmptySeat()
{
    static const auto seat = [] {
        auto s = std::make_shared<CClientSeat>();
        s->m_playerId = CClientSeat::kUnchangedPlayerId;
        return s;
    }();
    return seat;
}

} // namespace

ClientSeatList::ClientSeatList(std::size_t count) : m_slots(count, emptySeat()) {}

void ClientSeatList::resize(std::size_t count)
{
    m_slots.resize(count, emptySeat());
}

CClientSeat& ClientSeatList::own(Slot& slot)
{
    // The shared instances always have another owner, so they are never changed in place.
    if (slot.use_count() > 1)
        slot = slot == emptySeat() ? std::make_shared<CClientSeat>() : std::make_shared<CClientSeat>(*slot);
    return *slot;
}

void ClientSeatList::shareSeat(std::size_t index, const ClientSeatList& from, std::size_t fromIndex)
{
    m_slots[index] = from.m_slots[fromIndex];
}

void ClientSeatList::readSeat(std::size_t index, CInStream& in)
{
    Slot& slot = m_slots[index];
    const std::uint8_t status = CClientSeat::readStatus(in);
    const bool wasEmpty = slot == emptySeat() || slot == unchangedEmptySeat();
    if (wasEmpty && status != CClientSeat::kComplete) {
        slot = status == CClientSeat::kEmpty ? emptySeat() : unchangedEmptySeat();
        return;
    }
    own(slot).readAfterStatus(status, in);
}

bool operator==(const ClientSeatList& a, const ClientSeatList& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(*a.m_slots[i] == *b.m_slots[i])) // a shared seat too: a NaN chance is never equal
            return false;
    return true;
}

} // namespace Poker
