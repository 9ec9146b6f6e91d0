#include "clientcore/services/options/CGameOptionsHolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Poker::gui::CGameOptionsDefaults;
using Poker::gui::CGameOptionsHolder;
using Poker::gui::CHotKeysSettings;
using Poker::gui::CRgbaColor;
using vex::base::CStringUtf8;

TEST(GameOptionsTest, FreshHolderHasTheDocumentedDefaults)
{
    const CGameOptionsHolder holder;
    const auto& buttons = holder.changeCashButtons();
    struct Row {
        const char* pre;
        const char* post;
    };
    const Row rows[] = {{"cbt.min", "cbt.min"},     {"cbt.bb", "cbt.12"},     {"cbt.bank", "cbt.bank"},
                        {"cbt.allin", "cbt.allin"}, {"cbt.none", "cbt.none"}, {"cbt.none", "cbt.none"}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(buttons.preFlopKind(i), CStringUtf8(rows[i].pre)) << i;
        EXPECT_EQ(buttons.postFlopKind(i), CStringUtf8(rows[i].post)) << i;
        EXPECT_EQ(buttons.preFlopValue(i), 2.5);
        EXPECT_EQ(buttons.postFlopValue(i), 60.0);
    }
    const CHotKeysSettings& keys = holder.tableHotKeys();
    EXPECT_EQ(keys.sequences[CHotKeysSettings::Check], CStringUtf8("Ctrl+C"));
    EXPECT_EQ(keys.sequences[CHotKeysSettings::DecrementBetAmount], CStringUtf8("Down"));
    EXPECT_EQ(keys.sequences[CHotKeysSettings::ExtraEntry], CStringUtf8("Ctrl+S"));
    EXPECT_EQ(keys.colours[CHotKeysSettings::InsistentFrame], (CRgbaColor{211, 211, 211, 255}));
    EXPECT_FALSE(keys.flags[CHotKeysSettings::UseHotKeys]);

    EXPECT_TRUE(holder.animation());
    EXPECT_TRUE(holder.extraOption1());
    EXPECT_FALSE(holder.autoMuck());
    EXPECT_TRUE(holder.lockTableOrientation());
    EXPECT_EQ(holder.autoRebuyAmountInBb(), 40);
    EXPECT_EQ(holder.playerChatColor(), CRgbaColor{});
    EXPECT_EQ(holder.chineseLeavedCardsDisplayOption(), 1);
    EXPECT_FALSE(holder.ratesSliderWheelStepEqBB());
    EXPECT_FALSE(holder.convertTournamentTableFundsToBB());
}

TEST(GameOptionsTest, ConfigurationSeedsSwitchesAndTheFirstSixButtons)
{
    CGameOptionsDefaults defaults;
    defaults.ratesSliderWheelStepEqBB = true;
    defaults.ratesSliderUsesFreeBetSize = true;
    defaults.useTableFundsToBbConversionDefaultEnabled = true;
    defaults.preFlopKeys = {"k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8"};
    defaults.postFlopValues = {10.0, 20.0};
    const CGameOptionsHolder holder(defaults);
    EXPECT_TRUE(holder.ratesSliderWheelStepEqBB());
    EXPECT_TRUE(holder.useFreeRatesSliderBetSize());
    EXPECT_TRUE(holder.convertTableFundsToBB());
    EXPECT_TRUE(holder.convertTournamentTableFundsToBB());

    const auto& buttons = holder.changeCashButtons();
    EXPECT_EQ(buttons.preFlopKind(5), CStringUtf8("k6"));
    EXPECT_EQ(buttons.postFlopKind(0), CStringUtf8("cbt.min")); // interleaving kept apart
    EXPECT_EQ(buttons.postFlopValue(0), 10.0);
    EXPECT_EQ(buttons.postFlopValue(1), 20.0);
    EXPECT_EQ(buttons.postFlopValue(2), 60.0);
    EXPECT_EQ(buttons.preFlopValue(0), 2.5);
}

TEST(GameOptionsTest, StraddleSwitchesExcludeEachOtherOnlyWhenTurnedOn)
{
    CGameOptionsHolder holder;
    holder.setNoStraddle(true);
    holder.setAutoStraddle(true);
    EXPECT_FALSE(holder.noStraddle());
    holder.setNoStraddle(false);
    EXPECT_TRUE(holder.autoStraddle());
    holder.setNoStraddle(true);
    EXPECT_FALSE(holder.autoStraddle());
}

TEST(GameOptionsTest, PlayerMarksIgnoreIdZeroAndListOnlyTrueEntries)
{
    CGameOptionsHolder holder;
    holder.setHidePlayerAvatar(0, true);
    EXPECT_FALSE(holder.hidePlayerAvatar(0));
    holder.setHidePlayerAvatar(30, true);
    holder.setHidePlayerAvatar(4, true);
    holder.setHidePlayerAvatar(12, true);
    holder.setHidePlayerAvatar(12, false);
    EXPECT_EQ(holder.hiddenAvatarPlayerIds(), (std::vector<std::uint64_t>{0, 4, 30}));
    EXPECT_FALSE(holder.hidePlayerAvatar(12));
    holder.setBlockPlayerChatMessages(9, true);
    EXPECT_TRUE(holder.blockPlayerChatMessages(9));
    EXPECT_TRUE(holder.hiddenPopupChatPlayerIds().empty());

    CRgbaColor colour{1, 2, 3, 4};
    holder.removeAvatarBacklightColor(5);
    EXPECT_FALSE(holder.avatarBacklightColor(5, colour));
    EXPECT_EQ(colour, (CRgbaColor{1, 2, 3, 4}));
    holder.setAvatarBacklightColor(5, {9, 8, 7, 6});
    holder.setAvatarBacklightColor(0, {9, 8, 7, 6});
    EXPECT_TRUE(holder.avatarBacklightColor(5, colour));
    EXPECT_EQ(colour, (CRgbaColor{9, 8, 7, 6}));
    EXPECT_FALSE(holder.avatarBacklightColor(0, colour));
}

TEST(GameOptionsTest, AutoRebuyGoesThroughTheOverridableSetters)
{
    struct Recording : CGameOptionsHolder {
        void setAutoRebuyEnabled(bool v) override { calls += v ? "E1 " : "E0 "; CGameOptionsHolder::setAutoRebuyEnabled(v); }
        void setAutoRebuyMinLimitInBb(std::int64_t v) override { calls += "M" + std::to_string(v) + " "; }
        void setAutoRebuyAmountInBb(std::int64_t v) override { calls += "A" + std::to_string(v); }
        std::string calls;
    } holder;
    holder.setAutoRebuy(true, 10, 80);
    EXPECT_EQ(holder.calls, "E1 M10 A80");
    EXPECT_TRUE(holder.autoRebuyEnabled());
    EXPECT_EQ(holder.autoRebuyAmountInBb(), 40); // the override did not store
}

} // namespace
