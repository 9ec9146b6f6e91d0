#include "clientcore/network/CPhonePrefixLoginRetry.h"
#include "clientcore/services/notifications/IQueuedNotificationSink.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

#include <new>

namespace Poker::cc::test {
namespace {

class Requester : public QObject, public IQueuedNotificationSink {
public:
    void handleNotification(Ntf) override {}
    std::uint32_t handledCategories() override { return 0; }
};

struct Sent {
    std::string login;
    IQueuedNotificationSink* requester;
};

class LoginRetryTest : public ::testing::Test {
protected:
    void drain() { QCoreApplication::processEvents(); }

    std::vector<Sent> sent;
    CPhonePrefixLoginRetry retry{[this](const std::string& login, IQueuedNotificationSink* r) { sent.push_back({login, r}); }};
};

TEST(PhonePrefixLogin, OnlyDigitLoginsArePrefixed)
{
    struct Row {
        const char* login;
        std::optional<std::string> expected;
    };
    const Row rows[] = {
        {"0123", "+70123"}, {"", ""}, {"12a3", std::nullopt}, {"+123", std::nullopt}, {" 123", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CPhonePrefixLoginRetry::prefixedLogin("+7", row.login), row.expected) << row.login;
}

TEST_F(LoginRetryTest, RetryRunsFromTheEventLoopWithItsLiveRequester)
{
    Requester requester;
    ASSERT_TRUE(retry.schedule("+7", "0123", &requester));
    EXPECT_TRUE(sent.empty()); // not before the event loop runs
    drain();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].login, "+70123");
    EXPECT_EQ(sent[0].requester, &requester);
    EXPECT_FALSE(retry.isWaiting());
}

TEST_F(LoginRetryTest, RequesterReplacedAtTheSameAddressIsNotHandedOn)
{
    alignas(Requester) unsigned char storage[sizeof(Requester)];
    auto* first = new (storage) Requester;
    ASSERT_TRUE(retry.schedule("+7", "555", first));
    first->~Requester();
    auto* second = new (storage) Requester; // the same address, another object
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    drain();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].login, "+7555");
    EXPECT_EQ(sent[0].requester, nullptr);
    second->~Requester();
}

TEST_F(LoginRetryTest, EmptyLoginWaitsButSendsNothingAndANewRetryReplacesTheOld)
{
    Requester requester;
    ASSERT_TRUE(retry.schedule("+7", "", &requester));
    EXPECT_TRUE(retry.isWaiting());
    drain();
    EXPECT_TRUE(sent.empty());

    ASSERT_TRUE(retry.schedule("+7", "1", &requester));
    ASSERT_TRUE(retry.schedule("+7", "2", nullptr));
    EXPECT_FALSE(retry.schedule("+7", "x", &requester)); // refused; the waiting one stays
    drain();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].login, "+72");
    EXPECT_EQ(sent[0].requester, nullptr);
}

} // namespace
} // namespace Poker::cc::test
