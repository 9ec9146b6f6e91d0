#include "loader/LoaderLog.h"

#include "base/system/CCrashReportMessage.h"

namespace Poker::models {

Q_LOGGING_CATEGORY(lcApplicationLoader, "Update.ApplicationLoaderFormModel")

void loaderLog(const vex::base::CStringUtf8& line)
{
    qCInfo(lcApplicationLoader).noquote() << QString::fromUtf8(line.data(), qsizetype(line.size()));
}

void reportUpdateIssue(int level, const vex::base::CStringUtf8& text, const vex::base::CStringUtf8& server,
                       const vex::base::CStringUtf8& proxy)
{
    vex::base::system::CCrashReportMessage message(level);
    message << "Autoupdation issue";
    message.addExtra("text", text);
    if (!server.empty())
        message.addExtra("server", server);
    if (!proxy.empty())
        message.addExtra("proxy", proxy);
}

} // namespace Poker::models
