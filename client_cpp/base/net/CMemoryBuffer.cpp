#include "base/net/CMemoryBuffer.h"

#include "base/Exceptions.h"
#include "base/net/CBigBuffersPool.h"
#include "base/net/ENetException.h"

#include <cstring>

namespace vex::base::net {

CMemoryBuffer::CMemoryBuffer() noexcept : m_data(m_inline), m_capacity(kInlineCapacity) {}

CMemoryBuffer::~CMemoryBuffer()
{
    releaseBig();
}

CMemoryBuffer::CMemoryBuffer(CMemoryBuffer&& other) noexcept
    : m_data(m_inline), m_capacity(kInlineCapacity)
{
    takeFrom(other);
}

CMemoryBuffer& CMemoryBuffer::operator=(CMemoryBuffer&& other) noexcept
{
    if (this != &other) {
        releaseBig();
        takeFrom(other);
    }
    return *this;
}

void CMemoryBuffer::takeFrom(CMemoryBuffer& other) noexcept
{
    m_writePosition = other.m_writePosition;
    m_readPosition = other.m_readPosition;
    if (other.isBig()) {
        m_data = other.m_data;
        m_capacity = other.m_capacity;
    } else {
        m_data = m_inline;
        m_capacity = kInlineCapacity;
        std::memcpy(m_inline, other.m_inline, other.m_writePosition);
    }
    other.m_data = other.m_inline;
    other.m_capacity = kInlineCapacity;
    other.m_writePosition = 0;
    other.m_readPosition = 0;
}

void CMemoryBuffer::releaseBig() noexcept
{
    if (!isBig())
        return;
    CBigBuffersPool::instance().giveBack(m_data);
    m_data = m_inline;
    m_capacity = kInlineCapacity;
}

void CMemoryBuffer::append(const void* bytes, std::size_t length)
{
    if (freeSpace() < length && !isBig())
        switchToBig();
    if (freeSpace() < length)
        throw ELogicError("append: not enough space");
    if (length)
        std::memcpy(m_data + m_writePosition, bytes, length);
    m_writePosition += length;
}

void CMemoryBuffer::consume(std::size_t n)
{
    if (n > unreadSize()) {
        reset();
        throw ENetException("Memory buffer underflow");
    }
    m_readPosition += n;
}

void CMemoryBuffer::commit(std::size_t n)
{
    if (n > freeSpace()) {
        reset();
        throw ENetException("Memory buffer overflow");
    }
    m_writePosition += n;
}

void CMemoryBuffer::reset()
{
    m_writePosition = 0;
    m_readPosition = 0;
    shrink();
}

void CMemoryBuffer::shrink()
{
    if (!isBig())
        return;
    const std::size_t unread = unreadSize();
    if (unread > kInlineCapacity) {
        CStringUtf8 text("Cannot free Big Buffer. Data Too Long ");
        text.appendUInt64(unread);
        throw ENetException(text);
    }
    std::memcpy(m_inline, m_data + m_readPosition, unread);
    releaseBig();
    m_readPosition = 0;
    m_writePosition = unread;
}

void CMemoryBuffer::compact()
{
    const std::size_t unread = unreadSize();
    if (isBig() && unread <= kCompactShrinkLimit) {
        shrink();
        return;
    }
    if (m_readPosition != 0)
        std::memmove(m_data, m_data + m_readPosition, unread);
    m_readPosition = 0;
    m_writePosition = unread;
}

void CMemoryBuffer::grow()
{
    if (isBig())
        compact();
    else
        switchToBig();
}

void CMemoryBuffer::switchToBig()
{
    std::uint8_t* block = CBigBuffersPool::instance().take();
    const std::size_t unread = unreadSize();
    std::memcpy(block, m_data + m_readPosition, unread);
    m_data = block;
    m_capacity = kBigCapacity;
    m_readPosition = 0;
    m_writePosition = unread;
}

} // namespace vex::base::net
