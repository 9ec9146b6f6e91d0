#include "clientcore/app/WebClientUrl.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker::cc {
namespace {

using vex::base::CStringUtf8;

// A context whose every value is known, trusting the hosts "pages.example" and "127.0.0.1".
WebClientContext knownContext()
{
    WebClientContext c;
    c.isTrusted = [](const CStringUtf8& url) {
        const std::string text = url.toStdString();
        return text.find("pages.example") != std::string::npos || text.find("127.0.0.1") != std::string::npos
               || text.starts_with("qrc:");
    };
    c.externalAuthorization = {{"restoresessionurl", "R"}};
    c.persistent = {{"sessionid", "S"}, {"deviceId", "forged"}};
    c.language = "de";
    c.auth = "tok+en/=";
    c.tzMinutes = -210;
    c.skin = "blue";
    c.clientType = "desktop";
    c.deviceId = "dev-1";
    c.webApiUrl = "https://api.pages.example/";
    c.clientId = "cid";
    c.api2Url = "https://api2.pages.example/";
    c.design = "desktop";
    c.playerId = 1001;
    c.sentryDsn = "dsn";
    return c;
}

TEST(WebClientUrl, DecorationOrderAndTransportRule)
{
    // Expected texts written by hand: the items in the documented order, values percent-encoded
    // with only the unreserved characters left ("+" %2B, "/" %2F, "=" %3D, ":" %3A).
    struct Case {
        const char* url;
        const char* expected;
    };
    const Case cases[] = {
        // A trusted https page: every item, persistent "deviceId" never added.
        {"https://pages.example/cashier",
         "https://pages.example/cashier?p=1&restoresessionurl=R&locale=de&auth=tok%2Ben%2F%3D&channel=clients&tz=-210"
         "&skin=blue&client=desktop&deviceId=dev-1&design=desktop&sessionid=S"},
        // The same host over plain http: no session token, no device id, no design.
        {"http://pages.example/cashier", "http://pages.example/cashier?p=1&restoresessionurl=R&locale=de"},
        // An untrusted widget still gets the player id.
        {"https://other.example/w?widgetType=x",
         "https://other.example/w?widgetType=x&p=1&restoresessionurl=R&locale=de&playerId=1001&sentryDSN=dsn"},
        // A trusted widget: web-API items between the device id and the design.
        {"https://pages.example/w?widgetType=x&locale=fr",
         "https://pages.example/w?widgetType=x&p=1&restoresessionurl=R&locale=de&auth=tok%2Ben%2F%3D&channel=clients"
         "&tz=-210&skin=blue&client=desktop&deviceId=dev-1&webApiUrl=https%3A%2F%2Fapi.pages.example%2F&clientId=cid"
         "&api2Url=https%3A%2F%2Fapi2.pages.example%2F&design=desktop&sessionid=S&playerId=1001&sentryDSN=dsn"},
        // Loopback over http may carry the token; a device id already in the URL stays.
        {"http://127.0.0.1:8080/x?deviceId=mine",
         "http://127.0.0.1:8080/x?deviceId=mine&p=1&restoresessionurl=R&locale=de&auth=tok%2Ben%2F%3D&channel=clients"
         "&tz=-210&skin=blue&client=desktop&design=desktop&sessionid=S"},
        // "@" in a value is written %40.
        {"https://other.example/a?mail=a@b", "https://other.example/a?mail=a%40b&p=1&restoresessionurl=R&locale=de"},
    };
    const WebClientContext context = knownContext();
    for (const Case& c : cases)
        EXPECT_EQ(decorateWebClientUrl(c.url, {{"p", "1"}, {"skipped", ""}}, context), c.expected) << c.url;
}

TEST(WebClientUrl, EmptyUrlAndLocalSchemes)
{
    WebClientContext context = knownContext();
    context.isTrusted = [](const CStringUtf8& url) { return url.toStdString().find("localhost") != std::string::npos; };
    context.externalAuthorization.clear();
    context.persistent.clear();
    context.language = "";
    context.playerId = 0;
    // An empty URL is the trusted loopback page, with "en" for an unknown language.
    EXPECT_EQ(decorateWebClientUrl("", {}, context),
              "http://localhost?locale=en&auth=tok%2Ben%2F%3D&channel=clients&tz=-210&skin=blue&client=desktop"
              "&deviceId=dev-1&design=desktop");
    // A file page is not trusted here, yet gets the player id (0 without a player).
    EXPECT_EQ(decorateWebClientUrl("file:///tmp/p.html", {}, context), "file:///tmp/p.html?locale=en&playerId=0&sentryDSN=dsn");
}

TEST(WebClientUrl, SessionTokenTransport)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://h.example/", true},  {"HTTPS://h.example/", true},  {"http://h.example/", false},
        {"ws://h.example/", false},    {"ftp://h.example/", false},   {"file:///x", true},
        {"qrc:/x", true},              {"poker://open", true},        {"http://127.0.0.1:1/", true},
        {"http://localhost/", true},   {"http://127.0.0.1.evil.example/", false}, {"h.example/path", false},
    };
    for (const auto& [url, safe] : cases)
        EXPECT_EQ(isSafeForSessionToken(url), safe) << url;
}

TEST(WebClientUrl, QueryItemReplacementAndParameterLists)
{
    // The first item of the key goes, the new one is appended; a later duplicate stays.
    EXPECT_EQ(setUrlQueryItem("https://h/p?a=1&b=2&a=3", "a", "x y"), "https://h/p?b=2&a=3&a=x%20y");
    UrlParamList list;
    setUrlParam(list, "", "ignored");
    setUrlParam(list, "k", "1");
    setUrlParam(list, "K", "2");
    setUrlParam(list, "k", "3");
    EXPECT_EQ(list, (UrlParamList{{"k", "3"}, {"K", "2"}}));
}

TEST(WebClientUrl, MaskingForLogs)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://h/p?auth=SECRET&x=1&deviceId=D", "https://h/p?auth=...&x=1&deviceId=..."},
        {"https://h/p?xauth=kept&loginToken=T#f", "https://h/p?xauth=kept&loginToken=...#f"},
        {"https://h/p", "https://h/p"},
    };
    for (const auto& [url, masked] : cases)
        EXPECT_EQ(maskedUrl(url), masked) << url;
}

} // namespace
} // namespace Poker::cc
