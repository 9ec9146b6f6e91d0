#pragma once

#include "protocol/serialization/COutStream.h"
#include "protocol/serialization/ISerializable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace Poker::test {

// "AC 02" -> the two bytes; blanks are ignored.
inline std::string bytes(std::string_view hex)
{
    std::string out;
    int high = -1;
    for (char c : hex) {
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else continue;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<char>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

inline std::string hex(std::string_view data)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : data) {
        if (!out.empty())
            out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// What `value` writes at `version`, checking that its `size` announced exactly that.
inline std::string written(const ISerializable& value, int version)
{
    COutStream out(version);
    value.write(out);
    EXPECT_EQ(value.size(static_cast<std::uint32_t>(version)), out.byteCount()) << "version " << version;
    return std::string(out.bytes());
}

} // namespace Poker::test
