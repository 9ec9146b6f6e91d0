#include "CFileCache.h"

#include "base/Exceptions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <zlib.h>

namespace Poker::cc {
namespace {

QString toQString(const vex::base::CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

vex::base::CStringUtf8 toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return vex::base::CStringUtf8(bytes.constData(), std::size_t(bytes.size()));
}

void makeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw vex::base::EOSError(toUtf8(QStringLiteral("Cannot create directory - ") + folder));
}

bool hasFolderPart(const QString& name)
{
    QString folder = QFileInfo(name).path();
    folder.remove(QLatin1Char('.')).remove(QLatin1Char('/'));
    return !folder.isEmpty();
}

} // namespace

CFileCache::CFileCache(const vex::base::CStringUtf8& folder, bool useSubfolders) : m_useSubfolders(useSubfolders)
{
    QString path = toQString(folder);
    if (!QFileInfo(path).isDir())
        throw vex::base::EOSError(toUtf8(QStringLiteral("Directory doesn't exist - '") + path + QLatin1Char('\'')));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    m_folder = toUtf8(path);
}

vex::base::CStringUtf8 CFileCache::filePathFor(const vex::base::CStringUtf8& name, bool onlyIfExists) const
{
    const QString fileName = toQString(name);
    const QString folder = toQString(m_folder);
    QString path;
    if (!hasFolderPart(fileName) && m_useSubfolders) {
        const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(name.data()), uInt(name.size()));
        const QString sub = folder + QStringLiteral("%1").arg(crc >> 26, 3, 10, QLatin1Char('0'));
        if (!QFileInfo(sub).isDir())
            makeFolder(sub);
        path = sub + QLatin1Char('/') + fileName;
    } else if (!hasFolderPart(fileName)) {
        path = folder + fileName;
    } else {
        path = folder + fileName;
        const QString parent = QFileInfo(path).path();
        if (!QFileInfo(parent).isDir())
            makeFolder(parent);
    }
    if (onlyIfExists && !QFileInfo::exists(path))
        return {};
    return toUtf8(path);
}

vex::base::CStringUtf8 CFileCache::avatarFileName(std::uint64_t avatarId)
{
    return toUtf8(QStringLiteral("%1/%2.png").arg(avatarId % 1000).arg(avatarId));
}

vex::base::CStringUtf8 CFileCache::imageCacheName(const QUrl& url)
{
    const QByteArray digest = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
    // Only the last path segment counts: a suffix like ".x/../../y" must never reach a path.
    static const QRegularExpression suffix(QStringLiteral("^[A-Za-z0-9]{3,5}$"));
    const QString lastSegment = url.path().section(QLatin1Char('/'), -1);
    const int dot = lastSegment.lastIndexOf(QLatin1Char('.'));
    QString extension = QStringLiteral(".png");
    if (dot > 0 && suffix.match(lastSegment.mid(dot + 1)).hasMatch())
        extension = lastSegment.mid(dot);
    return toUtf8(QString::fromLatin1(digest) + extension);
}

} // namespace Poker::cc
