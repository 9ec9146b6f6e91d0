#pragma once

// Helpers of the account record tests: golden rows and the versions worth walking.

#include "protocol/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Poker::test {

inline constexpr std::uint32_t kAllVersions = 0xFFFFFFFFu;

// Bytes of an independent encoder (a Python script written from the wire tables, run
// once; its output pasted here as hex) for one record at one version.
struct Golden {
    std::uint32_t version;
    const char* hex;
};

// `record` writes exactly the golden bytes at each version, announces that size, and the
// bytes read back write the same bytes again.
template <class R>
void expectGoldenRows(const R& record, std::initializer_list<Golden> rows)
{
    for (const Golden& g : rows) {
        const std::string expected = bytes(g.hex);
        EXPECT_EQ(lowerHex(written(record, static_cast<int>(g.version))), lowerHex(expected)) << "version " << g.version;
        const R back = readBack<R>(expected, g.version);
        EXPECT_EQ(lowerHex(bytesOf(back, g.version)), lowerHex(expected)) << "version " << g.version;
    }
}

// The record's gate edges plus the identifier switch at 459.
template <class R>
std::vector<std::uint32_t> edgesWithIdSwitch()
{
    std::vector<std::uint32_t> edges = R::versionEdges();
    edges.push_back(459);
    std::sort(edges.begin(), edges.end());
    return edges;
}

// The exception's text when `f` raises E; a test failure when it does not.
template <class E, class F>
std::string messageOf(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    ADD_FAILURE() << "no exception";
    return {};
}

} // namespace Poker::test
