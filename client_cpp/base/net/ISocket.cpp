#include "base/net/ISocket.h"

#include "base/Exceptions.h"
#include "base/net/CMemoryBuffer.h"

#include <algorithm>

namespace vex::base::net {

ISocket::~ISocket() = default;

std::int64_t ISocket::send(CMemoryBuffer& buffer)
{
    const std::int64_t count =
        send(buffer.readPointer(), static_cast<std::int64_t>(buffer.unreadSize()));
    if (count <= 0)
        return 0;
    buffer.consume(static_cast<std::size_t>(count));
    if (buffer.isEmpty())
        buffer.reset();
    return count;
}

std::int64_t ISocket::receive(CMemoryBuffer& buffer)
{
    // Room the buffer can offer once it holds a big block. Reading no more than that
    // keeps every received byte: what the socket still holds waits for the next call.
    std::size_t room = buffer.isBig() ? buffer.freeSpace()
                                      : CMemoryBuffer::kBigCapacity - buffer.unreadSize();
    if (room == 0 && buffer.readPosition() != 0) {
        buffer.compact();
        room = buffer.isBig() ? buffer.freeSpace()
                              : CMemoryBuffer::kBigCapacity - buffer.unreadSize();
    }
    if (room == 0)
        throw ELogicError("append: not enough space");

    if (buffer.isBig()) {
        // A big block takes the bytes directly.
        const std::int64_t count = recv(buffer.writePointer(), static_cast<std::int64_t>(room));
        if (count <= 0)
            return 0;
        buffer.commit(static_cast<std::size_t>(count));
        return count;
    }
    if (!m_receiveArea)
        m_receiveArea = std::make_unique_for_overwrite<std::uint8_t[]>(kReceiveAreaSize);
    const std::size_t wanted = std::min(room, kReceiveAreaSize);
    const std::int64_t count = recv(m_receiveArea.get(), static_cast<std::int64_t>(wanted));
    if (count <= 0)
        return 0;
    buffer.append(m_receiveArea.get(), static_cast<std::size_t>(count));
    return count;
}

} // namespace vex::base::net
