#include "WebApiFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Poker::cc::test {
namespace {

TEST(ResponseParsing, EachTypeTakesItsShape)
{
    struct Row {
        int type;
        const char* answer;
        bool success;
        const char* result; // text form of the result tree
    };
    const Row rows[] = {
        {38, R"({"data":{"id":"7","name":"A"}})", true, R"({ "data": { "id": 7, "name": A } })"},
        {38, R"({"data":"x"})", false, ""},
        {38, R"({"data":{"n":12345678901234}})", true, R"({ "data": { "n": 1.234567890123e+13 } })"},
        {1, R"({"data":{"canChange":true,"remainingPoints":3,"receivedPoints":1,"requiredPoints":4,"x":0}})", true,
         R"({ "data": { "canChange": true, "receivedPoints": 1, "remainingPoints": 3, "requiredPoints": 4 } })"},
        {2, R"({"data":{"available":false,"validationCode":"c"}})", true, R"({ "data": { "available": false, "validationCode": c } })"},
        {4, R"({"data":5})", true, R"({ "data": 5 })"},
        {4, R"({"data":{}})", false, ""},
        {5, R"({"count":3})", true, R"({ "data": 3 })"},
        {8, R"({"anything":1})", true, ""},
        {9, R"({"messages":["sent"],"success":true})", true, R"({ "data": [ sent ] })"},
        {10, R"({"messages":["m"],"success":false})", false, R"({ "data": [ m ] })"},
        {11, R"({"data":[1],"messageId":"m1"})", true, R"({ "data": [ 1 ], "messageId": m1 })"},
        {11, R"({"data":{}})", false, ""},
        {12, R"({"data":{"attributes":{"success":true,"region":"EU","message":"m"}}})", true,
         R"({ "data": { "canLogin": true, "error": m, "region": EU } })"},
        {12, R"({"errors":[{"detail":"a"},{"title":"x"},{"detail":"b"}]})", false, "{ \"data\": { \"canLogin\": false, \"error\": a\nb } }"},
        {12, R"({"other":1})", false, ""},
        {13, R"({"data":[{"id":"1"}],"included":[{"t":"x"}]})", true,
         R"({ "data": { "included": [ { "t": x } ], "products": [ { "id": 1 } ] } })"},
        {25, R"({"data":[{"id":"1"}],"included":{"t":"x"}})", true, R"({ "data": { "products": [ { "id": 1 } ] } })"},
        {27, R"({"data":{},"errors":[{"detail":"e"}]})", false, R"({ "data": { "error": e } })"},
        {14, R"({"errors":[{"detail":"bad"}]})", false, R"({ "data": { "error": bad } })"},
        {14, R"({})", true, ""},
        {18, R"({"data":{"attributes":{"success":true,"product-id":"9"}}})", true, R"({ "data": { "productId": 9, "success": true } })"},
        {28, R"({"data":{"success":false}})", true, R"({ "data": { "productId": , "success": false } })"},
        {18, R"({"errors":[{"detail":"no"}]})", false, R"({ "data": { "error": no } })"},
        {20, R"({"data":[{"a":"1"}]})", true, R"({ "data": { "balances": [ { "a": 1 } ] } })"},
        {29, R"({"data":"tok"})", true, R"({ "data": { "data": tok } })"},
        {29, R"({})", false, ""},
        {31, R"({"data":["x"]})", true, R"({ "data": { "items": [ x ] } })"},
        {34, R"({"data":{"attributes":{"time-to-next-send":30,"is-valid":true}}})", true,
         R"({ "data": { "is-valid": true, "time-to-next-send": 30 } })"},
        {41, R"({"data":[]})", true, R"({ "data":  })"},
        {43, R"({"data":{"x":"1"}})", true, R"({ "data": { "x": 1 } })"},
        {45, R"({"errors":[]})", false, R"({ "data": { "error":  } })"},
        {0, R"({})", false, R"({ "code": -1, "error": error-message.web-service.unknown-request-type })"},
        {48, R"({})", false, R"({ "code": -1, "error": error-message.web-service.unknown-request-type })"},
    };
    for (const Row& row : rows) {
        CWebServicesDataItem result;
        const QJsonObject answer = QJsonDocument::fromJson(row.answer).object();
        const QJsonObject before = answer;
        EXPECT_EQ(CWebServicesRequestor::parseResponse(row.type, answer, result), row.success) << row.type << " " << row.answer;
        EXPECT_EQ(str(result.toString()), row.result) << row.type << " " << row.answer;
        EXPECT_EQ(answer, before); // reading never changes the answer
    }
}

class DeliveryTest : public WebApiTest {};

TEST_F(DeliveryTest, SuccessRulesErrorRecordsAndRawListeners)
{
    server->route("/api/users/me", {200, R"({"code":12,"error":"Bad"})"});
    server->route("/api/clientapi/player/set-data", {200, "done"});
    server->route("/api/regulars/game-environment/settings", {200, "OK:0:SUCCESS"});
    server->route("/api/custom", {200, "not json"});
    server->route("/api/users/me/features", {200, "  {\"data\":[]} \n"});
    auto api = makeRequestor();
    RecordingListener rawListener;
    rawListener.raw = true;
    api->addListener(&rawListener);
    api->addListener(&rawListener); // once only

    const int me = api->executeRequest(wrUserMe).id;
    ASSERT_TRUE(waitFinished(1));
    CWebServicesDataItem parts;
    parts["k"] = CWebServicesDataItem("v");
    const int set = api->executeRequest(wrSetAccountData, parts).id;
    ASSERT_TRUE(waitFinished(2));
    const int env = api->executeRequest(wrGameEnvironmentSettings, parts).id;
    ASSERT_TRUE(waitFinished(3));
    CWebServicesDataItem custom;
    custom["endpoint"] = CWebServicesDataItem("custom");
    const int raw = api->executeRequest(wrCustomEndpoint, custom).id;
    ASSERT_TRUE(waitFinished(4));

    const auto line = [](int type, int id, const char* rest) { return std::to_string(type) + ":" + std::to_string(id) + ":" + rest; };
    const auto id = [](int type, int n) { return std::to_string(type) + ":" + std::to_string(n); };
    EXPECT_EQ(listener.started, (std::vector<std::string>{id(38, me), id(8, set), id(6, env), id(48, raw)}));
    EXPECT_EQ(listener.finished,
              (std::vector<std::string>{line(38, me, R"(0:{ "code": 12, "error": Bad })"),
                                        line(8, set, R"(0:{ "code": -1, "data": { "code": -1, "error": done }, "error": done })"),
                                        line(6, env, "1:"), line(48, raw, "1:raw")}));
    ASSERT_EQ(listener.rawResults.size(), 1u);
    EXPECT_EQ(listener.rawResults[0], QJsonDocument::fromJson(R"({"errors":[{"detail":"not json"}]})").object());
    // A listener that wants raw answers gets every one as raw, the service's object included.
    EXPECT_EQ(rawListener.finished, (std::vector<std::string>{line(38, me, "0:raw"), line(8, set, "0:raw"),
                                                               line(6, env, "1:raw"), line(48, raw, "1:raw")}));
    EXPECT_EQ(rawListener.rawResults[0], QJsonDocument::fromJson(R"({"code":12,"error":"Bad"})").object());

    // Blanks around a JSON answer do not matter.
    api->removeListener(&rawListener);
    const int features = api->executeRequest(wrUserFeatures).id; // GET: the HTTP status decides
    ASSERT_TRUE(waitFinished(5));
    EXPECT_EQ(listener.finished.back(), line(24, features, R"(1:{ "code": 0, "data": { "products":  } })"));
}

} // namespace
} // namespace Poker::cc::test
