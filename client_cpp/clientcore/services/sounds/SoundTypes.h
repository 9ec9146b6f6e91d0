#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>

namespace Poker::cc {

// Sound types: 1 to 11 for table events, 10000 plus the player action for action sounds. Each has
// a translation key, which also names the sound in the sound list and in the settings. 0 is "no
// sound" and the answer for an unknown key.
constexpr std::int32_t kNoSound = 0;
constexpr std::int32_t kActionSoundBase = 10000;

std::int32_t soundTypeByKey(const vex::base::CStringUtf8& key);
// The key of a sound type; the key of 0 for an unknown one.
vex::base::CStringUtf8 soundTypeKey(std::int32_t soundType);

} // namespace Poker::cc
