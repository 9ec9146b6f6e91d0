#include "protocol/serialization/CHolder.h"

#include <cstring>
#include <new>

namespace Poker {

namespace {

// Every holder's memory starts with a header that says where it came from; the header keeps
// the holder itself at the strictest fundamental alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t);
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= kHeader, "holder blocks come from plain new[]");
constexpr unsigned char kFromHeap = 0;
constexpr unsigned char kFromBlock = 1;

constexpr std::size_t chunkSize(std::size_t size) noexcept
{
    return kHeader + ((size + kHeader - 1) & ~(kHeader - 1));
}

thread_local CHolderPlacement* t_placement = nullptr;

} // namespace

void* CHolder::operator new(std::size_t size)
{
    const std::size_t bytes = chunkSize(size);
    void* base = t_placement ? t_placement->take(bytes) : nullptr;
    const unsigned char origin = base ? kFromBlock : kFromHeap;
    if (!base)
        base = ::operator new(bytes);
    std::memcpy(base, &origin, 1);
    return static_cast<std::byte*>(base) + kHeader;
}

void CHolder::operator delete(void* holder) noexcept
{
    if (!holder)
        return;
    std::byte* const base = static_cast<std::byte*>(holder) - kHeader;
    unsigned char origin;
    std::memcpy(&origin, base, 1);
    if (origin == kFromHeap)
        ::operator delete(base);
}

CHolderPlacement::CHolderPlacement(void* block, std::size_t bytes) noexcept
    : m_cur(static_cast<std::byte*>(block))
    , m_end(block ? m_cur + bytes : nullptr)
    , m_previous(t_placement)
{
    t_placement = this;
}

CHolderPlacement::~CHolderPlacement()
{
    t_placement = m_previous;
}

void* CHolderPlacement::take(std::size_t bytes) noexcept
{
    m_requested += bytes;
    if (static_cast<std::size_t>(m_end - m_cur) < bytes)
        return nullptr;
    void* place = m_cur;
    m_cur += bytes;
    return place;
}

} // namespace Poker
