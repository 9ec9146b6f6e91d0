#pragma once

#include "base/CStringUtf8.h"

#include "clientcore/services/options/GameOptionTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker::cc {

// The data model's notification 81: the player's custom options changed (also sent when the
// avatar flag option changes).
constexpr int kUserCustomOptionsChanged = 81;

// The four keys of a bet-slider button ("ChangeCashBtn1PreKey" ... "ChangeCashBBValue6").
enum class ChangeCashKey { PreKind, PostKind, PostValue, PreValue };
vex::base::CStringUtf8 changeCashKey(ChangeCashKey kind, std::size_t button);

// One of the eighteen hot-key options, in the order they are read and sent.
struct HotKeyField {
    enum Kind { Flag, Sequence, Colour };
    Kind kind;
    std::size_t index; // into the flags, sequences or colours of `CHotKeysSettings`
    const char* key;
};
const std::vector<HotKeyField>& hotKeyFields();
// The field as it is sent: a flag "1"/"0", the sequence, a colour "#RRGGBB".
vex::base::CStringUtf8 hotKeyFieldText(const Poker::gui::CHotKeysSettings& hotKeys, const HotKeyField& field);
// A colour as the settings store keeps it: red in the low byte, alpha in the high one.
Poker::gui::CRgbaColor unpackColour(std::uint32_t packed);

// The named server options that the login reads in one request, in request order; an answer that
// carries as many options counts as a full read.
const std::vector<vex::base::CStringUtf8>& playerOptionKeys();

// Server option values travel as text.
vex::base::CStringUtf8 optionBoolText(bool value);                     // "1" / "0"
vex::base::CStringUtf8 optionDoubleText(double value);                 // "%0.13g"
vex::base::CStringUtf8 optionColourText(const Poker::gui::CRgbaColor& colour);          // "#RRGGBB"
vex::base::CStringUtf8 optionColourTextWithAlpha(const Poker::gui::CRgbaColor& colour); // "#AARRGGBB"

// Values as the server returns them. A flag is set exactly when the trimmed text is "1".
bool parseOptionFlag(const vex::base::CStringUtf8& text);
// Colour text without blanks: "#RRGGBB" (alpha 255) or "#AARRGGBB"; another length or a bad digit
// gives all zero. With `acceptPacked` a text without "#" is the packed hexadecimal number (red in
// the low byte, alpha in the high one); when that does not parse `colour` keeps its value.
void parseOptionColour(const vex::base::CStringUtf8& text, Poker::gui::CRgbaColor& colour, bool acceptPacked);

} // namespace Poker::cc
