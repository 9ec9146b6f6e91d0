#include "cdm/connection/ConnectionMessageTypes.h"
#include "base/Exceptions.h"
#include "cdm/stores/CConnectionQualityMeter.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdDescriptor.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CValueFieldDescriptor.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

constexpr int kGetTableSpectators = 250; // an untimed request in these tests
constexpr int kAnswer = 1600;
constexpr int kBadAnswer = 1601;

const CMessageFactory& factory()
{
    static CMessageFactory* f = [] {
        auto* made = new CMessageFactory;
        registerConnectionMessageTypes(*made); // ClientPing 277, ClientVersion 6
        made->registerMessageType(kGetTableSpectators, "GetTableSpectators", {});
        made->registerMessageType(kAnswer, "Answer", {new CIdDescriptor("srcMsgId", "", 0, 0)});
        made->registerMessageType(kBadAnswer, "BadAnswer",
                                  {new CValueFieldDescriptor<int>("srcMsgId", "", 0, 0)});
        return made;
    }();
    return *f;
}

// A meter on a clock the test moves by hand.
struct MeterFixture {
    std::int64_t now = 1000000;
    CConnectionQualityMeter meter{[this] { return now; }};

    std::uint64_t send(int type = kClientPing)
    {
        auto request = factory().createInstance(type);
        meter.onMessageSent(*request);
        return request->id();
    }
    void answer(std::uint64_t requestId)
    {
        auto answer = factory().createInstance(kAnswer);
        answer->fieldHolder<CIdHolder>("srcMsgId")->set(requestId);
        meter.onMessageReceived(*answer);
    }
    void ping(std::int64_t delayMs)
    {
        const std::uint64_t id = send();
        now += delayMs;
        answer(id);
    }
};

TEST(ConnectionQualityMeter, LevelsAtTheThresholds)
{
    struct Case {
        std::vector<std::int64_t> delays;
        int level;
    };
    const Case cases[] = {
        {{100, 120, 140}, 0}, {{150}, 0}, {{151}, 1}, {{350}, 1},  {{351}, 2},
        {{1500}, 2},          {{1501}, 3}, {{2000}, 3}, {{2001}, 4}, {{0, 0, 0}, 0}, // sub-millisecond answers
    };
    for (const Case& c : cases) {
        MeterFixture f;
        for (std::int64_t delay : c.delays)
            f.ping(delay);
        EXPECT_EQ(f.meter.level(), c.level) << c.delays.front();
        f.now += 100000; // answered delays do not grow with time
        EXPECT_EQ(f.meter.level(), c.level) << c.delays.front();
    }
}

TEST(ConnectionQualityMeter, DisconnectedUntilTheNextAnswer)
{
    MeterFixture f;
    EXPECT_EQ(f.meter.level(), 4); // fresh
    f.ping(100);
    EXPECT_EQ(f.meter.level(), 0);
    f.meter.onDisconnected();
    EXPECT_EQ(f.meter.level(), 4);
    f.answer(999999); // matches nothing, still proves the connection lives
    EXPECT_EQ(f.meter.level(), 0);
}

TEST(ConnectionQualityMeter, UnansweredRequestsCountWithTheirWait)
{
    MeterFixture f;
    f.ping(100);
    f.send();
    f.now += 5000; // (100 + 5000) / 2 = 2550 ms
    EXPECT_EQ(f.meter.level(), 4);
}

TEST(ConnectionQualityMeter, WindowAndUntimedTypes)
{
    MeterFixture f;
    f.ping(100);
    f.send(kGetTableSpectators); // untimed: never queued
    f.now += 10000;
    EXPECT_EQ(f.meter.level(), 0);

    f.now += 300000; // the ping leaves the window: no measurement
    EXPECT_EQ(f.meter.level(), 4);
    f.ping(2000); // the answer walks over the stale entry and prunes it
    EXPECT_EQ(f.meter.level(), 3);
}

TEST(ConnectionQualityMeter, AnswerFieldOfTheWrongKindThrows)
{
    MeterFixture f;
    auto bad = factory().createInstance(kBadAnswer);
    EXPECT_THROW(f.meter.onMessageReceived(*bad), vex::base::ELogicError);
}

} // namespace
} // namespace Poker::cdm
