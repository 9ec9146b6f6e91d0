#include "protocol/converters/ConverterLog.h"

#include "base/logging/CLogger.h"
#include "base/logging/LogLevel.h"

namespace Poker {

namespace {

// Constructed with the program, so that logging configuration binds it like every other category.
vex::base::logging::CLogger s_logger("Poker.Config.CValueTextConverter");

} // namespace

void logConverterError(const vex::base::CStringUtf8& text)
{
    if (s_logger.isEnabledFor(vex::base::logging::LevelError))
        s_logger.write(vex::base::logging::LevelError, text);
}

} // namespace Poker
