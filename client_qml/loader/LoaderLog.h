#pragma once

#include "base/CStringUtf8.h"

#include <QLoggingCategory>

namespace Poker::models {

Q_DECLARE_LOGGING_CATEGORY(lcApplicationLoader)

// Writes one informational line of the loader's log category.
void loaderLog(const vex::base::CStringUtf8& line);

// An "Autoupdation issue" crash-report message: level 0 info, 1 warning, 2 error; `server` and
// `proxy` are added as extra values when not empty.
void reportUpdateIssue(int level, const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& server = {},
                       const vex::base::CStringUtf8& proxy = {});

} // namespace Poker::models
