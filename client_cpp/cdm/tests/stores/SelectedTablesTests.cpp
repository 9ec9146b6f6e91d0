#include "cdm/stores/CSelectedTables.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

const int a = 0, b = 0;
const void* const r1 = &a;
const void* const r2 = &b;

TEST(SelectedTables, KeysAreIdBarIndex)
{
    EXPECT_EQ(CSelectedTables::makeKey(123, 0), "123|0");
    EXPECT_EQ(CSelectedTables::makeKey(5, 1), "5|1");
    EXPECT_EQ(CSelectedTables::makeKey(51, 0), "51|0");
    EXPECT_EQ(CSelectedTables::makeKey(18446744073709551615ull, 7), "18446744073709551615|7");
}

TEST(SelectedTables, RequesterCounting)
{
    CSelectedTables selected;
    selected.add(0, 0, r1);
    EXPECT_FALSE(selected.contains(0, 0)); // id 0 is never registered

    selected.add(5, 1, r1);
    selected.add(5, 1, r1); // a requester counts once
    EXPECT_TRUE(selected.contains(5, 1));
    EXPECT_FALSE(selected.contains(51, 0)); // 5|1 and 51|0 do not collide
    selected.remove(5, 1, r1);
    EXPECT_FALSE(selected.contains(5, 1));

    selected.add(5, 1, r1);
    selected.add(5, 1, r2);
    selected.remove(5, 1, nullptr); // never added: nothing changes
    selected.remove(5, 1, r1);
    EXPECT_TRUE(selected.contains(5, 1)); // r2 still interested
    selected.remove(5, 1, r2);
    EXPECT_FALSE(selected.contains(5, 1));

    selected.add(7, 0, r1);
    selected.add(8, 2, r2);
    selected.clear();
    EXPECT_FALSE(selected.contains(7, 0));
    EXPECT_FALSE(selected.contains(8, 2));
    selected.add(7, 0, r1);
    EXPECT_TRUE(selected.contains(7, 0));
}

} // namespace
} // namespace Poker::cdm
