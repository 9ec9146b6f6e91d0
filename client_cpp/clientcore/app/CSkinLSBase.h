#pragma once

#include "base/CStringUtf8.h"


namespace Poker::cc {
struct CStringsSource;
}

namespace Poker::gui {

using Poker::cc::CStringsSource;

// Localised texts by key from a skin's own strings over base strings, both falling back to the
// process-wide strings.
class CSkinLSBase {
public:
    virtual ~CSkinLSBase() = default;
    virtual CStringsSource& baseStrings() = 0;
    virtual CStringsSource* skinStrings() { return nullptr; }
    virtual vex::base::CStringUtf8 translate(const vex::base::CStringUtf8& key);
    virtual bool hasKey(const vex::base::CStringUtf8& key);

    // One lookup in a source, under its lock only, in its language and second qualifier.
    static bool bundleHasKey(CStringsSource& source, const vex::base::CStringUtf8& key);
    static vex::base::CStringUtf8 bundleTranslate(CStringsSource& source, const vex::base::CStringUtf8& key);
};

} // namespace Poker::gui
