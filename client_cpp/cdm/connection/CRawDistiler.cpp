#include "cdm/connection/CRawDistiler.h"

#include "base/Format.h"
#include "base/logging/CLogger.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <cstring>
#include <string>

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::format;

namespace {

VEX_LOG_CATEGORY(s_logger, "Poker.Common.Distiler")

std::uint32_t loadLength(const std::uint8_t* data)
{
    return std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 | std::uint32_t{data[2]} << 16 |
           std::uint32_t{data[3]} << 24;
}

void storeLength(std::uint8_t* data, std::uint64_t length)
{
    for (int i = 0; i < 4; ++i)
        data[i] = static_cast<std::uint8_t>(length >> (8 * i));
}

bool nameSuggestsSecret(const char* name)
{
    std::string lowered(name);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const char* word : {"password", "token", "auth", "secret"})
        if (lowered.find(word) != std::string::npos)
            return true;
    return false;
}

int typeOfBody(const std::uint8_t* body, std::size_t length)
{
    if (length < 2)
        return length == 1 ? static_cast<std::int8_t>(body[0]) : 0;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(body[0] | body[1] << 8));
}

} // namespace

CStringUtf8 hexDump(const std::uint8_t* data, std::size_t length)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const std::size_t shown = length < 1000 ? length : 1000;
    std::string text;
    text.reserve(shown * 2 + 3);
    for (std::size_t i = 0; i < shown; ++i) {
        text.push_back(kDigits[data[i] >> 4]);
        text.push_back(kDigits[data[i] & 15]);
    }
    if (length > shown)
        text.append("...");
    return CStringUtf8(text.data(), text.size());
}

bool carriesSecret(const CMessageTypeInfo* type)
{
    if (!type)
        return false;
    for (std::size_t i = 0; i < type->fieldCount(); ++i)
        if (type->isSecretField(i) || nameSuggestsSecret(type->fieldName(i)))
            return true;
    return false;
}

CStringUtf8 bodyDump(const CMessageFactory& factory, const std::uint8_t* body, std::size_t length)
{
    if (carriesSecret(factory.messageType(typeOfBody(body, length))))
        return "<hidden>";
    return hexDump(body, length);
}

CRawDistiler::CRawDistiler(bool noLengthPrefix, const CMessageFactory* factory)
    : m_noLengthPrefix(noLengthPrefix), m_factory(factory ? factory : &CMessageFactory::instance())
{
}

std::shared_ptr<CMessage> CRawDistiler::read(const std::uint8_t* data, std::size_t available, std::size_t& consumed)
{
    consumed = 0;
    const std::size_t prefix = prefixLength();
    if (available < prefix || available == 0)
        return nullptr;
    const std::uint64_t length = prefix ? loadLength(data) : available;
    if (length == 0)
        throw EFramingLost(format("read: Binary message size is zero: data=%1", hexDump(data, available)));
    if (length > kMaxBodyLength)
        throw EFramingLost(format("read: Binary message is too long: size=%1, data=%2", length,
                                  hexDump(data, available < 64 ? available : 64)));
    if (available - prefix < length)
        return nullptr;
    // From here on the frame is complete: whatever its body holds, all of it is consumed.
    consumed = prefix + static_cast<std::size_t>(length);
    return decodeBody(data + prefix, static_cast<std::uint32_t>(length));
}

std::shared_ptr<CMessage> CRawDistiler::decodeBody(const std::uint8_t* body, std::uint32_t length)
{
    CInStream in(body, static_cast<int>(length), m_protocolVersion);
    std::shared_ptr<CMessage> message;
    try {
        message = m_factory->createFromStream({}, in);
    } catch (const vex::base::EInvalidMessageType& e) {
        VEX_LOG_WARN(s_logger(), e.what());
        return nullptr;
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        VEX_LOG_WARN(s_logger(), e.what());
        return nullptr;
    } catch (const std::exception& e) {
        VEX_LOG_ERROR(s_logger(), "Error creating a message: msgType=" << typeOfBody(body, length) << ", length="
                                    << length << ", size=" << in.byteCount() << ", data="
                                    << bodyDump(*m_factory, body, length) << " (frame skipped): " << e.what());
        return nullptr;
    }
    if (in.isFailed() || !message) {
        VEX_LOG_ERROR(s_logger(), "read: error in stream: msgType=" << typeOfBody(body, length) << ", length="
                                    << length << ", size=" << in.byteCount()
                                    << ", data=" << bodyDump(*m_factory, body, length) << " (frame skipped)");
        return nullptr;
    }
    return message;
}

bool CRawDistiler::write(std::uint8_t* destination, std::size_t freeBytes, const CMessage& message,
                         std::size_t& written)
{
    written = 0;
    const int version = message.codingVersion(m_protocolVersion);
    const std::uint64_t size = message.size(static_cast<std::uint32_t>(version));
    const std::size_t prefix = prefixLength();
    if (freeBytes < prefix || freeBytes - prefix < size)
        return false;
    if (prefix)
        storeLength(destination, size);
    std::uint8_t* body = destination + prefix;
    COutStream out(body, static_cast<int>(size), version);
    message.write(out);
    const char* problem = out.isFailed()                ? "write: error in out stream"
                          : out.byteCount() != size ? "write: serialized size not equal calculated msg size"
                                                        : nullptr;
    if (problem) {
        const std::size_t shown = out.byteCount() < size ? static_cast<std::size_t>(out.byteCount()) : size;
        throw vex::base::ELogicError(format("%1: msgType=%2, length=%3, size=%4, data=%5", problem,
                                            message.typeId(), size, out.byteCount(),
                                            carriesSecret(&message.type()) ? CStringUtf8("<hidden>")
                                                                           : hexDump(body, shown)));
    }
    written = prefix + static_cast<std::size_t>(size);
    return true;
}

} // namespace Poker
