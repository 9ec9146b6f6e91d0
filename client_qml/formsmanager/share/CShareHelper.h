#pragma once

#include <QString>

#include <memory>

namespace Poker::utils {

// Hands a text (normally a link) to a share target of Poker::ui::CShareTargets: the clipboard, or a
// service's share page in the browser. Made per share through `create`.
class CShareHelper {
public:
    virtual ~CShareHelper() = default;

    // Unknown targets share nothing.
    virtual void share(int target, const QString& text) = 0;

    // The helper of this platform.
    static std::unique_ptr<CShareHelper> create();
};

} // namespace Poker::utils
