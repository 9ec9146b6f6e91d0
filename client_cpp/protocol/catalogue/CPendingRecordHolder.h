#pragma once

#include "protocol/serialization/CHolder.h"

namespace Poker::catalogue {

// Stands in for a field whose record is not built yet. The message type is registered
// and the field keeps its place; reading, writing or sizing it where it is on the wire
// raises ELogicError naming the record, so no message is ever coded without it.
class CPendingRecordHolder : public CHolder {
public:
    CPendingRecordHolder(const char* recordName, bool removed, ProtocolVersion version) noexcept
        : CHolder(removed, version)
        , m_recordName(recordName)
    {
    }

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(ProtocolVersion protocolVersion) const override;
    vex::base::CStringUtf8 toString(ProtocolVersion protocolVersion) const override;
    bool isDefault() const override { return true; }

    const char* recordName() const noexcept { return m_recordName; }

private:
    [[noreturn]] void refuse() const;

    const char* m_recordName;
};

} // namespace Poker::catalogue
