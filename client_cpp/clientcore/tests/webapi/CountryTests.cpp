#include "../services_settings/SettingsFixture.h"
#include "WebApiFixture.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/webapi/CCoreAppIpAddressLocationDetector.h"
#include "protocol/messages/CMessageFactory.h"

namespace Poker::cc::test {
namespace {

class CountryTest : public WebApiTest {
protected:
    void SetUp() override
    {
        settings.SetUp();
        WebApiTest::SetUp();
    }
    void TearDown() override { settings.TearDown(); }

    std::unique_ptr<CCoreAppIpAddressLocationDetector> detector(const QString& service)
    {
        return std::make_unique<CCoreAppIpAddressLocationDetector>(
            model, client, service, [this](const vex::base::CStringUtf8& text) { failures.push_back(str(text)); });
    }

    // The announced countries, "iso/name", in order.
    std::vector<std::string> announced()
    {
        std::vector<std::string> out;
        while (auto n = model.notifications().takeFront())
            if (n->type() == cdm::ntCountryDetected)
                out.push_back(str(n->getParam("countryIsoCode")) + "/" + str(n->getParam("countryName")));
        return out;
    }

    struct Settings : SettingsFixture {
        void TestBody() override {}
        using SettingsFixture::SetUp;
        using SettingsFixture::TearDown;
    } settings;
    // Stepped by nobody: the test reads the model's queue itself.
    static cdm::CClientDataModel::Options manual()
    {
        cdm::CClientDataModel::Options options;
        options.startWorker = false;
        return options;
    }
    cdm::CClientDataModel model{CMessageFactory::instance(), manual()};
    std::vector<std::string> failures;
};

TEST_F(CountryTest, StoredCountryIsAnnouncedAtOnceAndAgainOnlyWhenItChanges)
{
    struct Row {
        const char* answer;
        std::vector<std::string> announced;
        const char* stored;
    };
    const Row rows[] = {
        {R"({"status":"success","country":"Malta","countryCode":"MT"})", {"MT/Malta"}, "MT"},
        {R"({"status":"SUCCESS","country":"Spain","countryCode":"ES"})", {"MT/Malta", "ES/Spain"}, "ES"},
    };
    for (const Row& row : rows) {
        CSettingsStore().setString("CountryIsoCode", "MT");
        CSettingsStore().setString("CountryName", "Malta");
        server->route("/json/", {200, row.answer});
        const std::size_t before = server->seen().size();
        auto finder = detector(server->url(""));
        ASSERT_TRUE(runEventsUntil([&] { return server->seen().size() > before && client.runningCount() == 0; }));
        runEventsFor(20);
        EXPECT_EQ(announced(), row.announced) << row.answer;
        EXPECT_EQ(str(CSettingsStore().getString("CountryIsoCode")), row.stored);
        EXPECT_EQ(server->seen().back().path.toStdString(), "/json/?fields=status,country,countryCode");
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(CountryTest, AnythingButSuccessIsAFailureThatStoresNothing)
{
    const TestHttpServer::Answer answers[] = {{200, R"({"status":"fail","country":"X","countryCode":"XX"})"},
                                              {500, R"({"status":"fail"})"},
                                              {200, R"({"status":"success"})"},
                                              {200, "not json"}};
    for (const auto& answer : answers) {
        server->route("/json/", answer);
        auto finder = detector(server->url(""));
        ASSERT_TRUE(runEventsUntil([&] { return failures.size() == std::size_t(&answer - answers) + 1; })) << answer.body.toStdString();
    }
    EXPECT_EQ(failures[1], R"({"status":"fail"})"); // an error reply with a JSON body reaches the answer handling
    EXPECT_TRUE(announced().empty());
    EXPECT_TRUE(str(CSettingsStore().getString("CountryIsoCode")).empty());
}

TEST_F(CountryTest, PlainHttpServiceAndEarlyDestructionAskNothing)
{
    TestHttpServer plain;
    plain.route("/json/", {200, R"({"status":"success","country":"Malta","countryCode":"MT"})"});
    auto insecure = detector(plain.url(""));
    detector(server->url("")).reset(); // gone before its first step
    runEventsFor(100);
    EXPECT_TRUE(plain.seen().empty());
    EXPECT_TRUE(server->seen().empty());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("https"), std::string::npos);
}

} // namespace
} // namespace Poker::cc::test
