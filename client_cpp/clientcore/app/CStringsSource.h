#pragma once

#include "base/CStringUtf8.h"
#include "protocol/strings/CStringBundle.h"

#include <mutex>

namespace Poker::cc {

// A strings bundle with the language and second qualifier its lookups use, behind one lock.
// `global()` is the process-wide source that the start-up loads from "strings.txt".
struct CStringsSource {
    using Lock = std::lock_guard<std::recursive_mutex>;

    std::recursive_mutex lock;
    vex::base::CStringUtf8 currentLanguage; // empty: the default language (English)
    vex::base::CStringUtf8 secondQualifier;
    CStringBundle bundle;

    static CStringsSource& global();

    // The key's text in the current language (the key itself when the bundle lacks it).
    vex::base::CStringUtf8 translate(const vex::base::CStringUtf8& key);
    bool hasKey(const vex::base::CStringUtf8& key);
    vex::base::CStringUtf8 language();
    void setLanguage(const vex::base::CStringUtf8& language);
};

} // namespace Poker::cc
