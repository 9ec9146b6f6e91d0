#pragma once

#include <QString>
#include <QUrl>

namespace Poker::common {

// Where crash reports and dumps go. Nothing is compiled into the sources: the build's settings
// (VEX_CRASH_REPORT_HOST, VEX_CRASH_REPORT_KEY, VEX_SUPPORT_ADDRESS) give the defaults, and the
// settings group "CrashReport" (Host, Key, SupportAddress) overrides them. Empty: no upload.
struct CrashReportSettings {
    QString host;
    QString publicKey;
    QString supportAddress;

    static CrashReportSettings load();
    bool hasDestination() const { return !host.isEmpty() && !publicKey.isEmpty(); }
    // "https://KEY@HOST/5"
    QString dsn() const;
    // "https://HOST/api/5/minidump/?sentry_key=KEY"
    QUrl minidumpUrl() const;
};

} // namespace Poker::common
