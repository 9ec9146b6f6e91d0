#include "protocol/messages/EShortMessage.h"

#include "base/Format.h"

namespace Poker {

EShortMessage::EShortMessage(int type, const vex::base::CStringUtf8& typeName, std::uint64_t offset)
    : vex::base::ELogicError(
          vex::base::format("message %1 (type %2) is cut short: the data ends at byte %3", typeName, type, offset))
    , m_type(type)
    , m_offset(offset)
{
}

} // namespace Poker
