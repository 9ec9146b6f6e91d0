#pragma once

#include "base/CStringUtf8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker::gui {

// Red, green, blue, alpha; alpha 0 means "no colour" where an option allows none.
struct CRgbaColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
    friend bool operator==(const CRgbaColor&, const CRgbaColor&) = default;
};

// The configuration values that seed the options of a fresh holder. Read once at construction;
// later configuration changes do not reach the holder.
struct CGameOptionsDefaults {
    bool ratesSliderWheelStepEqBB = false;
    bool ratesSliderUsesFreeBetSize = false;
    bool useTableFundsToBbConversionDefaultEnabled = false;
    std::vector<vex::base::CStringUtf8> preFlopKeys;
    std::vector<double> preFlopValues;
    std::vector<vex::base::CStringUtf8> postFlopKeys;
    std::vector<double> postFlopValues;
};

// The six pre-flop and six post-flop buttons of the bet slider. Kinds are kept interleaved
// (pre 1, post 1, pre 2, ...); only "cbt.bb", "cbt.custombb" and "cbt.percent" use their value.
class CRatesSliderButtons {
public:
    static constexpr std::size_t kButtons = 6;

    explicit CRatesSliderButtons(const CGameOptionsDefaults& defaults = {});

    const vex::base::CStringUtf8& preFlopKind(std::size_t button) const { return m_kinds[2 * button]; }
    const vex::base::CStringUtf8& postFlopKind(std::size_t button) const { return m_kinds[2 * button + 1]; }
    void setPreFlopKind(std::size_t button, vex::base::CStringUtf8 kind) { m_kinds[2 * button] = std::move(kind); }
    void setPostFlopKind(std::size_t button, vex::base::CStringUtf8 kind) { m_kinds[2 * button + 1] = std::move(kind); }
    double preFlopValue(std::size_t button) const { return m_preFlopValues[button]; }
    double postFlopValue(std::size_t button) const { return m_postFlopValues[button]; }
    void setPreFlopValue(std::size_t button, double value) { m_preFlopValues[button] = value; }
    void setPostFlopValue(std::size_t button, double value) { m_postFlopValues[button] = value; }

    static bool kindUsesValue(const vex::base::CStringUtf8& kind);

private:
    std::array<vex::base::CStringUtf8, 2 * kButtons> m_kinds;
    std::array<double, kButtons> m_postFlopValues{};
    std::array<double, kButtons> m_preFlopValues{};
};

// The table hot keys: five switches, ten key sequences and three frame colours, each with the
// key under which the settings store and the server keep it (same order as the arrays).
struct CHotKeysSettings {
    enum Flag { UseHotKeys, UseAutoBet, UseColoredFrames, UseMoveCursorOnActiveTable, ActivateTableOnMouseMove, kFlags };
    enum Sequence { Check, Fold, Bet, Call, AllIn, IncrementBetAmount, DecrementBetAmount, TableTile, TableCascade,
                    ExtraEntry, kSequences };
    enum Colour { ActiveFrame, NextFrame, InsistentFrame, kColours };

    static const std::array<const char*, kFlags> kFlagKeys;
    static const std::array<const char*, kSequences> kSequenceKeys;
    static const std::array<const char*, kColours> kColourKeys;

    CHotKeysSettings();

    std::array<bool, kFlags> flags{};
    std::array<vex::base::CStringUtf8, kSequences> sequences;
    std::array<CRgbaColor, kColours> colours{};
};

} // namespace Poker::gui
