// Pushed lobby texts: which notification each type gives, with which parameters.

#include "OfflineModel.h"
#include "base/system/CCrashReportMessage.h"
#include "protocol/serialization/CVHolder.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using test::Offline;
using vex::base::CStringUtf8;

// Receives one LobbyCustomTextMessage and returns every notification but ntMessageReceived.
std::vector<std::unique_ptr<CNotification>> push(Offline& offline, int type, const char* text,
                                                 std::uint64_t confirmationId = 0, bool confirm = false,
                                                 const char* expiration = "")
{
    auto message = Offline::make("LobbyCustomTextMessage");
    message->fieldHolder<CVHolder<int>>("type")->set(type);
    message->fieldHolder<CVHolder<CStringUtf8>>("message")->set(text);
    message->fieldHolder<CVHolder<CStringUtf8>>("expirationDate")->set(expiration);
    message->fieldHolder<CIdHolder>("confirmationId")->set(confirmationId);
    message->fieldHolder<CVHolder<bool>>("confirmationRequired")->set(confirm);
    offline.receive(message);
    std::vector<std::unique_ptr<CNotification>> out;
    for (auto& n : offline.model.notifications().takeAll())
        if (n->type() != ntMessageReceived)
            out.push_back(std::move(n));
    return out;
}

TEST(LobbyCustomText, MarkupAnnouncementsCarryTheDisplayWordAndLinks)
{
    struct Case {
        int type;
        const char* markup;
        std::int32_t word;
        const char* tag;
    };
    const Case cases[] = {
        {1911, R"(<text lobby="true" timeout="30">Hi</text>)", 30 | 0x10000, "Hi"},
        {1911, R"(<text table="true">Hi</text>)", 0x20000, "Hi"},
        {1911, R"(<text lobby="yes" timeout="5">Hi</text>)", 5 | 0x30000, "Hi"},
        {1912, R"(<text lobby="true" timeout="30">Hi</text>)", 30 | 0x60000, "Hi"},
        {1911, R"(<text timeout="70000">Hi</text>)", 0x1170 | 0x30000, "Hi"}, // 70000 = 0x11170
        {1911, R"(<text>Join<link type="t" id="5">now</link>!</text>)", 0x30000,
         R"(Join <a href="poker://t/5/0/0">now</a> !)"},
        {1911, R"(<wrap><text>Line<b>bold</b></text></wrap>)", 0x30000, "Line bold"},
        // A quote in a link attribute stays inside the href.
        {1911, R"(<text><link type="t&quot; onclick=&quot;x">go</link></text>)", 0x30000,
         R"(<a href="poker://t&quot; onclick=&quot;x/0/0/0">go</a>)"},
    };
    for (const Case& c : cases) {
        Offline offline;
        const auto posted = push(offline, c.type, c.markup);
        ASSERT_EQ(posted.size(), 1u) << c.markup;
        EXPECT_EQ(posted[0]->type(), ntTournamentCustomText);
        EXPECT_EQ(posted[0]->intParam(), c.word) << c.markup;
        EXPECT_EQ(posted[0]->tag(), c.tag) << c.markup;
    }
}

TEST(LobbyCustomText, IdsDatesAndConfirmationsByTypeAndProtocol)
{
    Offline offline;
    auto posted = push(offline, 1911, R"(<text objectId="12" tournamentId="34">x</text>)", 99, false,
                       "2030-01-01 00:00:00");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->objectId(), 12u);
    EXPECT_EQ(posted[0]->getUInt64Param("tournamentId"), 34u);
    EXPECT_EQ(posted[0]->getUInt64Param("confirmationId"), 99u); // always on announcements
    EXPECT_EQ(posted[0]->param("expirationDate"), "2030-01-01 00:00:00");

    // A plain push names its id only when a confirmation is required.
    posted = push(offline, 2049, "plain", 99, false, "0000-00-00 00:00:00");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->type(), ntInternalPushNotification);
    EXPECT_EQ(posted[0]->param("message"), "plain");
    EXPECT_EQ(posted[0]->getIntParam("type"), 2049);
    EXPECT_FALSE(posted[0]->hasParam("confirmationId"));
    EXPECT_FALSE(posted[0]->hasParam("expirationDate")); // the null date is no date
    posted = push(offline, 1921, "plain", 99, true);
    EXPECT_EQ(posted.at(0)->getUInt64Param("confirmationId"), 99u);

    offline.model.setServerProtocolVersion(605);
    posted = push(offline, 2049, "old", 0, false, "2030-01-01 00:00:00");
    EXPECT_FALSE(posted.at(0)->hasParam("expirationDate"));
}

TEST(LobbyCustomText, PopupsAndTheirInAppPurchaseNotice)
{
    Offline offline;
    auto posted = push(offline,
                       1913, R"({"title": "T", "text": "body", "link": "poker://x", "sys_type": "in-app-purchase-processed",
                                 "rel": [{"a": 1}, {"b": "c"}]})");
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0]->type(), ntInternalPushNotification);
    EXPECT_EQ(posted[0]->getIntParam("type"), 1913);
    EXPECT_EQ(posted[1]->type(), ntLobbyPopupText);
    EXPECT_EQ(posted[1]->param("title"), "T");
    EXPECT_EQ(posted[1]->param("text"), "body");
    EXPECT_EQ(posted[1]->param("type"), "");
    EXPECT_EQ(posted[1]->param("link"), "poker://x");
    EXPECT_FALSE(posted[1]->hasParam("custom_icon"));
    EXPECT_EQ(posted[1]->param("rel"), R"({"rel":[{"a":1},{"b":"c"}]})");

    // One element that is no object drops the pop-up; the purchase notice already went.
    posted = push(offline, 1913, R"({"text": "x", "sys_type": "in-app-purchase-processed", "rel": [{"a": 1}, 2]})");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->type(), ntInternalPushNotification);

    for (const char* broken : {R"(["text"])", R"({"title": "no text"})", "not json"})
        EXPECT_TRUE(push(offline, 1913, broken).empty()) << broken;
}

TEST(LobbyCustomText, BrokenMarkupAndUnknownTypesAreReportedNotPosted)
{
    Offline offline;
    struct Case {
        int type;
        const char* text;
        const char* report;
    };
    const Case cases[] = {
        {1911, "<text>unclosed", "Error parsing XML of LobbyCustomText"},
        {1911, "<other>no text element</other>", "Error parsing XML of LobbyCustomText"},
        {1912, R"(<text><link id="1">x</link></text>)", "Error parsing XML of LobbyCustomText"},
        {1920, "anything", "LobbyCustomText message of unsupported type received"},
    };
    using vex::base::system::CCrashReportSink;
    CCrashReportSink::setEnabled(true);
    for (const Case& c : cases) {
        CCrashReportSink::clear();
        EXPECT_TRUE(push(offline, c.type, c.text).empty()) << c.text;
        const auto events = CCrashReportSink::events();
        ASSERT_EQ(events.size(), 1u) << c.text;
        EXPECT_EQ(events[0].text, c.report);
        EXPECT_EQ(events[0].level, 2);
    }
}

} // namespace
} // namespace Poker::cdm
