#include "protocol/gamestates/GameStateText.h"

#include "protocol/records/RecordText.h"

namespace Poker::gs {

void appendCodeChar(vex::base::CStringUtf8& out, std::int64_t code)
{
    if (code == 0) {
        out.append("\\0");
        return;
    }
    if (code > 0 && code < 0x80) {
        out.append(static_cast<char>(code));
        return;
    }
    static const char kHex[] = "0123456789ABCDEF";
    out.append("\\x");
    const auto value = static_cast<std::uint64_t>(code);
    bool started = false;
    for (int shift = 60; shift >= 0; shift -= 4) {
        const unsigned digit = static_cast<unsigned>((value >> shift) & 15u);
        if (digit != 0 || started || shift == 0) {
            out.append(kHex[digit]);
            started = true;
        }
    }
}

vex::base::CStringUtf8 money(Funds amount)
{
    return rec::plainMoney(amount);
}

void appendDouble(vex::base::CStringUtf8& out, double value)
{
    out.append(vex::base::CStringUtf8::fromDouble(value));
}

void appendBits(vex::base::CStringUtf8& out, const std::vector<bool>& bits)
{
    for (bool b : bits)
        out.append(b ? '*' : '_');
}

} // namespace Poker::gs
