#include "clientcore/services/options/PlayerOptionKeys.h"

#include <QByteArray>

#include <algorithm>
#include <cctype>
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

Poker::gui::CRgbaColor unpackColour(std::uint32_t packed)
{
    return {static_cast<std::uint8_t>(packed & 0xFF), static_cast<std::uint8_t>((packed >> 8) & 0xFF),
            static_cast<std::uint8_t>((packed >> 16) & 0xFF), static_cast<std::uint8_t>(packed >> 24)};
}

CStringUtf8 changeCashKey(ChangeCashKey kind, std::size_t button)
{
    static constexpr const char* kPatterns[][2] = {
        {"ChangeCashBtn", "PreKey"}, {"ChangeCashBtn", "PostKey"}, {"ChangeCashPercent", ""}, {"ChangeCashBBValue", ""}};
    const auto& pattern = kPatterns[static_cast<int>(kind)];
    CStringUtf8 key(pattern[0]);
    key.appendUInt64(button + 1);
    key.append(pattern[1]);
    return key;
}

const std::vector<HotKeyField>& hotKeyFields()
{
    using H = Poker::gui::CHotKeysSettings;
    static const std::vector<HotKeyField> fields = [] {
        std::vector<HotKeyField> list;
        const auto flag = [&](H::Flag f) { list.push_back({HotKeyField::Flag, f, H::kFlagKeys[f]}); };
        flag(H::UseHotKeys);
        flag(H::UseAutoBet);
        flag(H::UseMoveCursorOnActiveTable);
        flag(H::UseColoredFrames);
        flag(H::ActivateTableOnMouseMove);
        for (std::size_t s = H::Check; s <= H::TableCascade; ++s)
            list.push_back({HotKeyField::Sequence, s, H::kSequenceKeys[s]});
        for (std::size_t c = 0; c < H::kColours; ++c)
            list.push_back({HotKeyField::Colour, c, H::kColourKeys[c]});
        list.push_back({HotKeyField::Sequence, H::ExtraEntry, H::kSequenceKeys[H::ExtraEntry]});
        return list;
    }();
    return fields;
}

CStringUtf8 hotKeyFieldText(const Poker::gui::CHotKeysSettings& hotKeys, const HotKeyField& field)
{
    switch (field.kind) {
    case HotKeyField::Flag:
        return optionBoolText(hotKeys.flags[field.index]);
    case HotKeyField::Sequence:
        return hotKeys.sequences[field.index];
    case HotKeyField::Colour:
        break;
    }
    return optionColourText(hotKeys.colours[field.index]);
}

bool parseOptionFlag(const CStringUtf8& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())).trimmed() == "1";
}

void parseOptionColour(const CStringUtf8& text, Poker::gui::CRgbaColor& colour, bool acceptPacked)
{
    QByteArray value(text.data(), static_cast<qsizetype>(text.size()));
    value.replace(' ', "").replace('\t', "").replace('\n', "").replace('\r', "");
    if (value.startsWith('#')) {
        const QByteArray hex = value.mid(1);
        const bool allHex = std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        if (!allHex || (value.size() != 7 && value.size() != 9)) {
            colour = {};
            return;
        }
        const std::uint32_t digits = hex.toUInt(nullptr, 16);
        const std::uint8_t alpha = value.size() == 9 ? static_cast<std::uint8_t>(digits >> 24) : 255;
        colour = {static_cast<std::uint8_t>((digits >> 16) & 0xFF), static_cast<std::uint8_t>((digits >> 8) & 0xFF),
                  static_cast<std::uint8_t>(digits & 0xFF), alpha};
        return;
    }
    if (!acceptPacked)
        return;
    bool ok = false;
    const std::uint32_t packed = value.toUInt(&ok, 16);
    if (ok)
        colour = unpackColour(packed);
}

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
