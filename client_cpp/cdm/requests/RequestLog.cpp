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

vex::base::CStringUtf8 senderPrefix(const char* sender, std::initializer_list<std::uint64_t> keys)
{
    vex::base::CStringUtf8 prefix("CClientDataModel::");
    prefix.append(sender).append("( ");
    const char* separator = "";
    for (const std::uint64_t key : keys) {
        prefix.append(separator).append(key);
        separator = ", ";
    }
    return prefix.append(" ): ");
}

} // namespace Poker::cdm::request
