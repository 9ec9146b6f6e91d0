#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>

namespace Poker {

class CInStream;
class COutStream;

// A protocol record. Each record writes its own fields in a fixed order and decides from
// the stream's protocol version which of them are on the wire; `size` is exactly what
// `write` appends at that version. Versions compare as unsigned numbers (-1 = every field).
//
// Derived classes that override `read(CInStream&)` and still want the mode overload
// visible on their own type add `using ISerializable::read;`.
class ISerializable {
public:
    virtual void write(COutStream& out) const = 0;
    virtual void read(CInStream& in) = 0;
    // A read with a mode; records that know no modes read as usual.
    virtual void read(CInStream& in, const vex::base::CStringUtf8& mode);
    virtual std::uint64_t size(std::uint32_t protocolVersion) const = 0;
    virtual vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const = 0;
    virtual ~ISerializable();

protected:
    ISerializable() = default;
    ISerializable(const ISerializable&) = default;
    ISerializable& operator=(const ISerializable&) = default;
};

} // namespace Poker
