#pragma once

#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Poker::test {

template <class R>
std::string bytesOf(const R& record, std::uint32_t version)
{
    COutStream out(static_cast<int>(version));
    record.write(out);
    return std::string(out.bytes());
}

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

inline std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

} // namespace Poker::test
