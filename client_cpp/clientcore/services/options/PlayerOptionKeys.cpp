#include "clientcore/services/options/PlayerOptionKeys.h"

#include <cstdio>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

constexpr const char* kPlayerOptionKeys[] = {
    "ConsiderReRegisterInSpin", "DailyResetStatistics", "PlayerCustomSubRate", "HideLoginMessage",
    "AutoRebuyEnabled", "AutoRebuyMinLimitInBb", "AutoRebuyAmountInBb", "ActivateWheelEventForRatesSlider",
    "RatesSliderWheelStepEqualBB", "UseFreeRatesSliderBetSize", "ShowRatesSliderButtons",
    "ChangeCashBtn1PreKey", "ChangeCashBtn2PreKey", "ChangeCashBtn3PreKey", "ChangeCashBtn4PreKey",
    "ChangeCashBtn5PreKey", "ChangeCashBtn6PreKey",
    "ChangeCashBtn1PostKey", "ChangeCashBtn2PostKey", "ChangeCashBtn3PostKey", "ChangeCashBtn4PostKey",
    "ChangeCashBtn5PostKey", "ChangeCashBtn6PostKey",
    "ChangeCashPercent1", "ChangeCashPercent2", "ChangeCashPercent3", "ChangeCashPercent4", "ChangeCashPercent5",
    "ChangeCashPercent6",
    "ChangeCashBBValue1", "ChangeCashBBValue2", "ChangeCashBBValue3", "ChangeCashBBValue4", "ChangeCashBBValue5",
    "ChangeCashBBValue6",
    "TableHotKeys_UseHotKeys", "TableHotKeys_UseAutoBet", "TableHotKeys_UseMoveCursorOnActiveTable",
    "TableHotKeys_UseColoredFrames", "TableHotKeys_ActivateTableOnMouseMove",
    "TableHotKeys_CheckHotKeySequence", "TableHotKeys_FoldHotKeySequence", "TableHotKeys_BetHotKeySequence",
    "TableHotKeys_CallHotKeySequence", "TableHotKeys_AllInHotKeySequence",
    "TableHotKeys_IncrementBetAmountHotKeySequence", "TableHotKeys_DecrementBetAmountHotKeySequence",
    "TableHotKeys_TableTileHotKeySequence", "TableHotKeys_TableCascadeHotKeySequence",
    "TableHotKeys_ExtraEntryHotKeySequence",
    "TableHotKeys_ActiveFrameColor", "TableHotKeys_NextFrameColor", "TableHotKeys_InsistentFrameColor",
    "FavoriteSeat", "ConvertTableFundsToBB", "ConvertTournamentTableFundsToBB", "RunItTwice", "AutoStraddle",
    "NoStraddle", "FavoriteTable", "PlayerChatColor", "PlayerSometimeOpenedGames", "AllowEmojis",
    "AllowThrowables", "ScheduledMaxSessionSeconds", "ScheduledMaxSessionSecondsChangeTime", "MaxSessionSeconds",
    "MaxSessionSecondsChangeTime", "SessionSeconds", "SessionStartingTime", "MaxSessionSecondsFromStamp",
    "MaxSessionSecondsToStamp", "AddPlayMoneyAddTimestamp", "AddPlayMoneyUnlockDelay",
};

CStringUtf8 hexBytes(std::initializer_list<std::uint8_t> bytes)
{
    CStringUtf8 text("#");
    for (std::uint8_t byte : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        text.append(pair);
    }
    return text;
}

} // namespace

const std::vector<CStringUtf8>& playerOptionKeys()
{
    static const std::vector<CStringUtf8> keys(std::begin(kPlayerOptionKeys), std::end(kPlayerOptionKeys));
    return keys;
}

CStringUtf8 optionBoolText(bool value)
{
    return value ? "1" : "0";
}

CStringUtf8 optionDoubleText(double value)
{
    return CStringUtf8::fromDouble(value);
}

CStringUtf8 optionColourText(const Poker::gui::CRgbaColor& c)
{
    return hexBytes({c.red, c.green, c.blue});
}

CStringUtf8 optionColourTextWithAlpha(const Poker::gui::CRgbaColor& c)
{
    return hexBytes({c.alpha, c.red, c.green, c.blue});
}

} // namespace Poker::cc
