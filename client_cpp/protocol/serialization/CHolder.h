#pragma once

#include "protocol/serialization/ISerializable.h"
#include "protocol/serialization/SerializationTypes.h"

#include <cstdint>

namespace Poker {

// The value holder of one message field. It keeps the value, whether it was given (set),
// and the two presence facts copied from the field's descriptor: the removed mark and
// the version (first version on the wire, or for a removed field the first without it).
// Writing, reading and size apply the presence test to the stream's version; the text
// form renders the value for the log.
class CHolder : public ISerializable {
public:
    ~CHolder() override;

    virtual bool isSet() const { return m_isSet; }
    virtual bool isRemoved() const { return m_removed; }
    // The value equals the zero value of its type (not the descriptor's default).
    virtual bool isDefault() const = 0;

    bool isPresent(std::uint32_t protocolVersion) const noexcept
    {
        return isFieldPresent(m_removed, m_version, protocolVersion);
    }

    bool m_isSet = false;
    bool m_removed;
    std::uint32_t m_version;

protected:
    CHolder(bool removed, std::uint32_t version) noexcept : m_removed(removed), m_version(version) {}
    CHolder(const CHolder&) = delete;
    CHolder& operator=(const CHolder&) = delete;
};

} // namespace Poker
