#include "protocol/gamestates/SmallList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

using namespace Poker;

namespace {

using List = SmallList<std::int64_t, 4>;

// std::vector is the model: sizes below, at and past the inline room (4), and far past it.
std::vector<std::int64_t> model(std::size_t n)
{
    std::vector<std::int64_t> v;
    for (std::size_t i = 0; i < n; ++i)
        v.push_back(static_cast<std::int64_t>(i * 1000003 + 7));
    return v;
}

TEST(SmallList, GrowsCopiesAndMovesLikeAVectorOnBothSidesOfTheInlineRoom)
{
    for (std::size_t n : {0u, 3u, 4u, 5u, 9u, 300u}) {
        SCOPED_TRACE(n);
        const std::vector<std::int64_t> expected = model(n);
        List list;
        for (std::int64_t v : expected)
            list.push_back(v);
        ASSERT_EQ(list, expected);

        // A copy owns its values: changing it leaves the original alone (heap or inline).
        List copy = list;
        copy.push_back(-1);
        if (n != 0)
            copy[0] = -2;
        EXPECT_EQ(list, expected);

        // Copy assignment over a list that already went to the heap, and back.
        List big(model(40));
        big = list;
        EXPECT_EQ(big, expected);

        // A move carries the values and leaves the source empty and usable.
        List moved = std::move(list);
        EXPECT_EQ(moved, expected);
        EXPECT_TRUE(list.empty());
        list.push_back(5);
        EXPECT_EQ(list, (std::vector<std::int64_t>{5}));

        List target(model(12));
        target = std::move(moved);
        EXPECT_EQ(target, expected);
        EXPECT_TRUE(moved.empty());
    }
}

TEST(SmallList, ResizeAssignAndClearKeepVectorMeaning)
{
    List list{1, 2};
    list.resize(6, 9); // past the inline room: the old values stay, the new ones are 9
    EXPECT_EQ(list, (std::vector<std::int64_t>{1, 2, 9, 9, 9, 9}));
    list.resize(1);
    EXPECT_EQ(list, (std::vector<std::int64_t>{1}));
    list.resize(3); // grown again: value-initialised, not the old 2 and 9
    EXPECT_EQ(list, (std::vector<std::int64_t>{1, 0, 0}));
    list.assign(2, 7);
    EXPECT_EQ(list, (std::vector<std::int64_t>{7, 7}));
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list == (std::vector<std::int64_t>{0}));
    EXPECT_EQ(List{}, List{});
    EXPECT_FALSE((List{1, 2}) == (List{1, 2, 3}));
}

} // namespace
