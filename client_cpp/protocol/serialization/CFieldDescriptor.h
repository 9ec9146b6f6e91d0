#pragma once

#include <cstdint>
#include <memory>

#include "protocol/serialization/HolderClass.h"
#include "protocol/serialization/SerializationTypes.h"

namespace Poker {

class CHolder;

// One field of one message type: its name, a description, the protocol versions in which
// it is on the wire and its default; the factory of the field's holder. Descriptors are
// built once, when the catalogue is registered, and only read afterwards.
class CFieldDescriptor {
public:
    // `name` and `description` must outlive the descriptor (the catalogue passes literals).
    CFieldDescriptor(const char* name, const char* description, ProtocolVersion version) noexcept
        : m_name(name)
        , m_description(description ? description : "")
        , m_version(version)
    {
    }
    virtual ~CFieldDescriptor();

    CFieldDescriptor(const CFieldDescriptor&) = delete;
    CFieldDescriptor& operator=(const CFieldDescriptor&) = delete;

    // The fixed type-name text of the descriptor's kind.
    virtual const char* typeName() const = 0;
    // A new holder for one message: not set, with this field's removed mark, version and
    // initial value.
    virtual std::unique_ptr<CHolder> createHolder() const = 0;
    // The class and starting state of the same holder when a message may build it straight
    // into its holder block; a null class when only createHolder can make it.
    virtual PlacedHolder placement() const { return {}; }

    // The field left the protocol at `version`: it is on the wire only below it.
    CFieldDescriptor* markRemoved(ProtocolVersion version) noexcept
    {
        m_version = version;
        m_removed = true;
        return this;
    }

    const char* name() const noexcept { return m_name; }
    const char* description() const noexcept { return m_description; }
    ProtocolVersion version() const noexcept { return m_version; }
    bool isRemoved() const noexcept { return m_removed; }

    const char* m_name;
    const char* m_description;
    ProtocolVersion m_version;
    bool m_removed = false;
};

} // namespace Poker
