#include "../services_events/EventLoop.h"

#include "clientcore/network/location/CGeoLocationProcessor.h"
#include "clientcore/network/store/WebServicesStandIn.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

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

class GeoTest : public ::testing::Test {
protected:
    CGeoLocationProcessor& make(CGeoLocationProcessor::Config config)
    {
        processor = std::make_unique<CGeoLocationProcessor>(api, config);
        processor->setSourceFactory([this](QObject* parent) {
            source = new FakeSource(parent);
            return source;
        });
        processor->addListener(&recorder);
        return *processor;
    }
    void answerCheck(const char* data, bool succeeded = true)
    {
        const QJsonObject answer{{"data", QJsonDocument::fromJson(data).object()}};
        api.finish(wrCheckLatLongLocation, api.sent().back().id, succeeded, answer);
    }

    CWebApiStandIn api{"https://api.test/"};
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
    EXPECT_TRUE(api.sent().empty());
}

TEST_F(GeoTest, PositionIsCheckedByTheWebApi)
{
    make({true, false, false, "client-7"});
    processor->requestLocationDetection();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->interval, 10000);
    source->move(10.5, -3.25);
    ASSERT_EQ(api.sent().size(), 1u);
    const QJsonObject sent = api.sent()[0].parameters.toObject();
    EXPECT_EQ(sent.value("latitude").toString(), "10.5");
    EXPECT_EQ(sent.value("longitude").toString(), "-3.25");
    EXPECT_EQ(sent.value("clientId").toString(), "client-7");
    answerCheck(R"({"canLogin":"True","region":"EU"})");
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
    processor->requestLocationDetection();
    source->move(1, 2);
    api.finish(wrCheckLatLongLocation, 99, true, {}); // an older check: ignored
    EXPECT_FALSE(processor->checkDone());
    answerCheck(R"({"error":"not here"})");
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
    EXPECT_TRUE(api.sent().empty());
}

} // namespace
} // namespace Poker::cc::test
