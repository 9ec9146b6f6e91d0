#pragma once

// The round trip of a record schema's record: at every version around its gates (see
// TestSupport.h), and at -1, where every field travels, a copy read back that prints like
// the original.

#include "protocol/serialization/Record.h"
#include "protocol/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker::test {

template <class R>
void expectRecordRoundTrip(const R& r)
{
    SCOPED_TRACE(RecordCodec<R>::name() ? RecordCodec<R>::name() : RecordCodec<R>::listName());
    expectRoundTripAtEveryEdge(r, R::versionEdges());
    const R back = readBack<R>(bytesOf(r, 0xFFFFFFFFu), 0xFFFFFFFFu);
    EXPECT_EQ(std::string(back.toString(0xFFFFFFFFu).c_str()), std::string(r.toString(0xFFFFFFFFu).c_str()));
}

} // namespace Poker::test
