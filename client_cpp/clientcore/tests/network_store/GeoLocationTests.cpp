#include "../webapi/WebApiFixture.h"

#include "clientcore/location/CGeoLocationProcessor.h"

#include <gtest/gtest.h>

namespace Poker::cc::test {
namespace {

// A position source the test drives by hand.
class FakeSource : public QGeoPositionInfoSource {
public:
    explicit FakeSource(QObject* parent) : QGeoPositionInfoSource(parent) {}
    void setUpdateInterval(int msec) override { interval = msec; }
    int updateInterval() const { return interval; }
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override { ++starts; }
    void stopUpdates() override { ++stops; }
    void requestUpdate(int) override {}
    void move(double latitude, double longitude)
    {
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc()));
    }
    void fail(Error error) { emit errorOccurred(error); }

    int interval = 0, starts = 0, stops = 0;
};

class Recorder : public IGeoLocationProcessorEvents {
public:
    void geoLocationPositionUpdated(CGeoLocationProcessor&, double lat, double lon) override
    {
        events.push_back("position " + std::to_string(lat) + " " + std::to_string(lon));
    }
    void geoLocationChecked(CGeoLocationProcessor&, double, double, bool canLogin, const std::string& error) override
    {
        events.push_back("checked " + std::to_string(canLogin) + " " + error);
    }
    void geoLocationFailed(CGeoLocationProcessor&, const std::string& error, bool denied) override
    {
        events.push_back("failed " + error + " " + std::to_string(denied));
    }
    std::vector<std::string> events;
};

constexpr const char* kCheckPath = "/api/users/check-lat-long-location";

class GeoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!web.start())
            GTEST_SKIP() << "openssl is not available";
        api = web.requestor("/api/");
        answerChecks(R"({"data":{"success":true}})");
    }
    void TearDown() override { processor.reset(); }

    CGeoLocationProcessor& make(CGeoLocationProcessor::Config config)
    {
        processor = std::make_unique<CGeoLocationProcessor>(*api, config);
        processor->setSourceFactory([this](QObject* parent) {
            source = new FakeSource(parent);
            return source;
        });
        processor->addListener(&recorder);
        return *processor;
    }
    // How the service answers the checks from now on.
    void answerChecks(const char* body, int status = 200) { web.server->route(kCheckPath, {status, body}); }
    // No check reached the service in a while.
    bool noCheckSent()
    {
        runEventsFor(100);
        return web.server->seen().empty();
    }

    LoopbackWebApi web;
    std::unique_ptr<CWebServicesRequestor> api;
    Recorder recorder;
    FakeSource* source = nullptr;
    std::unique_ptr<CGeoLocationProcessor> processor;
};

TEST_F(GeoTest, WithoutSourcesTheListenersHearNoSource)
{
    make({true, false, false, {}});
    processor->setSourceFactory([](QObject*) { return nullptr; });
    processor->requestLocationDetection();
    EXPECT_EQ(recorder.events, std::vector<std::string>{"failed error-message.geo-location.no-source 0"});
    EXPECT_TRUE(noCheckSent());
}

TEST_F(GeoTest, PositionIsCheckedByTheWebApi)
{
    make({true, false, false, "client-7"});
    processor->requestLocationDetection();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->interval, 10000);
    answerChecks(R"({"data":{"attributes":{"success":"True","region":"EU"}}})");
    source->move(10.5, -3.25);
    ASSERT_TRUE(web.waitFinished(1));
    // The configured client id replaces the requestor's own.
    EXPECT_EQ(web.paths(), std::vector<std::string>{"/api/users/check-lat-long-location?auth=A&clientId=client-7"
                                                    "&latitude=10.5&longitude=-3.25"});
    EXPECT_TRUE(processor->canLogin());
    EXPECT_EQ(processor->region(), "EU");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"position 10.500000 -3.250000", "checked 1 "}));

    // Standing still (10 and -10 count as the same place) stops the updates shortly after.
    source->move(-10.5004, -3.25);
    runEventsFor(50);
    EXPECT_EQ(processor->source(), nullptr);
}

TEST_F(GeoTest, RefusedLoginCarriesTheAnswersError)
{
    make({true, false, false, {}});
    answerChecks("down", 500);
    processor->requestLocationDetection();
    source->move(1, 2);
    CWebServicesDataItem older;
    older["data"]["success"] = CWebServicesDataItem("true");
    processor->webServiceRequestDidFinish(*api, wrCheckLatLongLocation, 99999, true, older); // not the check in flight
    EXPECT_FALSE(processor->checkDone());
    ASSERT_TRUE(web.waitFinished(1));
    EXPECT_FALSE(processor->checkDone()); // a failed check tells nobody
    EXPECT_EQ(recorder.events, std::vector<std::string>{"position 1.000000 2.000000"});

    // Moved on: checked again; without "success" the login is refused with the message.
    answerChecks(R"({"data":{"message":"not here"}})");
    source->move(1.5, 2);
    ASSERT_TRUE(web.waitFinished(2));
    EXPECT_TRUE(processor->checkDone());
    EXPECT_FALSE(processor->canLogin());
    EXPECT_EQ(recorder.events.back(), "checked 0 not here");
}

TEST_F(GeoTest, PositioningErrorsBeforeAPositionOnly)
{
    struct Case {
        QGeoPositionInfoSource::Error error;
        const char* expected;
    };
    const Case cases[] = {{QGeoPositionInfoSource::AccessError, "failed error-message.geo-location.access-error 1"},
                          {QGeoPositionInfoSource::ClosedError, "failed error-message.geo-location.closed-error 0"},
                          {QGeoPositionInfoSource::UpdateTimeoutError, "failed error-message.operation-failed 0"}};
    for (const Case& c : cases) {
        recorder.events.clear();
        make({true, false, false, {}});
        processor->requestLocationDetection();
        source->fail(c.error);
        EXPECT_EQ(recorder.events, std::vector<std::string>{c.expected});
        EXPECT_EQ(processor->source(), nullptr);
    }
    recorder.events.clear();
    make({true, false, false, {}});
    processor->requestLocationDetection();
    source->move(1, 2);
    source->fail(QGeoPositionInfoSource::AccessError);
    EXPECT_EQ(recorder.events.size(), 1u); // only the position
}

TEST_F(GeoTest, RefusedPermissionIsAnAccessErrorAndAGrantAfterStopStartsNothing)
{
    make({true, false, false, {}});
    std::function<void(bool)> answer;
    processor->setPermissionCheck([] { return CGeoLocationProcessor::Undetermined; });
    processor->setPermissionRequest([&](std::function<void(bool)> a) { answer = std::move(a); });
    processor->requestLocationDetection();
    ASSERT_TRUE(answer);
    answer(false);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"failed error-message.geo-location.access-error 1"});

    processor->requestLocationDetection();
    processor->stopLocationDetection(true);
    answer(true);
    EXPECT_EQ(source, nullptr);
}

TEST_F(GeoTest, CountryListTurnsTheWebCheckOff)
{
    make({true, false, true, {}});
    processor->requestLocationDetection();
    source->move(1, 2);
    EXPECT_TRUE(noCheckSent());
}

TEST_F(GeoTest, CheckRefusedByTheRequestorFailsWithItsText)
{
    web.environment.clientIdText = "";
    make({true, false, false, {}});
    processor->requestLocationDetection();
    source->move(1, 2);
    EXPECT_EQ(recorder.events.back(), "failed error-message.web-service.clientId-not-found 0");
    EXPECT_TRUE(noCheckSent());
}

} // namespace
} // namespace Poker::cc::test
