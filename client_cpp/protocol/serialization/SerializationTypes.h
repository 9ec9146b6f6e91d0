#pragma once

#include <cstdint>

namespace Poker {

using int64 = std::int64_t;
using uint64 = std::uint64_t;
using id_type = std::uint64_t;
// A protocol version, the same type for streams, holders, descriptors and records. Versions
// compare as unsigned numbers, so -1 (every field) stands above every version.
using ProtocolVersion = std::uint32_t;

// Longest list that any side of the protocol accepts.
inline constexpr std::uint32_t kMaxListSize = 50000;
// Longest text that a reader takes (bytes).
inline constexpr std::uint32_t kMaxStringLength = 0x400000;
// From this protocol version on, object ids travel as a var-uint of all 64 bits.
inline constexpr std::uint32_t kVarIdProtocolVersion = 459;
// The version-handshake messages are always coded at this version.
inline constexpr ProtocolVersion kHandshakeProtocolVersion = 458;

// Protocol versions compare as unsigned numbers, so -1 stands above every version.
constexpr bool versionAtLeast(std::uint32_t protocolVersion, std::uint32_t version) noexcept
{
    return protocolVersion >= version;
}

// Whether a field is on the wire at a protocol version. A field that is not removed
// carries its first version; a removed field the first version that no longer has it.
constexpr bool isFieldPresent(bool removed, std::uint32_t fieldVersion, std::uint32_t protocolVersion) noexcept
{
    return removed ? protocolVersion < fieldVersion : protocolVersion >= fieldVersion;
}

} // namespace Poker
