#include "protocol/messages/CMessage.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/IMessageOrigin.h"
#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"
#include "protocol/serialization/CProtocolVersionScope.h"
#include "protocol/serialization/Codecs.h"

#include <cxxabi.h>
#include <cstdlib>
#include <string>

using vex::base::CStringUtf8;

namespace Poker {

namespace {

constexpr std::uint32_t kDeadlineVersion = 572;
constexpr std::uint32_t kMetadataVersion = 657;

std::string readableTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return name;
}

// The text of any exception as our own plain exception.
vex::base::EException asPlainException(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const vex::base::EException*>(&error))
        return vex::base::EException(own->message());
    vex::base::EException plain(error);
    CStringUtf8 text;
    text.append(error.what());
    plain.appendMessage(text);
    return plain;
}

} // namespace

IMessageOrigin::~IMessageOrigin() = default;

CMessage::CMessage(const CMessageTypeInfo* type, std::shared_ptr<IMessageOrigin> origin, uint64 id,
                   const CStringUtf8& deadlineDate, const CAttributesInfo& metadata)
    : m_type(type)
    , m_origin(std::move(origin))
    , m_id(id)
{
    if (!deadlineDate.empty())
        m_deadlineDate = deadlineDate;
    if (!metadata.attributesEmpty() || !metadata.m_order.empty())
        m_metadata = std::make_unique<CAttributesInfo>(metadata);
    const std::size_t bytes = m_type->holderLayout().blockSize();
    if (bytes != 0) {
        m_ownBlock = std::make_unique_for_overwrite<std::byte[]>(bytes);
        createHolders(m_ownBlock.get(), bytes, false); // last: a failure after it would leave its holders unreleased
    }
}

CMessage::CMessage(HolderBlock block, const CMessageTypeInfo* type, std::shared_ptr<IMessageOrigin> origin, uint64 id,
                   const CMessage* parent)
    : m_type(type)
    , m_origin(std::move(origin))
    , m_id(id)
{
    if (parent) {
        m_deadlineDate = parent->m_deadlineDate;
        if (parent->m_metadata)
            m_metadata = std::make_unique<CAttributesInfo>(*parent->m_metadata);
    }
    if (block.bytes != 0)
        createHolders(*block.place, block.bytes, block.reused && *block.reused); // last, as above
}

CMessage::~CMessage()
{
    if (m_block)
        m_type->holderLayout().release(m_block);
}

void CMessage::createHolders(std::byte* block, std::size_t bytes, bool reused)
{
    const CHolderLayout& layout = m_type->holderLayout();
    const auto makeOther = [](const void* type, std::size_t field) {
        return static_cast<const CMessageTypeInfo*>(type)->createHolder(field);
    };
    layout.build(block, bytes, reused, makeOther, m_type);
    m_block = block;
    m_where = layout.places();
    m_fieldCount = layout.fieldCount();
}

const CAttributesInfo& CMessage::noMetadata() noexcept
{
    static const CAttributesInfo none;
    return none;
}

CAttributesInfo& CMessage::metadata()
{
    if (!m_metadata)
        m_metadata = std::make_unique<CAttributesInfo>();
    return *m_metadata;
}

void CMessage::readMetadata(CInStream& in)
{
    // An empty set is one zero byte (a count of 0): no metadata made for it.
    if (!m_metadata && in.available() > 0 && *in.cursor() == 0) {
        std::uint32_t count = 0;
        codec::VarUInt<std::uint32_t>::read(in, count);
        return;
    }
    metadata().read(in);
}

void CMessage::replaceHolder(std::size_t index, std::unique_ptr<CHolder> holder)
{
    if (m_replaced.empty())
        m_replaced.resize(m_fieldCount);
    m_replaced[index] = std::move(holder);
}

void CMessage::write(COutStream& out) const
{
    if (isHandshakeType()) {
        CProtocolVersionScope<COutStream> scope(out, kHandshakeProtocolVersion);
        writeBody(out);
    } else {
        writeBody(out);
    }
}

void CMessage::writeBody(COutStream& out) const
{
    const auto type = static_cast<std::uint16_t>(m_type->id());
    out.write(&type, 2);
    codec::ObjectId::write(out, m_id);
    if (!isHandshakeType()) {
        if (out.atLeast(kDeadlineVersion))
            codec::String::write(out, m_deadlineDate);
        if (out.atLeast(kMetadataVersion))
            metadata().write(out);
    }
    for (std::size_t i = 0; i < m_fieldCount; ++i)
        fieldAt(i)->write(out);
}

void CMessage::read(CInStream& in)
{
    if (isHandshakeType()) {
        CProtocolVersionScope<CInStream> scope(in, kHandshakeProtocolVersion);
        readBody(in);
    } else {
        readBody(in);
    }
}

void CMessage::readBody(CInStream& in)
{
    // Nested messages come from the factory of this message's type unless the reader chose one.
    const CMessageFactoryScope factoryScope(in, in.messageFactory() ? in.messageFactory() : m_type->factory());

    codec::ObjectId::read(in, m_id);
    if (!isHandshakeType()) {
        if (in.atLeast(kDeadlineVersion))
            codec::String::read(in, m_deadlineDate);
        else
            m_deadlineDate.clear();
        if (in.atLeast(kMetadataVersion))
            readMetadata(in);
    }
    if (m_block)
        m_type->holderLayout().markAllChanged(m_block);
    for (std::size_t i = 0; i < m_fieldCount; ++i) {
        try {
            fieldAt(i)->read(in);
        } catch (const std::exception& error) {
            vex::base::EException plain = asPlainException(error);
            plain.appendMessage(vex::base::format("\nfor holder name=%1", m_type->fieldName(i)));
            throw plain;
        }
    }
}

std::uint64_t CMessage::size(std::uint32_t protocolVersion) const
{
    return bodySize(isHandshakeType() ? static_cast<std::uint32_t>(kHandshakeProtocolVersion) : protocolVersion);
}

std::uint64_t CMessage::bodySize(std::uint32_t protocolVersion) const
{
    std::uint64_t total = 2 + codec::ObjectId::size(m_id, protocolVersion);
    if (!isHandshakeType()) {
        if (versionAtLeast(protocolVersion, kDeadlineVersion))
            total += codec::String::size(m_deadlineDate);
        if (versionAtLeast(protocolVersion, kMetadataVersion))
            total += metadata().size(protocolVersion);
    }
    for (std::size_t i = 0; i < m_fieldCount; ++i)
        total += fieldAt(i)->size(protocolVersion);
    return total;
}

namespace {

// Log texts never fail because of what a message holds.
CStringUtf8 sizeText(const CMessage& message, std::uint32_t protocolVersion)
{
    try {
        return CStringUtf8::fromUInt64(message.size(protocolVersion));
    } catch (const std::exception&) {
        return CStringUtf8("?");
    }
}

} // namespace

CStringUtf8 CMessage::toString(std::uint32_t protocolVersion) const
{
    CStringUtf8 text(256);
    text.append("MESSAGE ").append(m_type->name()).append("[id=").append(m_id);
    if (m_origin) {
        text.append(" sid=").append(m_origin->originId());
        if (const uint64 reference = m_origin->referenceId())
            text.append(" srid=").append(reference);
    }
    if (!m_deadlineDate.empty())
        text.append(" deadlineDate=").append(m_deadlineDate);
    if (!metadata().attributesEmpty()) {
        text.append(" metadata=[");
        for (const auto& entry : metadata().attributes())
            text.append("{\"").append(entry.second.name).append("\":\"").append(entry.second.value).append("\"},");
        text.append("]");
    }
    text.append(" size=").append(sizeText(*this, protocolVersion)).append("]");
    for (std::size_t i = 0; i < m_fieldCount; ++i) {
        const CHolder& field = *fieldAt(i);
        text.append("\n  ").append(m_type->fieldName(i));
        if (field.isRemoved() && !field.isDefault())
            text.append("[DELETED]");
        text.append("=");
        try {
            text.append(field.toString(protocolVersion));
        } catch (const std::exception&) {
            text.append("?");
        }
    }
    return text;
}

CStringUtf8 CMessage::toShortString(std::uint32_t protocolVersion) const
{
    CStringUtf8 text(64);
    text.append("MSG[t=").append(m_type->id()).append(";id=").append(m_id);
    text.append(";size=").append(sizeText(*this, protocolVersion));
    if (m_origin)
        text.append(";sid=").append(m_origin->originId());
    text.append("]");
    return text;
}

std::shared_ptr<CMessage> CMessage::clone() const
{
    // The body goes through the wire form at -1 even for the handshake types, which travel at
    // 458: the copy keeps the whole 64-bit id and every field. Their deadline and metadata are
    // never on the wire, so they are handed over directly.
    const bool handshake = isHandshakeType();
    auto copy = std::make_shared<CMessage>(m_type, m_origin, m_id, handshake ? m_deadlineDate : CStringUtf8(),
                                           handshake ? metadata() : noMetadata());
    COutStream out(-1);
    writeBody(out);
    const std::string_view bytes = out.bytes();
    CInStream in(bytes.data() + 2, static_cast<int>(bytes.size() - 2), -1);
    copy->readBody(in);
    return copy;
}

void CMessage::throwWrongField(int typeId, std::size_t index) const
{
    throw vex::base::ELogicError(vex::base::format("CMessage: field %1 of type %2 asked of a message of type %3 (%4)",
                                                   static_cast<std::uint64_t>(index), typeId, m_type->id(),
                                                   m_type->name()));
}

void CMessage::throwWrongHolderType(const char* fieldName, const std::type_info& found,
                                    const std::type_info& wanted) const
{
    CStringUtf8 foundName;
    foundName.append(readableTypeName(found).c_str());
    CStringUtf8 wantedName;
    wantedName.append(readableTypeName(wanted).c_str());
    throw vex::base::ELogicError(vex::base::format("Wrong holder type '%1' in message '%2' ('%3' instead '%4')",
                                                   fieldName, m_type->name(), foundName, wantedName));
}

} // namespace Poker
