#include "protocol/converters/ConverterLog.h"

#include "base/logging/CLogger.h"
#include "base/logging/LogLevel.h"

namespace Poker {

namespace {

vex::base::logging::CLogger& converterLogger()
{
    static vex::base::logging::CLogger logger("Poker.Config.CValueTextConverter");
    return logger;
}

} // namespace

void logConverterError(const vex::base::CStringUtf8& text)
{
    auto& logger = converterLogger();
    if (logger.isEnabledFor(vex::base::logging::LevelError))
        logger.write(vex::base::logging::LevelError, text);
}

} // namespace Poker
