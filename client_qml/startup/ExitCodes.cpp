#include "startup/ExitCodes.h"

#include <array>

namespace Poker::startup {

namespace {

struct StatusRow {
    int code;
    int status;
};

constexpr std::array<StatusRow, 6> kStatusRows = {{
    {kExitConfigurationScriptMissing, 163},
    {kExitConfigurationScriptError, 164},
    {kExitConfigurationFunctionMissing, 165},
    {kExitConfigurationInvalid, 166},
    {kExitWebViewRuntimeMissing, 181},
    {kExitCancelled, 255},
}};

} // namespace

int toExitStatus(int code)
{
    for (const StatusRow& row : kStatusRows)
        if (row.code == code)
            return row.status;
    return code & 0xFF;
}

} // namespace Poker::startup
