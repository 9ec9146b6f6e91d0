#pragma once

#include "protocol/gamestates/CClientSeat.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace Poker {

// The seats of a game state. A hand is replayed on copies of the state, one per message, and
// most events touch one seat or none, so copies share their seats: a seat is copied only when
// a state changes it through a non-const access (operator[], a non-const iterator). Empty
// seats share one instance until they are filled.
//
// As with any shared container, a reference taken through a non-const access is the state's
// own seat only until the state is copied; take it again after a copy.
class ClientSeatList {
    using Slot = std::shared_ptr<CClientSeat>;
    using Slots = std::vector<Slot>;

public:
    template <bool Const>
    class Iterator {
        using Base = std::conditional_t<Const, Slots::const_iterator, Slots::iterator>;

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
    explicit ClientSeatList(std::size_t count);

    std::size_t size() const noexcept { return m_slots.size(); }
    bool empty() const noexcept { return m_slots.empty(); }
    // New seats are empty.
    void resize(std::size_t count);
    void clear() noexcept { m_slots.clear(); }

    const CClientSeat& operator[](std::size_t index) const noexcept { return *m_slots[index]; }
    CClientSeat& operator[](std::size_t index) { return own(m_slots[index]); }

    const_iterator begin() const { return const_iterator(m_slots.cbegin()); }
    const_iterator end() const { return const_iterator(m_slots.cend()); }
    iterator begin() { return iterator(m_slots.begin()); }
    iterator end() { return iterator(m_slots.end()); }

    // Seat `index` becomes seat `fromIndex` of `from`, shared until either changes it.
    void shareSeat(std::size_t index, const ClientSeatList& from, std::size_t fromIndex)
    {
        m_slots[index] = from.m_slots[fromIndex];
    }
    // Reads seat `index` from the wire in place (see CClientSeat::read); an empty or
    // unchanged seat read onto an empty one copies nothing.
    void readSeat(std::size_t index, CInStream& in);

    friend bool operator==(const ClientSeatList& a, const ClientSeatList& b);

private:
    // The seat behind a slot, copied first when another list shares it. A seat the list
    // already owns alone (the common case while a hand is replayed) costs one test.
    static CClientSeat& own(Slot& slot) { return slot.use_count() == 1 ? *slot : copyForWrite(slot); }
    static CClientSeat& copyForWrite(Slot& slot);

    Slots m_slots;
};

} // namespace Poker
