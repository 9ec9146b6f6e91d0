#pragma once

#include "formsmanager/share/CShareHelper.h"

#include <QUrl>

namespace Poker::utils {

// The desktop share helper: the clipboard for Copy, the default browser for the share pages.
class CWinShareHelper : public CShareHelper {
public:
    void share(int target, const QString& text) override;

    // The share page address of a service target with the text percent-encoded into its query;
    // an empty address for Copy and unknown targets.
    static QUrl shareUrl(int target, const QString& text);
};

} // namespace Poker::utils
