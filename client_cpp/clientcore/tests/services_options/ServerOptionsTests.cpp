#include "QuietSessionHost.h"

#include "clientcore/services/options/CPersistentGameOptions.h"
#include "clientcore/manager/CServerPlayerOptions.h"
#include "clientcore/services/options/PlayerOptionKeys.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/webapi/CSessionDurationManagerImpl.h"
#include "clientcore/webapi/ISessionDurationHost.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CPlayerOptionInfo.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Poker::cc::test {
namespace {

using gui::CRgbaColor;
using vex::base::CStringUtf8;
using Lines = std::vector<std::string>;
using Options = std::vector<std::pair<const char*, const char*>>;

constexpr unsigned kRead = 71;
constexpr unsigned kSave = 73;
constexpr unsigned kDelete = 82;

std::shared_ptr<CMessage> withOptions(int type, const Options& options)
{
    auto message = CMessageFactory::instance().createInstance(type);
    auto* list = message->fieldHolder<CVecHolder<CPlayerOptionInfo>>("optionsList");
    for (const auto& [key, value] : options)
        list->add(CPlayerOptionInfo(key, value));
    return message;
}

std::shared_ptr<CMessage> query(unsigned operation, const Options& options)
{
    auto message = withOptions(385, options);
    message->fieldHolder<CVHolder<unsigned>>("operation")->set(operation);
    return message;
}

std::shared_ptr<CMessage> result(int code)
{
    auto message = CMessageFactory::instance().createInstance(1);
    message->fieldHolder<CVHolder<int>>("resultCode")->set(code);
    return message;
}

// A read of the given keys only, or of every key of the login read.
std::shared_ptr<CMessage> readOf(const Options& keys)
{
    return query(kRead, keys);
}
std::shared_ptr<CMessage> fullRead()
{
    auto message = query(kRead, {});
    auto* list = message->fieldHolder<CVecHolder<CPlayerOptionInfo>>("optionsList");
    for (const CStringUtf8& key : playerOptionKeys())
        list->add(CPlayerOptionInfo(key, ""));
    return message;
}

class ServerOptionsTest : public FreshSettings {
protected:
    void answer(const std::shared_ptr<CMessage>& request, const Options& received)
    {
        server.onPlayerOptionsAnswer(*request, *withOptions(386, received));
    }

    RecordingHost host;
    CPersistentGameOptions options{host};
    std::int64_t now = 1000000;
    CServerPlayerOptions server{options, host, [this] { return now; }};
};

TEST_F(ServerOptionsTest, TheLoginReadHasAsManyKeysAsTheTable)
{
    // The table has 74 keys; reading them all is what counts as a full read.
    EXPECT_EQ(playerOptionKeys().size(), 74u);
    EXPECT_EQ(playerOptionKeys().front(), CStringUtf8("ConsiderReRegisterInSpin"));
    EXPECT_EQ(playerOptionKeys()[40], CStringUtf8("TableHotKeys_CheckHotKeySequence"));
    EXPECT_EQ(playerOptionKeys().back(), CStringUtf8("AddPlayMoneyUnlockDelay"));
}

TEST_F(ServerOptionsTest, ReceivedValuesAreStoredWithoutBeingSentBack)
{
    host.optionSwitches.useChangeCashButtons = true;
    answer(fullRead(), {{"HideLoginMessage", " 1 "},
                        {"PlayerCustomSubRate", "12"},
                        {"AutoRebuyAmountInBb", "75"},
                        {"RunItTwice", "1"},
                        {"AllowEmojis", "true"}, // only "1" is set
                        {"PlayerChatColor", "ff0000ff"},
                        {"player_avatar_backlight_7", "#80FF0000"},
                        {"player_avatar_backlight_8", "#F00"},
                        {"player_avatar_backlight_x", "#80FF0000"},
                        {"FavoriteTable", "3;12"},
                        {"PlayerSometimeOpenedGames", "gt.holdem, gt.unknown ,nothing"},
                        {"AddPlayMoneyUnlockDelay", "soon"},
                        {"SessionSeconds", "12"}});
    EXPECT_FALSE(server.showLoginMessage());
    EXPECT_EQ(server.playerCustomSubRate(), 12);
    EXPECT_EQ(options.autoRebuyAmountInBb(), 75);
    EXPECT_TRUE(options.runItTwice());
    EXPECT_FALSE(options.allowEmojis());
    EXPECT_EQ(options.playerChatColor(), (CRgbaColor{255, 0, 0, 255}));
    CRgbaColor colour;
    ASSERT_TRUE(options.avatarBacklightColor(7, colour));
    EXPECT_EQ(colour, (CRgbaColor{255, 0, 0, 128}));
    ASSERT_TRUE(options.avatarBacklightColor(8, colour));
    EXPECT_EQ(colour, (CRgbaColor{0, 0, 0, 0}));
    EXPECT_TRUE(options.favorites().isFavoriteTable(12));
    EXPECT_EQ(options.openedGameTypes(), (std::unordered_set<std::int32_t>{72}));
    EXPECT_EQ(options.playMoneyUnlockDelay(), 0);
    EXPECT_TRUE(host.take().empty());
    EXPECT_EQ(host.notifications.back(), (std::pair<int, std::uint64_t>{81, 0}));
}

TEST_F(ServerOptionsTest, PackedColourTextsAreOnlyForTheChatColour)
{
    answer(readOf({{"player_avatar_backlight_7", ""}}), {{"player_avatar_backlight_7", "ff0000ff"}});
    CRgbaColor colour;
    ASSERT_TRUE(options.avatarBacklightColor(7, colour));
    EXPECT_EQ(colour, (CRgbaColor{0, 0, 0, 0}));
    answer(readOf({{"PlayerChatColor", ""}}), {{"PlayerChatColor", "zz"}}); // does not parse: unchanged
    EXPECT_EQ(options.playerChatColor(), (CRgbaColor{0, 0, 0, 0}));
}

TEST_F(ServerOptionsTest, OneBetButtonKeyResetsTheOthersOnlyWhenButtonsAreInUse)
{
    gui::CRatesSliderButtons changed = options.changeCashButtons();
    changed.setPreFlopKind(0, "cbt.allin");
    changed.setPostFlopValue(4, 10.0);
    options.gui::CGameOptionsHolder::setChangeCashButtons(changed);

    answer(readOf({{"ChangeCashBtn3PreKey", ""}}), {{"ChangeCashBtn3PreKey", "cbt.custombb"}});
    EXPECT_EQ(options.changeCashButtons().preFlopKind(0), CStringUtf8("cbt.allin")); // not in use: unchanged
    EXPECT_EQ(options.changeCashButtons().preFlopKind(2), CStringUtf8("cbt.bank"));

    host.optionSwitches.useChangeCashButtons = true;
    answer(readOf({{"ChangeCashPercent2", ""}}), {{"ChangeCashPercent2", "inf"}}); // not taken, no mark
    EXPECT_EQ(options.changeCashButtons().preFlopKind(0), CStringUtf8("cbt.allin"));

    answer(readOf({{"ChangeCashBtn3PreKey", ""}}), {{"ChangeCashBtn3PreKey", "cbt.custombb"}});
    const gui::CRatesSliderButtons& buttons = options.changeCashButtons();
    EXPECT_EQ(buttons.preFlopKind(2), CStringUtf8("cbt.custombb"));
    EXPECT_EQ(buttons.preFlopKind(0), CStringUtf8("cbt.min"));
    EXPECT_EQ(buttons.postFlopValue(4), 60.0);
    EXPECT_TRUE(host.take().empty());
}

TEST_F(ServerOptionsTest, NotesFromTheServerAreReadAsPlainTextAndBadOnesDropped)
{
    answer(readOf({{"player_note_7", ""}}),
           {{"player_note_7", R"(<note id="7" nick="bob" note="&lt;b&gt;tight&lt;/b&gt;"/>)"},
            {"player_note_8", R"(<!DOCTYPE n [<!ENTITY e "boom">]><note id="8" nick="eve" note="&e;"/>)"},
            {"player_note_9", "not xml"}});
    ASSERT_NE(options.playerNotes().find(7), nullptr);
    EXPECT_EQ(options.playerNotes().find(7)->noteAsRichText(), QString("&lt;b&gt;tight&lt;/b&gt;"));
    EXPECT_EQ(options.playerNotes().find(8), nullptr);
    EXPECT_EQ(host.notifications.front(), (std::pair<int, std::uint64_t>{65, 7}));
    EXPECT_EQ(host.notifications.size(), 2u); // the note and the closing "options changed"
}

TEST_F(ServerOptionsTest, ConfirmedSavesRemoveTheMigratedLocalCopies)
{
    CSettingsStore settings;
    settings.setBool("PlayerSpecificOptions/9/AutoRebuyEnabled", true);
    settings.setBool("RunItTwice", true);
    settings.setBool("ShowRatesSliderButtons", true); // kept: bet buttons are not in use
    settings.setInt("PlayerSubRate_9", 4);
    settings.setString("PlayerSpecificOptions/9/AvatarsBacklight", "x");
    const Options saved{{"AutoRebuyEnabled", "1"}, {"RunItTwice", "1"}, {"ShowRatesSliderButtons", "1"},
                        {"PlayerCustomSubRate", "4"}, {"player_avatar_backlight_3", "#FF000000"}};

    server.onPlayerOptionsAnswer(*query(kSave, saved), *result(3));
    EXPECT_TRUE(CSettingsStore().contains("PlayerSpecificOptions/9/AutoRebuyEnabled"));
    EXPECT_TRUE(CSettingsStore().contains("RunItTwice"));

    server.onPlayerOptionsAnswer(*query(kSave, saved), *result(0));
    CSettingsStore after;
    EXPECT_FALSE(after.contains("PlayerSpecificOptions/9/AutoRebuyEnabled"));
    EXPECT_FALSE(after.contains("RunItTwice"));
    EXPECT_FALSE(after.contains("PlayerSubRate_9"));
    EXPECT_FALSE(after.contains("PlayerSpecificOptions/9/AvatarsBacklight"));
    EXPECT_TRUE(after.contains("ShowRatesSliderButtons"));
    EXPECT_EQ(host.notifications, (std::vector<std::pair<int, std::uint64_t>>{{81, 0}}));
}

TEST_F(ServerOptionsTest, NoteConfirmationsSettleThePendingSaves)
{
    options.setPlayerNote("7", "bob", "first");
    options.setPlayerNote("7", "bob", "second");
    host.take();
    const Options note{{"player_note_7", ""}};
    server.onPlayerOptionsAnswer(*query(kSave, note), *result(0)); // one save still open
    EXPECT_TRUE(options.playerNotes().find(7)->changed());
    server.onPlayerOptionsAnswer(*query(kSave, note), *result(0));
    EXPECT_FALSE(options.playerNotes().find(7)->changed());

    // A refused delete still tells the views about that player.
    host.notifications.clear();
    server.onPlayerOptionsAnswer(*query(kDelete, note), *result(3));
    EXPECT_EQ(host.notifications, (std::vector<std::pair<int, std::uint64_t>>{{65, 7}}));
    // A read answered by a result is no answer to apply.
    server.onPlayerOptionsAnswer(*query(kRead, note), *result(0));
    EXPECT_EQ(host.notifications.size(), 1u);
}

TEST_F(ServerOptionsTest, SeatedPlayersAreAskedForAtMostEveryFiveMinutes)
{
    server.requestSeatedPlayersOptions({7, 9});
    server.requestSeatedPlayersOptions({7});
    EXPECT_EQ(host.take(), (Lines{"read player_note_7 player_avatar_backlight_7"}));

    now += CServerPlayerOptions::kSeatedPlayerRefreshMs;
    host.pending = {"player_note_7"};
    server.requestSeatedPlayersOptions({7});
    EXPECT_EQ(host.take(), (Lines{"read player_avatar_backlight_7"}));

    host.loggedIn = false;
    now += CServerPlayerOptions::kSeatedPlayerRefreshMs;
    server.requestSeatedPlayersOptions({7});
    EXPECT_TRUE(host.take().empty());
}

TEST_F(ServerOptionsTest, RemovingANoteDeletesItOnlyWhenThereWasOne)
{
    options.setPlayerNote("7", "bob", "x");
    host.take();
    server.removePlayerNote(8);
    server.removePlayerNote(7);
    EXPECT_EQ(host.take(), (Lines{"delete player_note_7"}));
}

} // namespace
} // namespace Poker::cc::test

namespace Poker::cc::test {
namespace {

class SessionOptionsTest : public ServerOptionsTest {
protected:
    SessionOptionsTest()
    {
        host.sessions = &sessions;
        host.optionSwitches.useResponsibleGaming = true;
        host.responsibleGamingAvailable = true;
    }
    QuietSessionHost sessionHost;
    CSessionDurationManagerImpl sessions{sessionHost, false, [] { return CStringUtf8("2026-03-10 10:00:00"); }};
};

TEST_F(SessionOptionsTest, SessionValuesApplyOnlyWithResponsibleGaming)
{
    host.responsibleGamingAvailable = false;
    answer(readOf({{"MaxSessionSeconds", ""}}), {{"MaxSessionSeconds", "600"}});
    EXPECT_EQ(sessions.maxSessionSeconds(), -1);

    host.responsibleGamingAvailable = true;
    answer(readOf({{"MaxSessionSeconds", ""}}), {{"MaxSessionSeconds", "0"}});
    EXPECT_EQ(sessions.maxSessionSeconds(), -1); // 0 keeps the limit
    answer(readOf({{"MaxSessionSeconds", ""}, {"SessionSeconds", ""}}),
           {{"MaxSessionSeconds", "120"}, {"SessionSeconds", "x"}});
    EXPECT_EQ(sessions.maxSessionSeconds(), 300); // raised to the shortest limit
    EXPECT_EQ(sessions.sessionSeconds(), 0);
    EXPECT_FALSE(sessions.isCounting()); // only a full read starts the count
    EXPECT_TRUE(host.take().empty());
}

TEST_F(SessionOptionsTest, AFullReadStartsTheCountAndSavesAMissingSessionStart)
{
    answer(fullRead(), {{"SessionSeconds", "42"}});
    const Lines lines = host.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("set SessionStartingTime=")) << lines[0];
    EXPECT_EQ(lines[0].size(), std::string("set SessionStartingTime=").size() + 19);
    EXPECT_TRUE(sessions.isCounting());

    // The answer to a read of everything counts as a full read too.
    sessions.stopTimer();
    sessions.setSessionStartingTime(CStringUtf8("2026-03-10 08:00:00"));
    server.onPlayerOptionsAnswer(*CMessageFactory::instance().createInstance(387), *withOptions(386, {}));
    EXPECT_EQ(host.take(), (Lines{"set SessionStartingTime=2026-03-10 08:00:00"})); // the count's own start
    EXPECT_TRUE(sessions.isCounting());

    // A start the server kept is used as it is and not saved again.
    sessions.stopTimer();
    answer(fullRead(), {{"SessionStartingTime", " 2026-03-10 09:00:00 "}});
    EXPECT_TRUE(host.take().empty());
    EXPECT_EQ(sessions.sessionStartingTime(), CStringUtf8("2026-03-10 09:00:00"));
}

} // namespace
} // namespace Poker::cc::test
