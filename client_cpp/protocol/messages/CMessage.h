#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/CAttributesInfo.h"
#include "protocol/messages/CMessageTypeInfo.h"
#include "protocol/messages/FieldRef.h"
#include "protocol/serialization/CHolder.h"
#include "protocol/serialization/ISerializable.h"

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Poker {

class IMessageOrigin;

// One protocol message: its type, id, deadline text, metadata and one holder per field.
// Body on the wire: the 16-bit type, the id (var-uint from protocol 459, else 4 bytes), for
// other than the handshake types the deadline (from 572) and the metadata (from 657), then
// every present field in field order. The handshake types 6, 68 and 669 are always coded at
// protocol 458, whatever the stream's version.
class CMessage : public ISerializable {
public:
    CMessage(const CMessageTypeInfo* type, std::shared_ptr<IMessageOrigin> origin, uint64 id,
             const vex::base::CStringUtf8& deadlineDate, const CAttributesInfo& metadata);
    // The holders' block, given by whoever allocates the message: `*place` holds `bytes`
    // (type->holderLayout().blockSize() when it was read) aligned for new[], valid from the
    // constructor's start until after the destructor. The factory puts it right behind the
    // message in the message's own allocation. `*reused` (when given) tells that the block held
    // a message before, whose holders it may keep.
    struct HolderBlock {
        std::byte* const* place;
        std::size_t bytes;
        const bool* reused = nullptr;
    };
    // With a parent, the message copies its deadline and metadata.
    CMessage(HolderBlock block, const CMessageTypeInfo* type, std::shared_ptr<IMessageOrigin> origin, uint64 id,
             const CMessage* parent);
    ~CMessage() override;

    CMessage(const CMessage&) = delete;
    CMessage& operator=(const CMessage&) = delete;

    using ISerializable::read;
    void write(COutStream& out) const override;
    // Reads the body after the 16-bit type. A field's error comes out as a plain EException
    // whose text ends with "\nfor holder name=" and the field's name.
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toShortString(std::uint32_t protocolVersion) const;

    // Same type, origin and id; everything else copied through the wire form at version -1.
    std::shared_ptr<CMessage> clone() const;

    static bool isHandshakeType(int typeId) noexcept { return typeId == 6 || typeId == 68 || typeId == 669; }
    bool isHandshakeType() const noexcept { return isHandshakeType(m_type->id()); }
    // The version this message is coded at on a stream of `protocolVersion`.
    ProtocolVersion codingVersion(ProtocolVersion protocolVersion) const noexcept
    {
        return isHandshakeType() ? kHandshakeProtocolVersion : protocolVersion;
    }

    const CMessageTypeInfo& type() const noexcept { return *m_type; }
    int typeId() const noexcept { return m_type->id(); }
    const vex::base::CStringUtf8& typeName() const noexcept { return m_type->name(); }
    uint64 id() const noexcept { return m_id; }
    void setId(uint64 id) noexcept { m_id = id; }
    const std::shared_ptr<IMessageOrigin>& origin() const noexcept { return m_origin; }
    void setOrigin(std::shared_ptr<IMessageOrigin> origin) noexcept { m_origin = std::move(origin); }
    const vex::base::CStringUtf8& deadlineDate() const noexcept { return m_deadlineDate; }
    void setDeadlineDate(const vex::base::CStringUtf8& date) { m_deadlineDate = date; }
    // Most messages carry none: the metadata is made on the first change.
    const CAttributesInfo& metadata() const noexcept { return m_metadata ? *m_metadata : noMetadata(); }
    CAttributesInfo& metadata();

    std::size_t fieldCount() const noexcept { return m_fieldCount; }
    // A read-only message gives read-only holders. Holders handed out for change are noted, so
    // that the message's end and the next message in its memory deal only with those.
    const CHolder& holder(std::size_t index) const noexcept { return *fieldAt(index); }
    CHolder& holder(std::size_t index) noexcept { return *changeableAt(index); }
    // Puts another holder in a field's place (the same kind of holder, for the field's type).
    // The holder it replaces is released with the message.
    void replaceHolder(std::size_t index, std::unique_ptr<CHolder> holder);

    // The holder of the named field as holder kind H (a derived kind passes). An unknown name
    // or another kind throws ELogicError.
    template <class H>
    const H* fieldHolder(const char* fieldName) const
    {
        return typedHolder<H>(fieldName);
    }
    template <class H>
    H* fieldHolder(const char* fieldName)
    {
        const auto index = static_cast<std::size_t>(m_type->fieldIndex(fieldName));
        const H* typed = typedHolderAt<H>(index, fieldName);
        markChanged(index);
        return const_cast<H*>(typed);
    }

    // The field that `ref` names, without a look-up by name. A reference of another type or
    // holder kind throws ELogicError.
    template <class H>
    const H& at(FieldRef<H> ref) const
    {
        return *typedHolder<H>(ref);
    }
    template <class H>
    H& at(FieldRef<H> ref)
    {
        const H* typed = typedHolder<H>(ref);
        markChanged(ref.index);
        return const_cast<H&>(*typed);
    }

private:
    // The holder as kind H, or null. Most look-ups name the holder's exact class: one compare
    // of the class names (the same address within one program) instead of a search of bases.
    template <class H>
    static const H* asHolder(const CHolder* holder) noexcept
    {
        if (typeid(*holder) == typeid(H))
            return static_cast<const H*>(holder);
        return dynamic_cast<const H*>(holder);
    }
    template <class H>
    const H* typedHolder(FieldRef<H> ref) const
    {
        if (ref.typeId != m_type->id() || ref.index >= m_fieldCount)
            throwWrongField(ref.typeId, ref.index);
        const CHolder* holder = fieldAt(ref.index);
        if (const H* typed = asHolder<H>(holder))
            return typed;
        throwWrongHolderType(m_type->fieldName(ref.index), typeid(*holder), typeid(H));
    }
    template <class H>
    const H* typedHolder(const char* fieldName) const
    {
        return typedHolderAt<H>(static_cast<std::size_t>(m_type->fieldIndex(fieldName)), fieldName);
    }
    template <class H>
    const H* typedHolderAt(std::size_t index, const char* fieldName) const
    {
        const CHolder* holder = fieldAt(index);
        if (const H* typed = asHolder<H>(holder))
            return typed;
        throwWrongHolderType(fieldName, typeid(*holder), typeid(H));
    }

    // The block of the field slots and the holders (see CHolderLayout) when the message
    // allocated it itself.
    std::unique_ptr<std::byte[]> m_ownBlock;
    const CMessageTypeInfo* m_type;
    std::shared_ptr<IMessageOrigin> m_origin;
    uint64 m_id;
    std::byte* m_block = nullptr;        // the holders' block (null without fields)
    const std::uint32_t* m_where = nullptr; // where each field's holder is in it (CHolderLayout::places)
    std::size_t m_fieldCount = 0;
    // Holders put in by replaceHolder, by field (empty until the first replacement).
    std::vector<std::unique_ptr<CHolder>> m_replaced;

    CHolder* fieldAt(std::size_t index) const noexcept
    {
        if (!m_replaced.empty() && m_replaced[index]) [[unlikely]]
            return m_replaced[index].get();
        return CHolderLayout::holderAt(m_block, m_where[index]);
    }
    void markChanged(std::size_t index) noexcept
    {
        if (m_block)
            CHolderLayout::markChanged(m_block, index);
    }
    CHolder* changeableAt(std::size_t index) noexcept
    {
        markChanged(index);
        return fieldAt(index);
    }
    vex::base::CStringUtf8 m_deadlineDate;
    std::unique_ptr<CAttributesInfo> m_metadata; // null: none

    static const CAttributesInfo& noMetadata() noexcept;
    void readMetadata(CInStream& in);

    [[noreturn]] void throwWrongField(int typeId, std::size_t index) const;
    [[noreturn]] void throwWrongHolderType(const char* fieldName, const std::type_info& found,
                                           const std::type_info& wanted) const;
    void createHolders(std::byte* block, std::size_t bytes, bool reused);
    void writeBody(COutStream& out) const;
    void readBody(CInStream& in);
    std::uint64_t bodySize(std::uint32_t protocolVersion) const;
};

} // namespace Poker
