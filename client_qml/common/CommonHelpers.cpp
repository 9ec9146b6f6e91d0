#include "common/CommonHelpers.h"

#include "base/CDateTime.h"
#include "clientcore/app/CoreTables.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QCursor>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QThread>

#include <cmath>

namespace Poker::common {

using vex::base::CStringUtf8;

CStringUtf8 avatarSubPath(std::uint64_t avatarId)
{
    return CStringUtf8().append(avatarId % 1000).append("/").append(avatarId).append(".png");
}

CStringUtf8 avatarPath(const CStringUtf8& baseFolder, std::uint64_t avatarId)
{
    CStringUtf8 path = baseFolder;
    if (!path.endsWith("/"))
        path.append("/");
    if (!path.endsWith("avatars/"))
        path.append("avatars/");
    return path + avatarSubPath(avatarId);
}

CStringUtf8 sha256Hex(const CStringUtf8& text)
{
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())),
                                                       QCryptographicHash::Sha256);
    return CStringUtf8(digest.toHex().constData());
}

bool documentsLocation(QString& folder)
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (folders.isEmpty())
        return false;
    folder = folders.first();
    return true;
}

bool picturesLocation(QString& folder)
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    if (folders.isEmpty())
        return false;
    folder = folders.last();
    return true;
}

QDateTime parseUtcDateTime(const CStringUtf8& text, bool toLocal)
{
    if (!vex::base::CDateTime(text).isValid())
        return {};
    QDateTime value = QDateTime::fromString(QString::fromUtf8(text.c_str()), Qt::ISODate);
    if (!value.isValid())
        return {};
    value.setTimeSpec(Qt::UTC); // the same wall-clock value, taken as UTC
    return toLocal ? value.toLocalTime() : value;
}

CStringUtf8 formatUtcDateTime(const QDateTime& value, bool toUtc)
{
    if (!value.isValid() || value.isNull())
        return vex::base::CDateTime::nullDateTime();
    QDateTime utc = toUtc ? value.toUTC() : QDateTime(value.date(), value.time(), Qt::UTC);
    return CStringUtf8(utc.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8().constData());
}

QString urlScheme(const QString& url)
{
    if (url.isEmpty())
        return {};
    const QString scheme = QUrl(url, QUrl::TolerantMode).scheme();
    if (scheme.isEmpty())
        return {};
    for (QChar c : scheme)
        if (!c.isLetter())
            return {};
    return scheme;
}

void openUrlWithBusyCursor(const QUrl& url)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QDesktopServices::openUrl(url);
    QThread::msleep(1000);
    QGuiApplication::restoreOverrideCursor();
}

QString nameInitial(const QString& name)
{
    if (name.isEmpty())
        return {};
    for (QChar c : name)
        if (c.isLetterOrNumber())
            return QString(c).toUpper();
    return name.left(1).toUpper();
}

std::uint32_t roundToUInt(double value)
{
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::round(value)));
}

const CStringUtf8& clientVersion()
{
    static const CStringUtf8 version(Poker::cc::clientVersionText);
    return version;
}

const CStringUtf8& clientShortVersion()
{
    static const CStringUtf8 shortVersion = [] {
        const std::string text = clientVersion().toStdString();
        const auto dot = text.rfind('.');
        return CStringUtf8(dot == std::string::npos ? text.c_str() : text.substr(0, dot).c_str());
    }();
    return shortVersion;
}

} // namespace Poker::common
