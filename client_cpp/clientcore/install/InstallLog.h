#pragma once

#include "base/CStringUtf8.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcInstall)

namespace Poker::cc::install {

// A name an update or archive offered that we refuse to write: a warning line and a crash-report
// message, so that a hostile or broken update is seen.
void reportRefusedName(const char* what, const vex::base::CStringUtf8& name);

} // namespace Poker::cc::install
