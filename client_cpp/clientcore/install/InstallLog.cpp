#include "clientcore/install/InstallLog.h"

#include "base/system/CCrashReportMessage.h"

Q_LOGGING_CATEGORY(lcInstall, "CC.Install")

namespace Poker::cc::install {

void reportRefusedName(const char* what, const vex::base::CStringUtf8& name)
{
    qCWarning(lcInstall).noquote() << what << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    vex::base::system::CCrashReportMessage message(1);
    message << "Autoupdation issue";
    message.addExtra("text", vex::base::CStringUtf8(what) + ": " + name);
}

} // namespace Poker::cc::install
