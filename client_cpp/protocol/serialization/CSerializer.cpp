#include "protocol/serialization/CSerializer.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/serialization/CSerializerAsNonObject.h"

#include <algorithm>
#include <string>

using vex::base::CStringUtf8;

namespace Poker {

namespace codec {

void throwVarIntTooLong(unsigned shift, std::uint64_t value)
{
    throw vex::base::ELogicError(
        vex::base::format("CVarUIntMSBSerializer::read: offset is too large: offset=%1, value=%2", shift, value));
}

void throwStringTooLong(std::uint64_t length)
{
    throw vex::base::ELogicError(vex::base::format(
        "CSerializer<CStringUtf8>: text length '%1' exceeds the limit of %2 bytes", length, kMaxStringLength));
}

void appendDouble(CStringUtf8& out, double value)
{
    out.append(CStringUtf8::fromDouble(value));
}

void readStringSlow(CInStream& in, CStringUtf8& value, std::uint32_t length)
{
    // Fewer bytes than stated: what arrives makes the text, and the stream fails. The text
    // grows chunk by chunk with what really arrives, so a forged length never allocates its
    // stated size.
    constexpr std::size_t kChunk = 0x10000;
    std::string buffer;
    for (std::size_t done = 0; done < length && !in.isFailed();) {
        const std::size_t n = std::min<std::size_t>(kChunk, length - done);
        buffer.resize(done + n, '\0');
        in.read(buffer.data() + done, n);
        done += n;
    }
    value.initFromUTF8Range(buffer.data(), buffer.data() + buffer.size());
}

} // namespace codec

namespace detail {

namespace {

CStringUtf8 labelled(const char* label, std::size_t reserve)
{
    CStringUtf8 text(reserve);
    text.append(label);
    return text;
}

} // namespace

CStringUtf8 valueText(bool value)
{
    return value ? CStringUtf8("true") : CStringUtf8("false");
}

CStringUtf8 valueText(char value)
{
    const auto byte = static_cast<unsigned char>(value);
    CStringUtf8 text;
    if (byte != 0)
        text.appendCodePoint(byte); // bytes above 127 show as the Latin-1 character
    return text;
}

CStringUtf8 valueText(unsigned char value)
{
    return labelled("[unsigned char] ", 20).append(static_cast<unsigned>(value));
}

CStringUtf8 valueText(short value)
{
    return labelled("[short] ", 16).append(static_cast<int>(value));
}

CStringUtf8 valueText(unsigned short value)
{
    return labelled("[unsigned short] ", 24).append(static_cast<unsigned>(value));
}

CStringUtf8 valueText(int value)
{
    return labelled("[int] ", 20).append(value);
}

CStringUtf8 valueText(unsigned value)
{
    return labelled("[unsigned int] ", 28).append(value);
}

CStringUtf8 valueText(double value)
{
    return labelled("[double] ", 32).append(CStringUtf8::fromDouble(value));
}

CStringUtf8 valueText(std::int64_t value)
{
    return CStringUtf8::fromInt64(value);
}

CStringUtf8 valueText(std::uint64_t value)
{
    return labelled("[unsigned __int64] ", 40).append(value);
}

CStringUtf8 valueText(const CStringUtf8& value)
{
    return value;
}

CStringUtf8 countText(double count)
{
    return CStringUtf8::fromDouble(count);
}

CStringUtf8 countText(std::int64_t count)
{
    return CStringUtf8::fromInt64(count);
}

CStringUtf8 countText(std::uint64_t count)
{
    return CStringUtf8::fromUInt64(count);
}

void throwListTooLongOnWrite(const CStringUtf8& count, std::uint64_t limit)
{
    throw vex::base::EVectorMaxSizeExceed(vex::base::format("Vector size too long: write %1 of %2", count, limit));
}

void throwListTooLongOnRead(const CStringUtf8& count, std::uint64_t limit)
{
    throw vex::base::EVectorMaxSizeExceed(vex::base::format("Vector size too long: read %1 of %2", count, limit));
}

} // namespace detail

const CSerializer<ISerializable>& CSerializer<ISerializable>::instance() noexcept
{
    static const CSerializer shared;
    return shared;
}

void CSerializer<ISerializable>::writeSince(COutStream& out, const ISerializable& record, std::uint32_t since) const
{
    if (out.atLeast(since))
        write(out, record);
}

void CSerializer<ISerializable>::write(COutStream& out, const ISerializable& record) const
{
    record.write(out);
}

void CSerializer<ISerializable>::readSince(CInStream& in, ISerializable& record, const ISerializable& defaultRecord,
                                           std::uint32_t since) const
{
    if (in.atLeast(since))
        read(in, record);
    else
        copyThroughWire(defaultRecord, record);
}

void CSerializer<ISerializable>::readIfPresent(CInStream& in, ISerializable& record, std::uint32_t since) const
{
    if (in.atLeast(since))
        read(in, record);
}

void CSerializer<ISerializable>::read(CInStream& in, ISerializable& record) const
{
    record.read(in);
}

void CSerializer<ISerializable>::read(CInStream& in, ISerializable& record, const CStringUtf8& mode) const
{
    record.read(in, mode);
}

std::uint64_t CSerializer<ISerializable>::size(const ISerializable& record, std::uint32_t protocolVersion) const
{
    return record.size(protocolVersion);
}

CStringUtf8 CSerializer<ISerializable>::toString(const ISerializable& record, std::uint32_t protocolVersion) const
{
    return record.toString(protocolVersion);
}

const CSerializerAsNonObject& CSerializerAsNonObject::instance() noexcept
{
    static const CSerializerAsNonObject shared;
    return shared;
}

void copyThroughWire(const ISerializable& from, ISerializable& to)
{
    COutStream out(-1);
    from.write(out);
    const std::string_view bytes = out.bytes();
    CInStream in(bytes.data(), static_cast<int>(bytes.size()), -1);
    to.read(in);
}

} // namespace Poker
