#pragma once

// Byte helpers shared by the protocol tests: hex texts both ways, what a value writes, and
// a value read back from bytes.

#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"
#include "protocol/serialization/ISerializable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

inline std::string hexWithDigits(std::string_view data, const char* digits)
{
    std::string out;
    for (unsigned char c : data) {
        if (!out.empty())
            out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// The bytes as blank-separated pairs: "AC 02".
inline std::string hex(std::string_view data) { return hexWithDigits(data, "0123456789ABCDEF"); }

// The same with lower-case letters: "ac 02".
inline std::string lowerHex(std::string_view data) { return hexWithDigits(data, "0123456789abcdef"); }

// What `record` writes at `version`; the stream must not fail.
template <class R>
std::string bytesOf(const R& record, std::uint32_t version)
{
    COutStream out(static_cast<int>(version));
    record.write(out);
    EXPECT_FALSE(out.isFailed()) << "version " << version;
    return std::string(out.bytes());
}

// What `value` writes at `version`, checking that its `size` announced exactly that.
inline std::string written(const ISerializable& value, int version)
{
    std::string out = bytesOf(value, static_cast<std::uint32_t>(version));
    EXPECT_EQ(value.size(static_cast<std::uint32_t>(version)), out.size()) << "version " << version;
    return out;
}

// `bytes` read into `into` at `version`; the read must succeed and take every byte.
template <class R>
R readBack(const std::string& bytes, std::uint32_t version, R into = R())
{
    CInStream in(bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(version));
    into.read(in);
    EXPECT_FALSE(in.isFailed()) << "version " << version;
    EXPECT_EQ(in.byteCount(), bytes.size()) << "version " << version;
    return into;
}

// The versions around every edge (N-1 and N), the oldest version and -1.
inline std::vector<std::uint32_t> versionsAround(const std::vector<std::uint32_t>& edges)
{
    std::set<std::uint32_t> versions{0, 0xFFFFFFFFu};
    for (std::uint32_t e : edges) {
        versions.insert(e - 1);
        versions.insert(e);
    }
    return {versions.begin(), versions.end()};
}

// At every version around the record's edges: size equals the bytes written, read takes
// exactly those bytes, and the record read back writes the same bytes again.
template <class R>
void expectRoundTripAtEveryEdge(const R& record, const std::vector<std::uint32_t>& edges)
{
    for (std::uint32_t v : versionsAround(edges)) {
        const std::string bytes = bytesOf(record, v);
        EXPECT_EQ(record.size(v), bytes.size()) << "version " << v;
        const R back = readBack<R>(bytes, v);
        EXPECT_EQ(bytesOf(back, v), bytes) << "version " << v;
    }
}

} // namespace Poker::test
