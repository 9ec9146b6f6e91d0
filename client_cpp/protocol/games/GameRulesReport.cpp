#include "protocol/games/GameRulesReport.h"

#include "base/logging/CLogger.h"
#include "base/logging/LogLevel.h"
#include "base/system/CCrashReportMessage.h"

#include <cstdio>

namespace Poker {

namespace {

vex::base::logging::CLogger& gameRulesLogger()
{
    static vex::base::logging::CLogger logger("Poker.Common.Logic.CGameParameters");
    return logger;
}

} // namespace

void reportGameRulesError(const vex::base::CStringUtf8& logText, const vex::base::CStringUtf8& reportText,
                          const vex::base::CStringUtf8& errorText)
{
    auto& logger = gameRulesLogger();
    if (logger.isEnabledFor(vex::base::logging::LevelError))
        logger.write(vex::base::logging::LevelError, logText);
    {
        vex::base::system::CCrashReportMessage message(2);
        message << reportText;
        message.addExtra("error", errorText);
    }
    std::fprintf(stderr, "%s\n", logText.c_str());
}

} // namespace Poker
