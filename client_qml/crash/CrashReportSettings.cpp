#include "crash/CrashReportSettings.h"

#include <QSettings>
#include <QUrlQuery>

namespace Poker::common {

CrashReportSettings CrashReportSettings::load()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("CrashReport"));
    CrashReportSettings result;
    result.host = settings.value(QStringLiteral("Host"), QStringLiteral(VEX_CRASH_REPORT_HOST)).toString();
    result.publicKey = settings.value(QStringLiteral("Key"), QStringLiteral(VEX_CRASH_REPORT_KEY)).toString();
    result.supportAddress =
        settings.value(QStringLiteral("SupportAddress"), QStringLiteral(VEX_SUPPORT_ADDRESS)).toString();
    return result;
}

QString CrashReportSettings::dsn() const
{
    return hasDestination() ? QStringLiteral("https://%1@%2/5").arg(publicKey, host) : QString();
}

QUrl CrashReportSettings::minidumpUrl() const
{
    if (!hasDestination())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPath(QStringLiteral("/api/5/minidump/"));
    url.setQuery(QStringLiteral("sentry_key=") + publicKey);
    return url;
}

} // namespace Poker::common
