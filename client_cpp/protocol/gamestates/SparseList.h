#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Poker {

// A list that is empty in nearly every game state (the Chinese poker results): a single
// pointer to a std::vector, null until the first element arrives, so that copying, moving
// and dropping an empty list touches one word. The operations are those of std::vector
// that the states, their codecs and their users need.
template <class T>
class SparseList {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    SparseList() noexcept = default;
    SparseList(const SparseList& other)
        : m_items(other.empty() ? nullptr : copyOf(*other.m_items))
    {
    }
    SparseList(SparseList&&) noexcept = default;
    ~SparseList() = default;
    SparseList& operator=(const SparseList& other)
    {
        if (this != &other)
            *this = SparseList(other);
        return *this;
    }
    SparseList& operator=(SparseList&&) noexcept = default;

    std::size_t size() const noexcept { return m_items ? m_items->size() : 0; }
    bool empty() const noexcept { return size() == 0; }
    T* data() noexcept { return m_items ? m_items->data() : nullptr; }
    const T* data() const noexcept { return m_items ? m_items->data() : nullptr; }
    T* begin() noexcept { return data(); }
    T* end() noexcept { return data() + size(); }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + size(); }
    T& operator[](std::size_t i) noexcept { return (*m_items)[i]; }
    const T& operator[](std::size_t i) const noexcept { return (*m_items)[i]; }
    T& back() noexcept { return m_items->back(); }

    void clear() noexcept { m_items.reset(); }
    void reserve(std::size_t n)
    {
        if (n != 0)
            items().reserve(n);
    }
    void resize(std::size_t n)
    {
        if (n == 0)
            clear();
        else
            items().resize(n);
    }
    void push_back(const T& value) { items().push_back(value); }
    void push_back(T&& value) { items().push_back(std::move(value)); }
    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        return items().emplace_back(std::forward<Args>(args)...);
    }

    friend bool operator==(const SparseList& a, const SparseList& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // Out of line: the copies of a state inline the empty case alone.
    [[gnu::noinline]] static std::unique_ptr<std::vector<T>> copyOf(const std::vector<T>& items)
    {
        return std::make_unique<std::vector<T>>(items);
    }
    std::vector<T>& items()
    {
        if (!m_items)
            m_items = std::make_unique<std::vector<T>>();
        return *m_items;
    }

    std::unique_ptr<std::vector<T>> m_items;
};

} // namespace Poker
