#include "protocol/records/RecordText.h"

namespace Poker::rec {

void appendLetter(vex::base::CStringUtf8& out, std::int32_t code)
{
    const auto byte = static_cast<std::uint8_t>(code & 0xFF);
    if (byte == 0) {
        out.append("\\0");
    } else if (byte < 0x80) {
        out.append(static_cast<char>(byte));
    } else {
        static constexpr char kHex[] = "0123456789ABCDEF";
        const char escape[5] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF], '\0'};
        out.append(escape);
    }
}

void appendBoolWord(vex::base::CStringUtf8& out, bool value)
{
    out.append(value ? "true" : "false");
}

} // namespace Poker::rec
