#include "clientcore/services/options/GameOptionTypes.h"

#include <algorithm>

namespace Poker::gui {

using vex::base::CStringUtf8;

namespace {

struct ButtonDefault {
    const char* preFlopKind;
    const char* postFlopKind;
};

constexpr ButtonDefault kButtonDefaults[CRatesSliderButtons::kButtons] = {
    {"cbt.min", "cbt.min"},     {"cbt.bb", "cbt.12"},     {"cbt.bank", "cbt.bank"},
    {"cbt.allin", "cbt.allin"}, {"cbt.none", "cbt.none"}, {"cbt.none", "cbt.none"},
};
constexpr double kPreFlopValue = 2.5;
constexpr double kPostFlopValue = 60.0;

// Applies a configuration list to the first buttons; entries past the sixth are ignored.
template <typename T, typename Apply>
void applyList(const std::vector<T>& list, Apply apply)
{
    const std::size_t count = std::min(list.size(), CRatesSliderButtons::kButtons);
    for (std::size_t i = 0; i < count; ++i)
        apply(i, list[i]);
}

constexpr const char* kSequenceDefaults[CHotKeysSettings::kSequences] = {
    "Ctrl+C", "Ctrl+F", "Ctrl+R", "Ctrl+K", "Ctrl+A", "Up", "Down", "T", "Q", "Ctrl+S"};
constexpr CRgbaColor kFrameColour{211, 211, 211, 255};

} // namespace

CRatesSliderButtons::CRatesSliderButtons(const CGameOptionsDefaults& defaults)
{
    for (std::size_t i = 0; i < kButtons; ++i) {
        setPreFlopKind(i, kButtonDefaults[i].preFlopKind);
        setPostFlopKind(i, kButtonDefaults[i].postFlopKind);
        m_preFlopValues[i] = kPreFlopValue;
        m_postFlopValues[i] = kPostFlopValue;
    }
    applyList(defaults.preFlopKeys, [this](std::size_t i, const CStringUtf8& kind) { setPreFlopKind(i, kind); });
    applyList(defaults.preFlopValues, [this](std::size_t i, double value) { m_preFlopValues[i] = value; });
    applyList(defaults.postFlopKeys, [this](std::size_t i, const CStringUtf8& kind) { setPostFlopKind(i, kind); });
    applyList(defaults.postFlopValues, [this](std::size_t i, double value) { m_postFlopValues[i] = value; });
}

bool CRatesSliderButtons::kindUsesValue(const CStringUtf8& kind)
{
    return kind == "cbt.bb" || kind == "cbt.custombb" || kind == "cbt.percent";
}

const std::array<const char*, CHotKeysSettings::kFlags> CHotKeysSettings::kFlagKeys = {
    "TableHotKeys_UseHotKeys", "TableHotKeys_UseAutoBet", "TableHotKeys_UseColoredFrames",
    "TableHotKeys_UseMoveCursorOnActiveTable", "TableHotKeys_ActivateTableOnMouseMove"};

const std::array<const char*, CHotKeysSettings::kSequences> CHotKeysSettings::kSequenceKeys = {
    "TableHotKeys_CheckHotKeySequence",
    "TableHotKeys_FoldHotKeySequence",
    "TableHotKeys_BetHotKeySequence",
    "TableHotKeys_CallHotKeySequence",
    "TableHotKeys_AllInHotKeySequence",
    "TableHotKeys_IncrementBetAmountHotKeySequence",
    "TableHotKeys_DecrementBetAmountHotKeySequence",
    "TableHotKeys_TableTileHotKeySequence",
    "TableHotKeys_TableCascadeHotKeySequence",
    "TableHotKeys_ExtraEntryHotKeySequence"};

const std::array<const char*, CHotKeysSettings::kColours> CHotKeysSettings::kColourKeys = {
    "TableHotKeys_ActiveFrameColor", "TableHotKeys_NextFrameColor", "TableHotKeys_InsistentFrameColor"};

CHotKeysSettings::CHotKeysSettings()
{
    for (std::size_t i = 0; i < kSequences; ++i)
        sequences[i] = kSequenceDefaults[i];
    colours.fill(kFrameColour);
}

} // namespace Poker::gui
