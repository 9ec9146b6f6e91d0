#include "clientcore/services/options/CPersistentGameOptions.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Poker::cc::test {
namespace {

using gui::CHotKeysSettings;
using gui::CRatesSliderButtons;
using gui::CRgbaColor;
using vex::base::CStringUtf8;
using Lines = std::vector<std::string>;

class PersistentOptionsTest : public FreshSettings {
protected:
    void store(const char* key, const QVariant& value) { CSettingsStore().setValue(key, value); }
    QVariant stored(const char* key) const { return CSettingsStore().getValue(key); }

    RecordingHost host;
    CPersistentGameOptions options{host};
};

// A flag sent by rule S goes out when it changes, and also unchanged while a local copy is kept.
TEST_F(PersistentOptionsTest, FlagsOfRuleSAreSentWhenChangedOrStillKeptLocally)
{
    struct Row {
        bool loggedIn;
        bool value;      // RunItTwice starts false
        bool localCopy;  // a top-level "RunItTwice" setting
        const char* sent; // nullptr: nothing
        bool storedAfter;
    };
    const Row rows[] = {
        {true, false, false, nullptr, false},
        {true, false, true, "set RunItTwice=0", false},
        {true, true, false, "set RunItTwice=1", true},
        {false, true, true, nullptr, false},
    };
    for (const Row& row : rows) {
        RecordingHost rowHost;
        rowHost.loggedIn = row.loggedIn;
        CPersistentGameOptions rowOptions{rowHost};
        if (row.localCopy)
            store("RunItTwice", true);
        else
            CSettingsStore().remove("RunItTwice");
        rowOptions.setRunItTwice(row.value);
        EXPECT_EQ(rowHost.take(), row.sent ? Lines{row.sent} : Lines{}) << row.value << row.localCopy;
        EXPECT_EQ(rowOptions.runItTwice(), row.storedAfter);
    }
}

TEST_F(PersistentOptionsTest, OptionsThatActOnlyWhenLoggedIn)
{
    host.loggedIn = false;
    options.setAllowEmojis(false);
    options.setQuickSeatingEnabled(true);
    options.setFastTournamentRegistration(true);
    EXPECT_TRUE(options.allowEmojis());
    EXPECT_FALSE(options.quickSeatingEnabled());
    EXPECT_FALSE(options.fastTournamentRegistration());

    // The id lists are written whatever the login state.
    options.setHidePlayerAvatar(12, true);
    options.setHidePlayerAvatar(3, true);
    EXPECT_TRUE(options.hidePlayerAvatar(12));
    EXPECT_EQ(stored("PlayerSpecificOptions/0/HidePlayerAvatar").toString(), "3,12");
    EXPECT_TRUE(host.take().empty());

    host.loggedIn = true;
    options.setAllowEmojis(false);
    options.setAllowEmojis(false); // unchanged: not sent again
    options.setQuickSeatingAmountInBb(35);
    EXPECT_EQ(host.take(), (Lines{"set AllowEmojis=0"}));
    EXPECT_EQ(stored("PlayerSpecificOptions/9/QuickSeatingAmountInBb").toInt(), 35);
}

TEST_F(PersistentOptionsTest, ChatColourNeedsTheLevelAndIsDeletedWithoutAlpha)
{
    host.levelFlags = 0x5; // chat and avatar, not the chat colour
    options.setPlayerChatColor({255, 0, 16, 255});
    EXPECT_TRUE(host.take().empty());

    host.levelFlags = 0x2;
    options.setPlayerChatColor({255, 0, 16, 255});
    options.setPlayerChatColor({1, 2, 3, 0});
    EXPECT_EQ(host.take(), (Lines{"set PlayerChatColor=#FF0010", "delete PlayerChatColor"}));
}

TEST_F(PersistentOptionsTest, AvatarMarksAndAutoRebuyGoToTheServer)
{
    options.setAvatarBacklightColor(77, {0xFF, 0x00, 0x00, 0x80});
    options.removeAvatarBacklightColor(5); // deleted even when never set
    options.setAutoRebuy(true, 0, 50);     // the minimum is unchanged
    EXPECT_EQ(host.take(), (Lines{"set player_avatar_backlight_77=#80FF0000", "delete player_avatar_backlight_5",
                                  "set AutoRebuyEnabled=1", "set AutoRebuyAmountInBb=50"}));
    EXPECT_EQ(host.notifications, (std::vector<std::pair<int, std::uint64_t>>{{83, 0}}));
    EXPECT_EQ(options.autoRebuyAmountInBb(), 50);
}

TEST_F(PersistentOptionsTest, BetButtonsAreSentFieldByFieldInTheirOrder)
{
    store("ChangeCashBBValue2", 2.5); // a local copy of an unchanged value is sent too
    CRatesSliderButtons buttons = options.changeCashButtons();
    buttons.setPostFlopKind(0, "cbt.percent");
    buttons.setPostFlopValue(2, 33.5);
    buttons.setPreFlopKind(5, "cbt.bb");
    options.setChangeCashButtons(buttons);
    EXPECT_EQ(host.take(), (Lines{"set ChangeCashBtn6PreKey=cbt.bb", "set ChangeCashBtn1PostKey=cbt.percent",
                                  "set ChangeCashPercent3=33.5", "set ChangeCashBBValue2=2.5"}));

    // NaN never equals itself: a NaN value is sent every time.
    buttons.setPreFlopValue(0, std::numeric_limits<double>::quiet_NaN());
    options.setChangeCashButtons(buttons);
    options.setChangeCashButtons(buttons);
    const Lines sent = host.take();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "set ChangeCashBBValue1=nan"), 2) << sent.size();
}

TEST_F(PersistentOptionsTest, HotKeysAreSentInTheirOrder)
{
    CHotKeysSettings keys = options.tableHotKeys();
    keys.flags[CHotKeysSettings::UseColoredFrames] = true;
    keys.flags[CHotKeysSettings::UseMoveCursorOnActiveTable] = true;
    keys.sequences[CHotKeysSettings::ExtraEntry] = "Ctrl+E";
    keys.sequences[CHotKeysSettings::Check] = "F1";
    keys.colours[CHotKeysSettings::NextFrame] = {0x12, 0xAB, 0x00, 0x40};
    options.setTableHotKeys(keys);
    EXPECT_EQ(host.take(), (Lines{"set TableHotKeys_UseMoveCursorOnActiveTable=1", "set TableHotKeys_UseColoredFrames=1",
                                  "set TableHotKeys_CheckHotKeySequence=F1", "set TableHotKeys_NextFrameColor=#12AB00",
                                  "set TableHotKeys_ExtraEntryHotKeySequence=Ctrl+E"}));
}

TEST_F(PersistentOptionsTest, LoadAtLoginReadsLocalValuesAndMigratesThem)
{
    store("PlayerSpecificOptions/9/QuickSeatingEnabled", true);
    store("PlayerSpecificOptions/9/QuickSeatingAmountInBb", -4);
    store("PlayerSpecificOptions/9/AutoRebuyEnabled", true);
    store("PlayerSpecificOptions/9/AutoRebuyAmountInBb", 60);
    store("PlayerSpecificOptions/9/HidePlayerAvatar", "12,x,7");
    store("PlayerSpecificOptions/9/BlockPlayerChatMessages", "4");
    store("PlayerSpecificOptions/8/FastTournamentRegistration", true); // another player's
    store("TableHotKeys_UseHotKeys", true);
    store("TableHotKeys_ActiveFrameColor", 0xFF0000FFu); // packed: opaque red
    host.optionSwitches.useChatMessagePopups = false;

    options.loadPlayerSpecificOptions();
    EXPECT_TRUE(options.quickSeatingEnabled());
    EXPECT_EQ(options.quickSeatingAmountInBb(), -4);
    EXPECT_FALSE(options.fastTournamentRegistration());
    EXPECT_TRUE(options.hidePlayerAvatar(12));
    EXPECT_FALSE(options.hidePlayerAvatar(7)); // after the malformed part
    EXPECT_FALSE(options.blockPlayerChatMessages(4)); // chat popups not in use
    EXPECT_EQ(options.tableHotKeys().colours[CHotKeysSettings::ActiveFrame], (CRgbaColor{255, 0, 0, 255}));
    // The local values go to the server; the hot keys through the setter, whose keys are still local.
    EXPECT_EQ(host.take(), (Lines{"set AutoRebuyEnabled=1", "set AutoRebuyAmountInBb=60", "set TableHotKeys_UseHotKeys=1",
                                  "set TableHotKeys_ActiveFrameColor=#FF0000"}));
}

TEST_F(PersistentOptionsTest, LoadedBetButtonsKeepValuesTheirKindDoesNotUse)
{
    store("ChangeCashBtn1PreKey", "cbt.allin");
    store("ChangeCashBBValue1", 3.5);
    store("ChangeCashBtn2PreKey", "cbt.percent");
    store("ChangeCashBBValue2", "inf");
    store("ChangeCashBtn3PreKey", "cbt.custombb");
    store("ChangeCashBBValue3", 4.25);
    store("ShowRatesSliderButtons", false);

    options.loadPlayerSpecificOptions(); // bet buttons not in use: ignored
    EXPECT_EQ(options.changeCashButtons().preFlopKind(0), CStringUtf8("cbt.min"));
    EXPECT_TRUE(options.showRatesSliderButtons());

    host.optionSwitches.useChangeCashButtons = true;
    options.loadPlayerSpecificOptions();
    const CRatesSliderButtons& buttons = options.changeCashButtons();
    EXPECT_EQ(buttons.preFlopKind(0), CStringUtf8("cbt.allin"));
    EXPECT_EQ(buttons.preFlopValue(0), 2.5);
    EXPECT_EQ(buttons.preFlopKind(1), CStringUtf8("cbt.percent"));
    EXPECT_EQ(buttons.preFlopValue(1), 2.5);
    EXPECT_EQ(buttons.preFlopValue(2), 4.25);
    EXPECT_FALSE(options.showRatesSliderButtons());
}

TEST_F(PersistentOptionsTest, OpenedGameTypesAreSentAsConverterKeys)
{
    options.setGameTypeOpened(0, true);
    options.setGameTypeOpened(79, true);
    options.setGameTypeOpened(72, true);
    options.setGameTypeOpened(72, true);
    options.setGameTypeOpened(79, false);
    options.setGameTypeOpened(72, false);
    EXPECT_EQ(host.take(), (Lines{"set PlayerSometimeOpenedGames=gt.omaha", "set PlayerSometimeOpenedGames=gt.holdem,gt.omaha",
                                  "set PlayerSometimeOpenedGames=gt.holdem", "delete PlayerSometimeOpenedGames"}));
}

TEST_F(PersistentOptionsTest, RefillLockIsSavedWithoutARequester)
{
    options.updatePlayMoneyRefillLock(90, true);
    ASSERT_FALSE(options.playMoneyUnlockDelay());
    const std::string stamp = options.playMoneyAddTimestamp().toStdString();
    EXPECT_EQ(stamp.size(), 19u);
    options.updatePlayMoneyRefillLock(90, false);
    options.updatePlayMoneyRefillLock(0, false);
    const Lines lines = host.take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "save AddPlayMoneyAddTimestamp=" + stamp + " [none]");
    EXPECT_TRUE(lines[1].ends_with(" AddPlayMoneyUnlockDelay=90 [none]")) << lines[1];
    EXPECT_EQ(lines[2], "delete AddPlayMoneyAddTimestamp AddPlayMoneyUnlockDelay [none]");
    EXPECT_EQ(options.playMoneyAddTimestamp(), CStringUtf8("0000-00-00 00:00:00"));
}

TEST_F(PersistentOptionsTest, NotesAreSentOncePerNewText)
{
    EXPECT_TRUE(options.setPlayerNote("7", "bob", "calls <everything>"));
    EXPECT_FALSE(options.setPlayerNote("7", "bob", "calls <everything>"));
    EXPECT_FALSE(options.setPlayerNote("seven", "bob", "x")); // from a view: no exception escapes
    EXPECT_FALSE(options.setPlayerNote("0", "nobody", "x"));
    const Lines lines = host.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("set player_note_7=<")) << lines[0];
    EXPECT_NE(lines[0].find("calls &lt;everything&gt;"), std::string::npos) << lines[0];
    ASSERT_NE(options.playerNotes().find(7), nullptr);
    EXPECT_EQ(options.playerNotes().find(7)->pendingSaves(), 1);
}

} // namespace
} // namespace Poker::cc::test

namespace Poker::cc::test {
namespace {

class NotesUploadTest : public PersistentOptionsTest {
protected:
    CStringUtf8 localFile(const QByteArray& xml)
    {
        const QString path = m_dir.filePath("PlayerNotes.xml");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
        return CStringUtf8(path.toUtf8().constData());
    }
};

TEST_F(NotesUploadTest, LocalFileNotesAreUploadedForTheNewOwner)
{
    options.playerNotes().loadFile(localFile(R"(<notes><n id="4" nick="ann" note="slow"/><n id="5" nick="bo" note="fast"/></notes>)"));
    options.uploadPlayerNotes(9);
    Lines lines = host.take();
    std::sort(lines.begin(), lines.end());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("set player_note_4=<")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("set player_note_5=<")) << lines[1];
    EXPECT_EQ(options.playerNotes().find(4)->pendingSaves(), 1);
    EXPECT_TRUE(options.playerNotes().hasFile()); // deleted once the saves are confirmed
}

TEST_F(NotesUploadTest, AnEmptyFileGoesAtOnceAndWithoutAFileOnlyChangedNotesAreSent)
{
    options.playerNotes().loadFile(localFile("<notes/>"));
    options.uploadPlayerNotes(9);
    EXPECT_FALSE(options.playerNotes().hasFile());
    EXPECT_FALSE(QFile::exists(m_dir.filePath("PlayerNotes.xml")));

    options.playerNotes().put(std::make_unique<CPlayerNote>(4, "ann", "slow")); // a changed note
    auto settled = std::make_unique<CPlayerNote>(5, "bo", "fast");
    options.playerNotes().put(std::move(settled));
    options.playerNotes().find(5)->clearChanged();
    options.uploadPlayerNotes(9);
    EXPECT_TRUE(host.take().empty()); // new notes are changed only once their text is set
    options.playerNotes().find(4)->setNote("slower");
    options.uploadPlayerNotes(9);
    const Lines lines = host.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("set player_note_4=<")) << lines[0];
}

} // namespace
} // namespace Poker::cc::test
