#pragma once

#include "base/CStringUtf8.h"

#include <string_view>

namespace Poker {

// The key's text in the current language with "%1" replaced by the argument.
vex::base::CStringUtf8 translateWithArg(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& argument);

namespace startup {

// "%1" becomes the argument, "%" before any other character gives that character, a "%" at the
// very end is dropped; every other character is copied.
vex::base::CStringUtf8 substituteArgument(std::string_view text, std::string_view argument);

} // namespace startup

} // namespace Poker
