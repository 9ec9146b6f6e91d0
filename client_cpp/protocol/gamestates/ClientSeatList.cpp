#include "protocol/gamestates/ClientSeatList.h"

#include "protocol/serialization/CInStream.h"

#include <algorithm>
#include <memory>

namespace Poker {

namespace {

// The nodes every list shares: a seat that holds nothing, and the same seat received as
// unchanged (its player id is the mark). Their count stays 0, so filling, copying and
// dropping them counts nothing; own() copies them before any change, so they are never
// written.
template <class Node>
Node* makeSharedNode(std::uint64_t playerId)
{
    auto* n = new Node; // lives as long as the program: lists may outlive any static
    n->refs.store(0, std::memory_order_relaxed);
    n->seat.m_playerId = playerId;
    return n;
}

// The recycled nodes of one thread, in a fixed array (a node is taken or given back a few
// hundred times per hand: no vector bookkeeping). A node dropped after the thread's pool is
// gone (static states destroyed at exit) is deleted at once.
template <class Node>
struct NodePool {
    static constexpr std::size_t kMaxKept = 64;
    Node* kept[kMaxKept] = {};
    std::size_t count = 0;

    constexpr NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool()
    {
        for (std::size_t i = 0; i < count; ++i)
            delete kept[i];
        count = 0;
        gone = true;
    }
    static thread_local bool gone;
};
template <class Node>
thread_local bool NodePool<Node>::gone = false;

template <class Node>
NodePool<Node>& pool() noexcept
{
    thread_local NodePool<Node> p;
    return p;
}

} // namespace

ClientSeatList::Node* ClientSeatList::emptyNode()
{
    static Node* const node = makeSharedNode<Node>(0);
    return node;
}

ClientSeatList::Node* ClientSeatList::unchangedNode()
{
    static Node* const node = makeSharedNode<Node>(CClientSeat::kUnchangedPlayerId);
    return node;
}

void ClientSeatList::Slots::resize(std::size_t count, const Slot& fill)
{
    if (count > kInline || m_size > kInline) {
        resizeOnHeap(count, fill);
        return;
    }
    Slot* const held = m_inline.items.data();
    // Dropped slots are emptied, as every inline slot past the size must be.
    for (std::size_t i = count; i < m_size; ++i)
        held[i] = Slot();
    // The inline slots past the size hold nothing to release, and the usual fill (the
    // shared empty seat of a new state) has nothing to count: plain stores then.
    if (fill.shared()) {
        for (std::size_t i = m_size; i < count; ++i)
            held[i].adoptUncounted(fill.node());
    } else {
        for (std::size_t i = m_size; i < count; ++i)
            held[i] = fill;
    }
    m_size = count;
}

void ClientSeatList::Slots::resizeOnHeap(std::size_t count, const Slot& fill)
{
    // The slots move to a new heap block of `count` or back into the list (whose inline
    // slots are all empty while the heap holds the seats).
    std::unique_ptr<Slot[]> block(count > kInline ? new Slot[count] : nullptr);
    Slot* const to = block ? block.get() : m_inline.items.data();
    Slot* const from = begin();
    const std::size_t kept = std::min(count, m_size);
    for (std::size_t i = 0; i < kept; ++i)
        to[i] = std::move(from[i]); // leaves the source slot empty
    for (std::size_t i = kept; i < m_size; ++i)
        from[i] = Slot();
    for (std::size_t i = m_size; i < count; ++i)
        to[i] = fill;
    m_heap = std::move(block); // the old block, if any, holds nothing any more
    m_size = count;
}

void ClientSeatList::Slots::copyHeap(const Slots& other)
{
    m_heap.reset(new Slot[m_size]);
    for (std::size_t i = 0; i < m_size; ++i)
        m_heap[i] = other.m_heap[i];
}

void ClientSeatList::resize(std::size_t count)
{
    // A state about to be read has no seats yet (once per message).
    if (m_slots.empty() && count <= Slots::kInline)
        m_slots.fillEmpty(count, emptyNode());
    else
        m_slots.resize(count, Slot(emptyNode()));
}

namespace {

// Out of the way of recycle's usual path, which then needs no stack frame.
template <class Node>
[[gnu::noinline]] void deleteNode(Node* node) noexcept
{
    delete node;
}

// A node the thread kept, counted once; null when it has none.
template <class Node>
Node* keptNode() noexcept
{
    if (NodePool<Node>::gone)
        return nullptr;
    auto& kept = pool<Node>();
    if (kept.count == 0)
        return nullptr;
    Node* node = kept.kept[--kept.count];
    node->refs.store(1, std::memory_order_relaxed);
    return node;
}

} // namespace

ClientSeatList::Node* ClientSeatList::takeNode(const CClientSeat& from)
{
    std::unique_ptr<Node> node(keptNode<Node>());
    if (!node)
        node = std::make_unique<Node>();
    // Assignment keeps the buffers of the seat the node held (cards, long texts), where a
    // new seat would allocate them again.
    node->seat = from;
    return node.release();
}

ClientSeatList::Node* ClientSeatList::takeNodeForRead(std::uint32_t protocolVersion)
{
    Node* node = keptNode<Node>();
    if (node == nullptr)
        return new Node;
    node->seat.prepareCompleteRead(protocolVersion);
    return node;
}

void ClientSeatList::recycle(Node* node) noexcept
{
    if (!NodePool<Node>::gone) {
        auto& kept = pool<Node>();
        if (kept.count < NodePool<Node>::kMaxKept) {
            kept.kept[kept.count++] = node;
            return;
        }
    }
    deleteNode(node);
}

CClientSeat& ClientSeatList::copyForWrite(Slot& slot)
{
    // Shared with another list, or one of the uncounted shared instances.
    slot = Slot(takeNode(*slot));
    return *slot;
}

const ClientSeatList::SharedNodes& ClientSeatList::sharedNodes()
{
    static const SharedNodes nodes{emptyNode(), unchangedNode()};
    return nodes;
}

namespace {

// The status byte of the next seat, taken in place when the stream has it at hand.
std::uint8_t takeStatus(CInStream& in)
{
    if (in.available() == 0)
        return CClientSeat::readStatus(in); // a wrapped or short stream
    const std::uint8_t status = *in.cursor();
    in.advance(1);
    return status;
}

} // namespace

inline void ClientSeatList::readOntoShared(Slot& slot, std::uint8_t status, CInStream& in, const SharedNodes& shared)
{
    if (status == CClientSeat::kComplete)
        readCompleteOntoShared(slot, in);
    else // onto an empty seat or one received as unchanged: only the shared instance changes
        slot.adoptUncounted(status == CClientSeat::kEmpty ? shared.empty : shared.unchanged);
}

void ClientSeatList::readSeat(std::size_t index, CInStream& in)
{
    Slot& slot = m_slots[index];
    const std::uint8_t status = takeStatus(in);
    if (slot.shared())
        readOntoShared(slot, status, in, sharedNodes());
    else
        own(slot).readAfterStatus(status, in);
}

void ClientSeatList::readSeats(std::size_t count, CInStream& in)
{
    // A new state (once per message) has every seat still on the shared empty one.
    const bool fresh = m_slots.empty();
    // Found once, not behind a guarded static per seat.
    const SharedNodes& shared = sharedNodes();
    if (fresh && count <= Slots::kInline)
        m_slots.fillEmpty(count, shared.empty);
    else
        resize(count);
    Slot* const held = m_slots.begin();
    if (!fresh) {
        for (std::size_t i = 0; i < count && !in.isFailed(); ++i)
            readSeat(i, in);
        return;
    }
    if (in.isFailed())
        return;
    // Only a read that goes through the stream's own functions can fail it: a status byte
    // taken in place cannot, so the failure is looked at after those reads alone.
    for (std::size_t i = 0; i < count; ++i) {
        const bool inPlace = in.available() != 0;
        const std::uint8_t status = takeStatus(in);
        readOntoShared(held[i], status, in, shared);
        if ((!inPlace || status == CClientSeat::kComplete) && in.isFailed())
            return;
    }
}

void ClientSeatList::readCompleteOntoShared(Slot& slot, CInStream& in)
{
    // Both shared seats hold a new seat's values (the unchanged one marked by a player id,
    // which a complete seat reads anyway): a node made ready for the read stands in.
    slot.adoptUncounted(takeNodeForRead(static_cast<std::uint32_t>(in.protocolVersion())));
    CClientSeat& seat = *slot;
    try {
        seat.readComplete(in);
    } catch (...) {
        // A read cut short by an error leaves a new seat, never a part of the seat the node
        // held before.
        seat.restoreDefaults();
        throw;
    }
}

void ClientSeatList::shareSeatsWithPlayerId(std::uint64_t playerId, const ClientSeatList& from)
{
    // Both slot arrays are found once, not once per seat.
    Slot* const mine = m_slots.begin();
    const Slot* const theirs = from.m_slots.begin();
    const std::size_t common = std::min(m_slots.size(), from.m_slots.size());
    for (std::size_t i = 0; i < common; ++i)
        if ((*mine[i]).m_playerId == playerId)
            mine[i].shareFrom(theirs[i]);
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
