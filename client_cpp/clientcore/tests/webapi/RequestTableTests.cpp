#include "WebApiFixture.h"

#include <QJsonDocument>
#include <set>

namespace Poker::cc::test {
namespace {

// Parameters written as JSON (strings only, so that texts stay as written).
CWebServicesDataItem params(const char* json)
{
    if (json[0] != '{')
        return CWebServicesDataItem(json); // a root text
    return CWebServicesDataItem::fromJson(QJsonDocument::fromJson(json).object());
}

// The form parts of a multipart/form-data body as "name=value|...", in body order.
std::string formParts(const TestHttpServer::Seen& seen)
{
    const QByteArray type = seen.headers.value("content-type");
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return {};
    QByteArray boundary = "--" + type.mid(at + 9);
    boundary.replace("\"", "");
    std::string out;
    for (qsizetype from = seen.body.indexOf(boundary); from >= 0;) {
        const qsizetype next = seen.body.indexOf(boundary, from + boundary.size());
        const QByteArray part = seen.body.mid(from, next < 0 ? -1 : next - from);
        from = next;
        const qsizetype name = part.indexOf("name=\"");
        const qsizetype headEnd = part.indexOf("\r\n\r\n");
        if (name < 0 || headEnd < 0)
            continue;
        const qsizetype nameEnd = part.indexOf('"', name + 6);
        QByteArray value = part.mid(headEnd + 4);
        if (value.endsWith("\r\n"))
            value.chop(2);
        out += (out.empty() ? "" : "|") + part.mid(name + 6, nameEnd - name - 6).toStdString() + "=" + value.toStdString();
    }
    return out;
}

struct Row {
    int type;
    const char* parameters;
    std::uint64_t extra1, extra2;
    const char* method;
    const char* target; // below "/api/"
    const char* parts;  // form parts, "" for none
};

// Written by hand from the service's interface: every type with its path, method, query and body.
// The fake decoration adds "auth=A" (the URL is https); the web API adds "clientId=C".
const Row kRows[] = {
    {1, "{}", 0, 0, "GET", "clientapi/users/can-change-nick?auth=A&clientId=C", ""},
    {2, "bob", 0, 0, "POST", "clientapi/users/nickname-availability-check?auth=A&clientId=C", "nick=bob"},
    {3, "bob", 0, 0, "POST", "clientapi/users/change-nick?auth=A&clientId=C", "nick=bob"},
    {4, "{}", 0, 0, "GET", "clientapi/friends/count?auth=A&clientId=C", ""},
    {5, "{}", 0, 0, "GET", "treasure-chests/info/open-chests?auth=A&clientId=C", ""},
    {6, R"({"b":"2","a":"1"})", 0, 0, "POST", "regulars/game-environment/settings?auth=A&clientId=C", "a=1|b=2"},
    {7, "{}", 0, 0, "GET", "clientapi/player/account-data?auth=A&clientId=C", ""},
    {8, R"({"x":"1"})", 0, 0, "POST", "clientapi/player/set-data?auth=A&clientId=C", "x=1"},
    {9, "{}", 0, 0, "GET", "clientapi/player/resend-phone-number-confirmation-code?auth=A&clientId=C", ""},
    {10, R"({"code":"77"})", 0, 0, "POST", "clientapi/player/confirm-phone-number?auth=A&clientId=C", "code=77"},
    {11, R"({"hand":"AK"})", 0, 0, "POST", "calculate/chance?auth=A&clientId=C", "hand=AK"},
    {12, R"({"lng":"2","lat":"1.5"})", 0, 0, "GET", "users/check-lat-long-location?auth=A&clientId=C&lat=1.5&lng=2", ""},
    {13, "{}", 0, 0, "GET", "in-app-purchase/app-store/products?auth=A&clientId=C", ""},
    {14, R"({"receiptData":"{}","productId":"p"})", 0, 0, "POST", "in-app-purchase/app-store/transaction/verify?auth=A&clientId=C", "productId=p|receiptData={}"},
    {15, "{}", 0, 0, "GET", "clubs/in-app-purchase/app-store/products?auth=A&clientId=C", ""},
    {16, R"({"page":"2"})", 7, 0, "GET", "clubs/in-app-purchase/internal/products?page=2&auth=A&clientId=C", ""},
    {16, "{}", 7, 9, "GET", "unions/in-app-purchase/internal/products?auth=A&clientId=C", ""},
    {16, "{}", 0, 0, "GET", "in-app-purchase/internal/products?auth=A&clientId=C", ""},
    {17, R"({"productId":"5"})", 3, 0, "POST", "clubs/3/in-app-purchase/internal/product/purchase?auth=A&clientId=C", "productId=5"},
    {17, R"({"productId":"5"})", 3, 4, "POST", "unions/4/in-app-purchase/internal/product/purchase?auth=A&clientId=C", "productId=5"},
    {17, "{}", 0, 0, "POST", "in-app-purchase/internal/product/purchase?auth=A&clientId=C", ""},
    {19, R"({"productId":"p","clubId":"12"})", 0, 0, "POST", "clubs/12/in-app-purchase/app-store/transaction/verify?auth=A&clientId=C", "clubId=12|productId=p"},
    {20, "{}", 0, 0, "GET", "users/get-user-balance?auth=A&clientId=C", ""},
    {21, "{}", 0, 0, "GET", "users/me/in-app-purchase/purchases?auth=A&clientId=C", ""},
    {22, R"({"id":"d"})", 1, 0, "POST", "notifications/onesignal/device/bind-user?auth=A&clientId=C", "id=d"},
    {22, R"({"id":"d"})", 0, 0, "POST", "notifications/onesignal/device?auth=A&clientId=C", "id=d"},
    {23, R"({"clubId":"4"})", 0, 0, "POST", "clubs/4/export/results?auth=A&clientId=C", "clubId=4"},
    {24, "{}", 0, 0, "GET", "users/me/features?auth=A&clientId=C", ""},
    {25, R"({"k":"v"})", 0, 0, "GET", "in-app-purchase/internal/products?k=v&auth=A&clientId=C", ""},
    {26, R"({"productId":"8"})", 0, 0, "POST", "in-app-purchase/internal/product/purchase?auth=A&clientId=C", "productId=8"},
    {27, "{}", 0, 0, "GET", "clubs/in-app-purchase/internal/products?auth=A&clientId=C", ""},
    {28, R"({"productId":"8"})", 6, 0, "POST", "clubs/6/in-app-purchase/internal/product/purchase?auth=A&clientId=C", "productId=8"},
    {29, R"({"accessToken":"T","identityProvider":"g","other":"x"})", 0, 0, "POST", "v2/login?auth=A&clientId=C&identityProvider=g", "accessToken=T"},
    {30, R"({"deviceId":"D1","appsFlyerId":"af"})", 0, 0, "POST", "devices/D1/appsflyer/bind?auth=A&clientId=C", "appsFlyerId=af|deviceId=D1"},
    {31, R"({"from":"0"})", 0, 0, "GET", "money/history?auth=A&clientId=C&from=0", ""},
    {32, R"({"a":"1"})", 0, 0, "POST", "tfa/type?auth=A&clientId=C", "a=1"},
    {33, R"({"a":"1"})", 0, 0, "POST", "tfa/operations?auth=A&clientId=C", "a=1"},
    {34, R"({"a":"1"})", 0, 0, "POST", "tfa/code/send?auth=A&clientId=C", "a=1"},
    {35, R"({"a":"1"})", 0, 0, "POST", "tfa/code/check?auth=A&clientId=C", "a=1"},
    {36, "{}", 0, 0, "GET", "banners/places?include=banner-images&auth=A&clientId=C", ""},
    {37, R"({"unionId":"3"})", 0, 0, "POST", "unions/3/export/results?auth=A&clientId=C", "unionId=3"},
    {38, "{}", 0, 0, "GET", "users/me?auth=A&clientId=C", ""},
    {39, R"({"playerId":"42"})", 0, 0, "GET", "users/42/profile?auth=A&clientId=C", ""},
    {40, R"({"n":"1"})", 0, 0, "POST", "notifications/onesignal/push-notification/opened?auth=A&clientId=C", "n=1"},
    {41, R"({"tournamentId":"9"})", 0, 0, "GET", "tournaments/9/trophies?auth=A&clientId=C", ""},
    {42, "{}", 0, 0, "GET", "casino/category-list?auth=A&clientId=C", ""},
    {43, R"({"identityProvider":"g","accessToken":"T"})", 0, 0, "POST", "auth/oauth2/logout?auth=A&clientId=C", "accessToken=T|identityProvider=g"},
    {44, R"({"email":"e"})", 0, 0, "POST", "users/me/password-restore?auth=A&clientId=C", "email=e"},
    {45, R"({"comment":"hi","playerId":"1","skinKey":"s","x":"no"})", 77, 0, "POST", "/tournaments/77/invite?auth=A&clientId=C", "skinKey=s|playerId=1|comment=hi"},
    {46, "{}", 0, 0, "GET", "avatars/0?auth=A&clientId=C", ""},
    {47, "{}", 0, 0, "GET", "v2/users/me/balance?auth=A&clientId=C", ""},
    {48, R"({"endpoint":"custom/thing","GET":{"q":"1"},"POST":{"p":"2"}})", 1, 0, "POST", "custom/thing?auth=A&clientId=C&q=1", "p=2"},
    {48, R"({"endpoint":"custom/thing","GET":{"q":"1"},"POST":{"p":"2"}})", 0, 0, "GET", "custom/thing?auth=A&clientId=C&q=1", ""},
    // Parameters that would add path segments or query items stay inside their own place.
    {39, R"({"playerId":"../admin?x=1"})", 0, 0, "GET", "users/..%2Fadmin%3Fx%3D1/profile?auth=A&clientId=C", ""},
    {31, R"({"q":"a&b=c+d%"})", 0, 0, "GET", "money/history?auth=A&clientId=C&q=a%26b%3Dc%2Bd%25", ""},
};

TEST_F(WebApiTest, EveryTypeGoesToItsPathWithItsMethodAndBody)
{
    auto requestor = makeRequestor();
    ASSERT_FALSE(requestor->isPinging());
    std::size_t seen = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " -> " << row.target);
        const auto result = requestor->executeRequest(row.type, params(row.parameters), row.extra1, row.extra2);
        ASSERT_NE(result.id, 0) << str(result.error);
        ASSERT_TRUE(runEventsUntil([&] { return server->seen().size() > seen; }));
        const TestHttpServer::Seen& request = server->seen()[seen++];
        EXPECT_EQ(request.method.toStdString(), row.method);
        EXPECT_EQ(request.path.toStdString(), std::string("/api/") + row.target);
        EXPECT_EQ(formParts(request), row.parts);
    }
    // All 48 types are in the table above.
    std::set<int> types;
    for (const Row& row : kRows)
        types.insert(row.type);
    types.insert(wrPurchaseStoreInternal); // its JSON:API body has a test of its own
    EXPECT_EQ(types.size(), 48u);
}

TEST_F(WebApiTest, JsonApiBodyKeepsNumbersUnquoted)
{
    auto requestor = makeRequestor();
    const auto tree = params(R"({"moneyType":"1","products":[{"id":"5","quantity":"2"}]})");
    ASSERT_NE(requestor->executeRequest(wrPurchaseStoreInternal, tree).id, 0);
    ASSERT_TRUE(runEventsUntil([&] { return !server->seen().empty(); }));
    const auto& request = server->seen()[0];
    EXPECT_EQ(request.path.toStdString(), "/api/v3/in-app-purchases/store/internal/purchase?auth=A&clientId=C");
    EXPECT_EQ(request.headers.value("content-type").toStdString(), "application/vnd.api+json");
    EXPECT_EQ(request.body.toStdString(),
              R"({ "data": {"attributes": { "moneyType": 1, "products": [ { "id": 5, "quantity": 2 } ] } } })");
}

TEST_F(WebApiTest, SecondApiAddsLanguageAndClientAndTakesItsOwnProductPaths)
{
    auto requestor = makeRequestor(CWebServicesRequestor::Api2);
    ASSERT_NE(requestor->executeRequest(wrProducts, params(R"({"k":"v"})")).id, 0);
    ASSERT_TRUE(runEventsUntil([&] { return server->seen().size() == 1; }));
    ASSERT_NE(requestor->executeRequest(wrClubProducts).id, 0);
    ASSERT_TRUE(runEventsUntil([&] { return server->seen().size() == 2; }));
    EXPECT_EQ(server->seen()[0].path.toStdString(),
              "/api/v3/in-app-purchases/products?store=internal&isForClubs=false&k=v&auth=A&language=en&client=C");
    EXPECT_EQ(server->seen()[1].path.toStdString(),
              "/api/v3/in-app-purchases/products?store=internal&isForClubs=true&auth=A&language=en&client=C");
}

} // namespace
} // namespace Poker::cc::test
