#include "formsmanager/FormsManagerLog.h"

#include "base/logging/CLogger.h"
#include "crash/CCrashReportBreadcrumb.h"

namespace Poker::models::formslog {

namespace {

constexpr int kInfo = 1;

const vex::base::logging::CLogger& logger()
{
    static const vex::base::logging::CLogger category("Client.PokerFormsManager");
    return category;
}

} // namespace

void info(const QString& text)
{
    if (logger().isEnabledFor(kInfo))
        logger().write(kInfo, text.toUtf8().constData());
}

void breadcrumb(const QString& text)
{
    Poker::common::CCrashReportBreadcrumb crumb(kInfo);
    crumb << text;
    crumb.set(QStringLiteral("category"), QStringLiteral("PokerFormsManager"));
    crumb.add();
}

} // namespace Poker::models::formslog
