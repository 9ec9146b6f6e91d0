#include "protocol/games/GameTypeText.h"

namespace Poker {

vex::base::CStringUtf8 gameTypeCharText(std::int32_t gameType)
{
    const auto byte = static_cast<std::uint8_t>(gameType & 0xFF);
    if (byte == 0)
        return vex::base::CStringUtf8("\\0");
    if (byte >= 0x20 && byte < 0x7F) {
        const char text[2] = {static_cast<char>(byte), 0};
        return vex::base::CStringUtf8(text);
    }
    static const char kHex[] = "0123456789ABCDEF";
    const char text[5] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 15], 0};
    return vex::base::CStringUtf8(text);
}

} // namespace Poker
