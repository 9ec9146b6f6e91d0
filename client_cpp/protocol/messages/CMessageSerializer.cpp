#include "protocol/messages/CMessageSerializer.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/EShortMessage.h"

namespace Poker {

namespace {

[[noreturn]] void throwNoMessage()
{
    throw vex::base::ELogicError("CMessageSerializer: the nested message field is empty; there is no message to write");
}

// Counts one level of nesting on the stream for as long as a message is being read.
class CNestingGuard {
public:
    explicit CNestingGuard(CInStream& in) : m_depth(in.nestingDepth())
    {
        if (m_depth >= CMessageSerializer::kMaxNesting)
            throw vex::base::ELogicError(vex::base::format("CMessageSerializer::read: messages nested deeper than %1",
                                                           CMessageSerializer::kMaxNesting));
        ++m_depth;
    }
    ~CNestingGuard() { --m_depth; }
    CNestingGuard(const CNestingGuard&) = delete;
    CNestingGuard& operator=(const CNestingGuard&) = delete;

private:
    int& m_depth;
};

} // namespace

const CMessageSerializer& CMessageSerializer::instance() noexcept
{
    static const CMessageSerializer shared;
    return shared;
}

void CMessageSerializer::writeSince(COutStream& out, const std::shared_ptr<CMessage>& message,
                                    std::uint32_t since) const
{
    if (!out.atLeast(since))
        return;
    if (!message)
        throwNoMessage();
    message->write(out);
}

std::shared_ptr<CMessage> CMessageSerializer::read(CInStream& in, std::uint32_t since) const
{
    if (!in.atLeast(since))
        return {};
    CNestingGuard nesting(in);
    std::int16_t type = 0;
    in.read(&type, 2);
    const CMessageFactory& factory = in.messageFactory() ? *in.messageFactory() : CMessageFactory::instance();
    std::shared_ptr<CMessage> message = factory.createInstance(type, {}, 0, {});
    try {
        readBody(in, *message); // switches to protocol 458 for the handshake types by itself
    } catch (const EShortMessage&) {
        throw; // a nested message ran short: it names itself
    } catch (const std::exception&) {
        // Past the end every value reads as zero, so a short message often fails on a
        // nonsense count or length later on: the short read is the cause to report.
        if (in.isFailed())
            throw EShortMessage(message->typeId(), message->typeName(), in.byteCount());
        throw;
    }
    // Checked once, at the end of the message: fields never raise for a short read.
    if (in.isFailed())
        throw EShortMessage(message->typeId(), message->typeName(), in.byteCount());
    return message;
}

// Adds the message type to an error raised while reading it.
void CMessageSerializer::readBody(CInStream& in, CMessage& message)
{
    try {
        message.read(in);
    } catch (const EShortMessage&) {
        throw;
    } catch (vex::base::EException& error) {
        error.appendMessage(vex::base::format("\nfor messageType=%1", message.typeName()));
        throw;
    } catch (const std::exception& error) {
        vex::base::EException wrapped(error);
        vex::base::CStringUtf8 text;
        text.append(error.what());
        wrapped.appendMessage(text);
        wrapped.appendMessage(vex::base::format("\nfor messageType=%1", message.typeName()));
        throw wrapped;
    }
}

std::uint64_t CMessageSerializer::size(const std::shared_ptr<CMessage>& message, std::uint32_t protocolVersion) const
{
    if (!message)
        throwNoMessage();
    return message->size(protocolVersion);
}

vex::base::CStringUtf8 CMessageSerializer::toString(const std::shared_ptr<CMessage>& message,
                                                    std::uint32_t protocolVersion) const
{
    return message ? message->toString(protocolVersion) : vex::base::CStringUtf8("none");
}

} // namespace Poker
