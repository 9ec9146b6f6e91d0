#include "protocol/converters/ConverterLog.h"

#include "base/logging/CLogger.h"
#include "base/logging/LogLevel.h"

namespace Poker {

namespace {

// Constructed with the program, so that logging configuration binds it like every other category.
VEX_LOG_CATEGORY(s_logger, "Poker.Config.CValueTextConverter")

} // namespace

void logConverterError(const vex::base::CStringUtf8& text)
{
    VEX_LOG_ERROR(s_logger(), text);
}

} // namespace Poker
