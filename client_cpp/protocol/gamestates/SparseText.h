#pragma once

#include "base/CStringUtf8.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Poker {

// A text that is empty in nearly every game state (the combination names, the table
// message). A state is made, copied, moved and dropped for every message of a hand, and a
// CStringUtf8 costs its inline buffer in each of those steps: this one is a single pointer,
// null while the text is empty. It reads as a CStringUtf8.
class SparseText {
public:
    using CStringUtf8 = vex::base::CStringUtf8;

    SparseText() noexcept = default;
    SparseText(const SparseText& other) : m_text(other.m_text ? copyOf(*other.m_text) : nullptr) {}
    SparseText(SparseText&&) noexcept = default;
    ~SparseText() = default;

    SparseText& operator=(const SparseText& other)
    {
        if (this != &other)
            *this = other.text();
        return *this;
    }
    SparseText& operator=(SparseText&&) noexcept = default;
    SparseText& operator=(const CStringUtf8& text)
    {
        if (text.empty())
            clear();
        else if (m_text)
            *m_text = text;
        else
            m_text = std::make_unique<CStringUtf8>(text);
        return *this;
    }
    SparseText& operator=(CStringUtf8&& text)
    {
        if (text.empty())
            clear();
        else if (m_text)
            *m_text = std::move(text);
        else
            m_text = std::make_unique<CStringUtf8>(std::move(text));
        return *this;
    }
    SparseText& operator=(const char* text) { return *this = CStringUtf8(text); }

    const CStringUtf8& text() const noexcept { return m_text ? *m_text : empty_(); }
    operator const CStringUtf8&() const noexcept { return text(); }
    bool empty() const noexcept { return !m_text || m_text->empty(); }
    std::size_t size() const noexcept { return m_text ? m_text->size() : 0; }
    const char* c_str() const noexcept { return text().c_str(); }
    std::string_view view() const noexcept { return m_text ? m_text->view() : std::string_view(); }
    std::string toStdString() const { return std::string(view()); }
    std::vector<CStringUtf8> split(const CStringUtf8& separator) const { return text().split(separator); }
    void clear() noexcept { m_text.reset(); }

    friend bool operator==(const SparseText& a, const SparseText& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const SparseText& a, const CStringUtf8& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const SparseText& a, const char* b) noexcept
    {
        return a.view() == std::string_view(b ? b : "");
    }

private:
    // Out of line: the copies of a state inline the empty case alone.
    [[gnu::noinline]] static std::unique_ptr<CStringUtf8> copyOf(const CStringUtf8& text)
    {
        return std::make_unique<CStringUtf8>(text);
    }
    static const CStringUtf8& empty_() noexcept
    {
        static const CStringUtf8 none;
        return none;
    }

    std::unique_ptr<CStringUtf8> m_text;
};

} // namespace Poker
