#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Poker {

// A list of plain values (amounts, card codes) with room for N of them inside the object:
// the pots, rakes and board cards of a hand rarely pass a few entries, and a game state is
// decoded and copied for every message, so the common case must not touch the heap. Past N
// the values move to a heap block. The operations are those of std::vector that the states
// and the board use; a list compares equal to a std::vector with the same values.
template <class T, std::size_t N>
class SmallList {
    static_assert(std::is_trivially_copyable_v<T>, "values are moved with memcpy");

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;

    SmallList() noexcept = default;
    SmallList(std::initializer_list<T> values) { assignRange(values.begin(), values.size()); }
    explicit SmallList(const std::vector<T>& values) { assignRange(values.data(), values.size()); }
    SmallList(std::size_t n, const T& value) { resize(n, value); }
    SmallList(const SmallList& other)
    {
        if (other.m_capacity == 0)
            copyRoom(other);
        else
            copyValues(other);
    }
    SmallList(SmallList&& other) noexcept { takeFrom(other); }
    ~SmallList() { release(); }

    SmallList& operator=(const SmallList& other)
    {
        if (this != &other)
            copyFrom(other);
        return *this;
    }
    SmallList& operator=(SmallList&& other) noexcept
    {
        if (this != &other) {
            release();
            takeFrom(other);
        }
        return *this;
    }
    SmallList& operator=(const std::vector<T>& values)
    {
        assignRange(values.data(), values.size());
        return *this;
    }
    SmallList& operator=(std::initializer_list<T> values)
    {
        assignRange(values.begin(), values.size());
        return *this;
    }

    T* data() noexcept { return m_capacity != 0 ? m_room.heap : m_room.values; }
    const T* data() const noexcept { return m_capacity != 0 ? m_room.heap : m_room.values; }
    std::size_t size() const noexcept { return m_size; }
    std::size_t capacity() const noexcept { return m_capacity != 0 ? m_capacity : N; }
    bool empty() const noexcept { return m_size == 0; }

    T* begin() noexcept { return data(); }
    T* end() noexcept { return data() + m_size; }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + m_size; }
    T& operator[](std::size_t i) noexcept { return data()[i]; }
    const T& operator[](std::size_t i) const noexcept { return data()[i]; }
    T& front() noexcept { return data()[0]; }
    T& back() noexcept { return data()[m_size - 1]; }
    const T& back() const noexcept { return data()[m_size - 1]; }

    void clear() noexcept { m_size = 0; }
    void reserve(std::size_t n)
    {
        if (n > capacity())
            grow(n);
    }
    void push_back(const T& value) { emplace_back() = value; }
    T& emplace_back()
    {
        if (m_size == capacity())
            grow(std::max<std::size_t>(2 * capacity(), 1));
        T* slot = data() + m_size++;
        *slot = T{};
        return *slot;
    }
    void pop_back() noexcept { --m_size; }
    void resize(std::size_t n, const T& value = T{})
    {
        reserve(n);
        if (n > m_size)
            std::fill(data() + m_size, data() + n, value);
        m_size = static_cast<std::uint32_t>(n);
    }
    void assign(std::size_t n, const T& value)
    {
        m_size = 0;
        resize(n, value);
    }

    std::vector<T> toVector() const { return std::vector<T>(begin(), end()); }

    friend bool operator==(const SmallList& a, const SmallList& b) noexcept
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const SmallList& a, const std::vector<T>& b) noexcept
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // Between two inline lists the whole room is copied: a fixed-size copy the compiler
    // makes in a few moves, where a copy of the used part would be a call.
    void copyFrom(const SmallList& other)
    {
        if (m_capacity != 0 || other.m_capacity != 0) {
            copyValues(other);
            return;
        }
        copyRoom(other);
    }
    // Out of line: the copies of a state inline the copy between two inline rooms alone.
    [[gnu::noinline]] void copyValues(const SmallList& other) { assignRange(other.data(), other.m_size); }
    void copyRoom(const SmallList& other) noexcept
    {
        std::memcpy(&m_room, &other.m_room, sizeof m_room);
        m_size = other.m_size;
    }
    void assignRange(const T* values, std::size_t n)
    {
        m_size = 0;
        reserve(n);
        if (n != 0)
            std::memcpy(data(), values, n * sizeof(T));
        m_size = static_cast<std::uint32_t>(n);
    }
    [[gnu::noinline]] void grow(std::size_t n)
    {
        if (n > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("SmallList: too many values");
        T* block = new T[n];
        if (m_size != 0)
            std::memcpy(block, data(), m_size * sizeof(T));
        release();
        m_room.heap = block;
        m_capacity = static_cast<std::uint32_t>(n);
    }
    // Drops the heap block, if any; the size is left to the caller.
    void release() noexcept
    {
        if (m_capacity != 0)
            delete[] m_room.heap;
        m_capacity = 0;
    }
    // Takes the heap block of `other` or copies its inline room; leaves `other` empty.
    void takeFrom(SmallList& other) noexcept
    {
        std::memcpy(&m_room, &other.m_room, sizeof m_room);
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        other.m_size = 0;
        other.m_capacity = 0;
    }

    // The values themselves while they fit, else the pointer to their heap block. Left
    // uninitialised: only the first m_size values are ever read, and a state makes several
    // lists for every message.
    union Room {
        T values[N];
        T* heap;
    };
    static_assert(sizeof(T) * N >= sizeof(T*), "the inline room also holds the heap pointer");
    Room m_room;
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = 0; // of the heap block; 0 while the values are inline
};

} // namespace Poker
