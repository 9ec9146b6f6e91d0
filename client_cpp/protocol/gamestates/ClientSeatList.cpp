#include "protocol/gamestates/ClientSeatList.h"

namespace Poker {

namespace {

// The instances every list shares: a seat that holds nothing, and the same seat received
// as unchanged (its player id is the mark). Lists hold them without a control block (an
// aliasing pointer, use_count() 0), so filling, copying and dropping them counts nothing;
// own() copies them before any change, so they are never written.
CClientSeat* emptySeat()
{
    static CClientSeat seat;
    return &seat;
}

CClientSeat* unchangedEmptySeat()
{
    static CClientSeat seat = [] {
        CClientSeat s;
        s.m_playerId = CClientSeat::kUnchangedPlayerId;
        return s;
    }();
    return &seat;
}

std::shared_ptr<CClientSeat> uncounted(CClientSeat* seat)
{
    return std::shared_ptr<CClientSeat>(std::shared_ptr<CClientSeat>(), seat);
}

} // namespace

ClientSeatList::ClientSeatList(std::size_t count) : m_slots(count, uncounted(emptySeat())) {}

void ClientSeatList::resize(std::size_t count)
{
    m_slots.resize(count, uncounted(emptySeat()));
}

CClientSeat& ClientSeatList::copyForWrite(Slot& slot)
{
    // Shared with another list, or one of the uncounted shared instances.
    slot = slot.get() == emptySeat() ? std::make_shared<CClientSeat>() : std::make_shared<CClientSeat>(*slot);
    return *slot;
}

void ClientSeatList::readSeat(std::size_t index, CInStream& in)
{
    Slot& slot = m_slots[index];
    const std::uint8_t status = CClientSeat::readStatus(in);
    const bool wasEmpty = slot.get() == emptySeat() || slot.get() == unchangedEmptySeat();
    if (wasEmpty && status != CClientSeat::kComplete) {
        slot = uncounted(status == CClientSeat::kEmpty ? emptySeat() : unchangedEmptySeat());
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
