#pragma once

#include "windows/CWindowSizeInfo.h"

#include <QHash>
#include <QString>

namespace Poker::models {

using WindowLastSizes = QHash<QString, Poker::ui::CWindowSizeInfo>;

// The settings text of window last sizes: "name=WxH" or "name=M" (maximised) joined by ";".
// Malformed pieces are skipped; a later piece of the same name wins.
WindowLastSizes parseFormLastSizes(const QString& text);
// Entries in name order, so that equal maps give equal texts.
QString formatFormLastSizes(const WindowLastSizes& sizes);

} // namespace Poker::models
