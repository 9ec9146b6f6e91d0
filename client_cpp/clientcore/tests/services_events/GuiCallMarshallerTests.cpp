#include "EventLoop.h"

#include "clientcore/services/marshaller/CGuiCallMarshaller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Poker::cc::test {
namespace {

struct Target : IGuiCallMarshaller {
    std::vector<std::pair<unsigned, QList<std::uint64_t>>> calls;
    std::vector<std::thread::id> threads;
    int handleMarshalledCall(unsigned methodId, const QList<std::uint64_t>& arguments) override
    {
        calls.emplace_back(methodId, arguments);
        threads.push_back(std::this_thread::get_id());
        return static_cast<int>(methodId) * 10 + static_cast<int>(arguments.size());
    }
};

TEST(GuiCallMarshaller, OwnerThreadCallsRunAtOnceInBothForms)
{
    Target target;
    CGuiCallMarshaller marshaller(&target);
    EXPECT_EQ(marshaller.marshalCall(3, true, {5, 0, 7}), 31);
    EXPECT_EQ(marshaller.marshalCall(4, false), 40);
    ASSERT_EQ(target.calls.size(), 2u);
    EXPECT_EQ(target.calls[0].second, QList<std::uint64_t>{5}) << "the list ends at the first 0";
}

TEST(GuiCallMarshaller, WorkerCallsRunOnTheOwnerThread)
{
    Target target;
    CGuiCallMarshaller marshaller(&target);
    std::atomic<int> blockingResult{-1};
    std::atomic<int> queuedResult{-1};
    std::thread worker([&] {
        queuedResult = marshaller.marshalCall(1, false, {9});
        blockingResult = marshaller.marshalCall(2, true, {8, 7});
    });
    EXPECT_TRUE(runEventsUntil([&] { return blockingResult.load() != -1; }));
    worker.join();
    EXPECT_EQ(queuedResult.load(), 0);
    EXPECT_EQ(blockingResult.load(), 22);
    ASSERT_EQ(target.calls.size(), 2u);
    EXPECT_EQ(target.calls[0].first, 1u);
    EXPECT_EQ(target.calls[1].second, (QList<std::uint64_t>{8, 7}));
    EXPECT_EQ(target.threads[0], std::this_thread::get_id());
    EXPECT_EQ(target.threads[1], std::this_thread::get_id());
}

TEST(GuiCallMarshaller, AnInvocationWithNothingPendingDoesNothing)
{
    Target target;
    CGuiCallMarshaller marshaller(&target);
    EXPECT_EQ(marshaller.invokeMarshalledMethod(), 0);
    EXPECT_TRUE(target.calls.empty());
}

} // namespace
} // namespace Poker::cc::test
