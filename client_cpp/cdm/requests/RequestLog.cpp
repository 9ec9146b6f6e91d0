#include "cdm/requests/RequestLog.h"

#include "base/logging/CLogger.h"

namespace Poker::cdm::request {

namespace {
VEX_LOG_CATEGORY(s_logger, "ClientDM.Requests")
}

void logRequestFailure(const vex::base::CStringUtf8& prefix, const char* what)
{
    VEX_LOG_WARN(s_logger(), prefix << what);
}

} // namespace Poker::cdm::request
