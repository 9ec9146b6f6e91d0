#pragma once

#include "protocol/gamestates/CClientSeat.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace Poker {

// The seats of a game state. A hand is replayed on copies of the state, one per message, and
// most events touch one seat or none, so copies share their seats: a seat is copied only when
// a state changes it through a non-const access (operator[], a non-const iterator). Empty
// seats share one instance until they are filled.
//
// As with any shared container, a reference taken through a non-const access is the state's
// own seat only until the state is copied; take it again after a copy.
class ClientSeatList {
    // A seat and the number of lists holding it. The shared instances (empty seats) have a
    // count of 0 and are never counted or released.
    struct Node {
        std::atomic<std::uint32_t> refs{1};
        CClientSeat seat;
    };
    class Slots;
    // One list's hold on a node: copying it counts, dropping the last hold recycles the node.
    class Slot {
    public:
        Slot() noexcept = default;
        explicit Slot(Node* node) noexcept : m_node(node) {}
        Slot(const Slot& other) noexcept : m_node(other.m_node) { retain(); }
        Slot(Slot&& other) noexcept : m_node(std::exchange(other.m_node, nullptr)) {}
        Slot& operator=(const Slot& other) noexcept
        {
            if (m_node != other.m_node) {
                Slot copy(other);
                std::swap(m_node, copy.m_node);
            }
            return *this;
        }
        Slot& operator=(Slot&& other) noexcept
        {
            std::swap(m_node, other.m_node);
            return *this;
        }
        ~Slot() { release(); }
        friend void swap(Slot& a, Slot& b) noexcept { std::swap(a.m_node, b.m_node); }

        CClientSeat& operator*() const noexcept { return m_node->seat; }
        Node* node() const noexcept { return m_node; }
        // Held by this list alone (a shared instance never is).
        bool unique() const noexcept { return m_node->refs.load(std::memory_order_acquire) == 1; }
        // Holds one of the uncounted shared instances.
        bool shared() const noexcept { return m_node->refs.load(std::memory_order_relaxed) == 0; }
        // Holds `node` in place of nothing or of a shared instance (neither has a count to
        // release), counting nothing: `node` is a shared instance, or a node whose single
        // count this slot takes over.
        void adoptUncounted(Node* node) noexcept { m_node = node; }
        // Becomes a holder of `other`'s node (as assignment does), taking the short way
        // when this slot holds a shared instance: there is nothing to release then.
        void shareFrom(const Slot& other) noexcept
        {
            if (m_node->refs.load(std::memory_order_relaxed) != 0) {
                *this = other;
                return;
            }
            m_node = other.m_node;
            other.retainHeld(); // a slot in use always holds a node
        }

    private:
        friend class Slots;
        void retain() const noexcept
        {
            if (m_node != nullptr)
                retainHeld();
        }
        // retain of a slot known to hold a node (a slot in use always does).
        void retainHeld() const noexcept
        {
            if (m_node->refs.load(std::memory_order_relaxed) != 0)
                m_node->refs.fetch_add(1, std::memory_order_relaxed);
        }
        void release() noexcept
        {
            if (m_node != nullptr)
                releaseHeld();
        }
        void releaseHeld() noexcept
        {
            // A count of 1 is this slot's own: no other list holds the node to copy it from,
            // so it goes back without the atomic decrement (the acquire load orders every
            // other holder's last access before its reuse, as the decrement would).
            const std::uint32_t refs = m_node->refs.load(std::memory_order_acquire);
            if (refs == 1 || (refs != 0 && m_node->refs.fetch_sub(1, std::memory_order_acq_rel) == 1))
                recycle(m_node);
        }

        Node* m_node = nullptr;
    };
    // The slots. Up to kInline of them live in the list itself (a table has at most ten
    // seats), so copying a state allocates nothing for its seats; more go to a heap block of
    // exactly that many. Only the slots in use are copied, released or traded: a list is
    // copied, traded and dropped for every message of a hand.
    class Slots {
    public:
        static constexpr std::size_t kInline = 10;
        Slots() noexcept = default;
        Slots(const Slots& other) : m_size(other.m_size)
        {
            if (m_size > kInline) {
                copyHeap(other);
                return;
            }
            // The other list's slots in use hold nodes: no null test per slot.
            Slot* const to = m_inline.items.data();
            const Slot* const from = other.m_inline.items.data();
            for (std::size_t i = 0; i < m_size; ++i) {
                to[i].m_node = from[i].m_node;
                to[i].retainHeld();
            }
        }
        Slots(Slots&& other) noexcept { trade(other); }
        Slots& operator=(const Slots& other)
        {
            if (this != &other) {
                Slots copy(other);
                trade(copy);
            }
            return *this;
        }
        // The lists trade their slots: the seats this list held go with the moved-from one,
        // which releases them when dropped, cleared or resized (a trade counts nothing).
        Slots& operator=(Slots&& other) noexcept
        {
            trade(other);
            return *this;
        }
        ~Slots()
        {
            // The heap block releases its own slots; the inline ones past the size hold nothing.
            const std::size_t size = m_size; // read once: a release may call out
            if (size <= kInline)
                for (std::size_t i = 0; i < size; ++i)
                    m_inline.items[i].releaseHeld();
        }

        std::size_t size() const noexcept { return m_size; }
        bool empty() const noexcept { return m_size == 0; }
        Slot* begin() noexcept { return m_size <= kInline ? m_inline.items.data() : m_heap.get(); }
        const Slot* begin() const noexcept { return m_size <= kInline ? m_inline.items.data() : m_heap.get(); }
        Slot* end() noexcept { return begin() + m_size; }
        const Slot* end() const noexcept { return begin() + m_size; }
        Slot& operator[](std::size_t i) noexcept { return begin()[i]; }
        const Slot& operator[](std::size_t i) const noexcept { return begin()[i]; }
        // New slots hold `fill`.
        void resize(std::size_t count, const Slot& fill);
        // resize of a list without slots to at most kInline of them, each holding the
        // shared instance `node`: plain stores, nothing to release or count.
        void fillEmpty(std::size_t count, Node* node) noexcept
        {
            for (std::size_t i = 0; i < count; ++i)
                m_inline.items[i].adoptUncounted(node);
            m_size = count;
        }

    private:
        // The inline slots, made empty and never destroyed as an array: the slots past the
        // size hold nothing (that is the rule every change keeps), so ~Slots releases the
        // slots in use alone.
        struct InlineRoom {
            InlineRoom() noexcept : items() {}
            ~InlineRoom() {}
            union {
                std::array<Slot, kInline> items;
            };
        };
        // Swaps everything: the slots are plain pointers, traded as a whole room.
        void trade(Slots& other) noexcept
        {
            Node* mine[kInline];
            for (std::size_t i = 0; i < kInline; ++i)
                mine[i] = m_inline.items[i].m_node;
            for (std::size_t i = 0; i < kInline; ++i)
                m_inline.items[i].m_node = other.m_inline.items[i].m_node;
            for (std::size_t i = 0; i < kInline; ++i)
                other.m_inline.items[i].m_node = mine[i];
            std::swap(m_size, other.m_size);
            m_heap.swap(other.m_heap);
        }
        // The rare paths of a list of more than kInline slots, out of the way of the usual ones.
        [[gnu::noinline]] void copyHeap(const Slots& other);
        [[gnu::noinline]] void resizeOnHeap(std::size_t count, const Slot& fill);

        std::size_t m_size = 0;
        InlineRoom m_inline;
        std::unique_ptr<Slot[]> m_heap; // exactly m_size slots while m_size > kInline
    };

public:
    template <bool Const>
    class Iterator {
        using Base = std::conditional_t<Const, const Slot*, Slot*>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CClientSeat;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const CClientSeat&, CClientSeat&>;
        using pointer = std::conditional_t<Const, const CClientSeat*, CClientSeat*>;

        Iterator() = default;
        explicit Iterator(Base it) : m_it(it) {}
        reference operator*() const
        {
            if constexpr (Const)
                return **m_it;
            else
                return ClientSeatList::own(*m_it);
        }
        pointer operator->() const { return &**this; }
        Iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_it;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_it == b.m_it; }

    private:
        Base m_it{};
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;
    using value_type = CClientSeat;

    ClientSeatList() = default;
    // A state about to be read is made with no seats, once per message: that costs one test.
    explicit ClientSeatList(std::size_t count)
    {
        if (count != 0)
            resize(count);
    }

    std::size_t size() const noexcept { return m_slots.size(); }
    bool empty() const noexcept { return m_slots.empty(); }
    // New seats are empty.
    void resize(std::size_t count);
    void clear() { resize(0); }

    const CClientSeat& operator[](std::size_t index) const noexcept { return *m_slots[index]; }
    CClientSeat& operator[](std::size_t index) { return own(m_slots[index]); }

    const_iterator begin() const { return const_iterator(m_slots.begin()); }
    const_iterator end() const { return const_iterator(m_slots.end()); }
    iterator begin() { return iterator(m_slots.begin()); }
    iterator end() { return iterator(m_slots.end()); }

    // Seat `index` becomes seat `fromIndex` of `from`, shared until either changes it.
    void shareSeat(std::size_t index, const ClientSeatList& from, std::size_t fromIndex)
    {
        m_slots[index] = from.m_slots[fromIndex];
    }
    // Every seat whose player id is `playerId` becomes the seat at the same index of `from`
    // (as shareSeat does), up to the shorter list's end.
    void shareSeatsWithPlayerId(std::uint64_t playerId, const ClientSeatList& from);
    // Reads seat `index` from the wire in place (see CClientSeat::read); an empty or
    // unchanged seat read onto an empty one copies nothing.
    void readSeat(std::size_t index, CInStream& in);
    // The list becomes `count` seats read one after the other as readSeat does (those it
    // already has read in place), up to the first failure of the stream.
    void readSeats(std::size_t count, CInStream& in);

    friend bool operator==(const ClientSeatList& a, const ClientSeatList& b);

private:
    // The seat behind a slot, copied first when another list shares it. A seat the list
    // already owns alone (the common case while a hand is replayed) costs one test.
    static CClientSeat& own(Slot& slot) { return slot.unique() ? *slot : copyForWrite(slot); }
    static CClientSeat& copyForWrite(Slot& slot);
    // Seats of a hand come and go by the hundred: a node no list holds keeps its seat (and
    // the seat its buffers) for the next seat of the same thread, up to a bound.
    static Node* takeNode(const CClientSeat& from);
    // A node for a seat sent complete onto an empty one, made ready for that read at
    // `protocolVersion` (see CClientSeat::prepareCompleteRead): nothing of the empty seat
    // is copied first, as the read replaces nearly everything.
    static Node* takeNodeForRead(std::uint32_t protocolVersion);
    // The two shared instances, empty and unchanged, by the status byte that selects them.
    struct SharedNodes {
        Node* empty;
        Node* unchanged;
    };
    static const SharedNodes& sharedNodes();
    // readSeat's work on a slot holding a shared instance, after its status byte.
    static void readOntoShared(Slot& slot, std::uint8_t status, CInStream& in, const SharedNodes& shared);
    // readSeat of a complete seat onto a slot holding a shared instance.
    static void readCompleteOntoShared(Slot& slot, CInStream& in);
    static Node* emptyNode();
    static Node* unchangedNode();
    static void recycle(Node* node) noexcept;

    Slots m_slots;
};

} // namespace Poker
