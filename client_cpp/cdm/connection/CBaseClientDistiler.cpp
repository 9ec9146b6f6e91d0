#include "cdm/connection/CBaseClientDistiler.h"

#include "base/Format.h"
#include "base/logging/CLogger.h"
#include "base/net/ISocket.h"
#include "cdm/connection/CRawDistiler.h"
#include "protocol/messages/CMessage.h"

#include <utility>

namespace Poker::cdm {

using vex::base::net::CMemoryBuffer;

namespace {
VEX_LOG_CATEGORY(s_logger, "CDM.Distiler")
}

CBaseClientDistiler::CBaseClientDistiler(std::shared_ptr<IDistiler> codec) : m_codec(std::move(codec)) {}

CBaseClientDistiler::~CBaseClientDistiler() = default;

std::shared_ptr<CMessage> CBaseClientDistiler::popParsed()
{
    if (m_parsed.empty())
        return nullptr;
    std::shared_ptr<CMessage> message = std::move(m_parsed.front());
    m_parsed.pop_front();
    return message;
}

void CBaseClientDistiler::makeRoomToRead()
{
    // One compaction per receive, not per frame: a burst of small frames costs linear time.
    if (m_readBuffer.readPosition() != 0)
        m_readBuffer.compact();
    if (m_readBuffer.freeSpace() != 0)
        return;
    if (m_readBuffer.isBig())
        throw EFramingLost(vex::base::format("Read buffer has max size and cannot be increased: size=%1",
                                             m_readBuffer.capacity()));
    m_readBuffer.grow();
}

std::shared_ptr<CMessage> CBaseClientDistiler::receive(vex::base::net::ISocket& socket)
{
    if (std::shared_ptr<CMessage> message = popParsed())
        return message;
    if (m_lostFraming)
        std::rethrow_exception(std::exchange(m_lostFraming, nullptr));
    makeRoomToRead();
    socket.receive(m_readBuffer);
    // Bytes left behind by an earlier call (after a "ServerVersion") are parsed even when
    // the socket brought nothing new.
    return parseBuffered();
}

std::shared_ptr<CMessage> CBaseClientDistiler::parseBuffered()
{
    for (;;) {
        std::size_t consumed = 0;
        std::shared_ptr<CMessage> message;
        try {
            message = m_codec->read(m_readBuffer.readPointer(), m_readBuffer.unreadSize(), consumed);
        } catch (const EFramingLost&) {
            // The messages before the break are handed out first; the error comes after them.
            if (m_parsed.empty())
                throw;
            m_lostFraming = std::current_exception();
            break;
        }
        if (m_codec->isReadBlocked())
            break;
        if (consumed > 0)
            m_readBuffer.consume(consumed);
        if (message) {
            const bool versionChange = message->typeId() == 669;
            m_parsed.push_back(std::move(message));
            // A new protocol version applies to the next frame: stop until it is adopted.
            if (m_codec->noLengthPrefix() || versionChange)
                break;
        } else if (consumed == 0) {
            break;
        }
    }
    if (m_readBuffer.isEmpty() && m_readBuffer.readPosition() != 0)
        m_readBuffer.reset();
    return popParsed();
}

CBaseClientDistiler::EncodeResult CBaseClientDistiler::encode(const CMessage& message)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::size_t written = 0;
        if (m_codec->write(m_writeBuffer.writePointer(), m_writeBuffer.freeSpace(), message, written)) {
            m_writeBuffer.commit(written);
            return EncodeResult::Written;
        }
        if (!m_writeBuffer.isEmpty())
            return EncodeResult::NoRoom;
        if (m_writeBuffer.isBig())
            break;
        m_writeBuffer.grow();
    }
    VEX_LOG_ERROR(s_logger(), "Write buffer has max size and cannot be increased. Message dropped: size="
                                << m_writeBuffer.capacity() << ", msg=" << message.toShortString(677));
    resetWriteBuffer();
    return EncodeResult::Dropped;
}

void CBaseClientDistiler::write(vex::base::net::ISocket& socket, const CMessage& message)
{
    if (encode(message) == EncodeResult::NoRoom) {
        flush(socket);
        if (encode(message) == EncodeResult::NoRoom)
            throw vex::base::ELogicError("Wrong state of writeBuffer");
    }
    flush(socket);
}

std::int64_t CBaseClientDistiler::flush(vex::base::net::ISocket& socket)
{
    if (m_writeBuffer.isEmpty())
        return 0;
    return socket.send(m_writeBuffer);
}

void CBaseClientDistiler::resetReadBuffer()
{
    m_readBuffer.reset();
    m_parsed.clear();
    m_lostFraming = nullptr;
}

void CBaseClientDistiler::resetWriteBuffer()
{
    m_writeBuffer.reset();
}

CRawClientDistiler::CRawClientDistiler(const CMessageFactory* factory)
    : CBaseClientDistiler(std::make_shared<CRawDistiler>(false, factory))
{
}

CRawClientDistiler::~CRawClientDistiler() = default;

} // namespace Poker::cdm
