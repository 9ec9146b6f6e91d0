#pragma once

#include "base/net/CMemoryBuffer.h"
#include "cdm/connection/IDistiler.h"

#include <deque>
#include <exception>
#include <memory>

namespace vex::base::net {
class ISocket;
}

namespace Poker {
class CMessageFactory;
}

namespace Poker::cdm {

// Sits between the frame codec and a socket: a read buffer, a write buffer and the queue
// of messages parsed but not handed out yet. Used by one connection on one thread.
class CBaseClientDistiler {
public:
    enum class EncodeResult { Written, NoRoom, Dropped };

    explicit CBaseClientDistiler(std::shared_ptr<IDistiler> codec);
    virtual ~CBaseClientDistiler();

    CBaseClientDistiler(const CBaseClientDistiler&) = delete;
    CBaseClientDistiler& operator=(const CBaseClientDistiler&) = delete;

    virtual bool hasPendingWrite() const { return !m_writeBuffer.isEmpty(); }
    virtual bool isReadBlocked() const { return m_codec->isReadBlocked(); }
    // The next message: a parsed one, else what the socket's new bytes (and any bytes left
    // from before) complete. None when no whole frame is there. EFramingLost when the
    // stream cannot be framed any more.
    virtual std::shared_ptr<CMessage> receive(vex::base::net::ISocket& socket);
    // Encodes the message behind any pending bytes and flushes.
    virtual void write(vex::base::net::ISocket& socket, const CMessage& message);
    // Hands pending bytes to the socket; the count it took.
    virtual std::int64_t flush(vex::base::net::ISocket& socket);
    virtual void resetReadBuffer();
    virtual void resetWriteBuffer();
    virtual void setProtocolVersion(int protocolVersion) { m_codec->setProtocolVersion(protocolVersion); }

    // Appends one frame to the write buffer without sending it. NoRoom: flush first and try
    // again. Dropped: the frame is larger than any buffer (logged).
    EncodeResult encode(const CMessage& message);
    // Parses the bytes already in the read buffer (the socket-free half of `receive`).
    std::shared_ptr<CMessage> parseBuffered();

    vex::base::net::CMemoryBuffer& readBuffer() noexcept { return m_readBuffer; }
    const vex::base::net::CMemoryBuffer& writeBuffer() const noexcept { return m_writeBuffer; }
    std::size_t parsedCount() const noexcept { return m_parsed.size(); }
    bool hasLostFraming() const noexcept { return m_lostFraming != nullptr; }

private:
    std::shared_ptr<CMessage> popParsed();
    void makeRoomToRead();

    vex::base::net::CMemoryBuffer m_readBuffer;
    vex::base::net::CMemoryBuffer m_writeBuffer;
    std::deque<std::shared_ptr<CMessage>> m_parsed;
    std::shared_ptr<IDistiler> m_codec;
    std::exception_ptr m_lostFraming; // raised once the messages parsed before it are out
};

// The client distiller over the raw codec at protocol 677.
class CRawClientDistiler : public CBaseClientDistiler {
public:
    explicit CRawClientDistiler(const CMessageFactory* factory = nullptr);
    ~CRawClientDistiler() override;
};

} // namespace Poker::cdm
