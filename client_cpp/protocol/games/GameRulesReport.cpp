#include "protocol/games/GameRulesReport.h"

#include "base/logging/CLogger.h"
#include "base/logging/LogLevel.h"
#include "base/system/CCrashReportMessage.h"

#include <cstdio>

namespace Poker {

namespace {

// Constructed with the program, so that logging configuration binds it like every other category.
VEX_LOG_CATEGORY(s_logger, "Poker.Common.Logic.CGameParameters")

} // namespace

void reportGameRulesError(const vex::base::CStringUtf8& logText, const vex::base::CStringUtf8& reportText,
                          const vex::base::CStringUtf8& errorText)
{
    VEX_LOG_ERROR(s_logger(), logText);
    {
        vex::base::system::CCrashReportMessage message(2);
        message << reportText;
        message.addExtra("error", errorText);
    }
    std::fprintf(stderr, "%s\n", logText.c_str());
}

} // namespace Poker
