#pragma once

#include "base/Exceptions.h"

#include <cstdint>

namespace Poker {

// A message whose data ended before its last field: raised once, at the end of the message
// read, naming the message type and the byte where the data ran out.
class EShortMessage : public vex::base::ELogicError {
public:
    EShortMessage(int type, const vex::base::CStringUtf8& typeName, std::uint64_t offset);

    int type() const noexcept { return m_type; }
    std::uint64_t offset() const noexcept { return m_offset; }

private:
    int m_type;
    std::uint64_t m_offset;
};

} // namespace Poker
