#pragma once

#include "base/CStringUtf8.h"

#include <vector>

namespace Poker::gui {

// One UI language: the strings key of its name and its code (English has the empty code).
struct LanguageEntry {
    const char* nameKey;
    const char* code;
};

// The UI languages in menu order; the first one is the fallback.
const std::vector<LanguageEntry>& languagesList();

} // namespace Poker::gui

namespace Poker::cc {

// Looks `language` up in the table. Exact: the first code of the same length that matches; prefix:
// the longest matching code. On success `language` becomes the code found.
bool findLanguage(vex::base::CStringUtf8& language, bool exact,
                  const std::vector<gui::LanguageEntry>& table = gui::languagesList());

// The form stored in "AppLocale": "en", "es", "pt_BR", "zh_TW".
vex::base::CStringUtf8 toSettingsLocale(const vex::base::CStringUtf8& code);

// What the start-up's language choice reads.
struct LanguageSources {
    vex::base::CStringUtf8 appLocale;        // setting "AppLocale" ("+" counts as unset)
    vex::base::CStringUtf8 installLocale;    // "Settings/locale" of "Client.ini" ("en" when missing)
    vex::base::CStringUtf8 currentLanguage;  // the strings' current language, the last resort
};

// The code of the UI language to use (empty for English).
vex::base::CStringUtf8 chooseLanguage(const LanguageSources& sources,
                                      const std::vector<gui::LanguageEntry>& table = gui::languagesList());

} // namespace Poker::cc
