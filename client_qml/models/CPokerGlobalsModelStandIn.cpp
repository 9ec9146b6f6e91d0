#include "models/CPokerGlobalsModelStandIn.h"

#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

namespace Poker::models {

namespace {

// The local path of a file or resource URL: ":" + path for "qrc", the local file otherwise.
QString localPathOf(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.toLocalFile();
}

bool isFileOrResource(const QUrl& url)
{
    return url.isValid() && !url.isEmpty() && (url.isLocalFile() || url.scheme() == QLatin1String("qrc"));
}

} // namespace

CPokerGlobalsModelStandIn::CPokerGlobalsModelStandIn(Idiom idiom, QObject* parent)
    : QObject(parent)
    , m_idiom(idiom)
{
}

CPokerGlobalsModelStandIn::Idiom CPokerGlobalsModelStandIn::idiomFromName(const QString& name)
{
    if (name == QLatin1String("phone"))
        return Idiom::Phone;
    if (name == QLatin1String("tablet"))
        return Idiom::Tablet;
    return Idiom::Desktop;
}

QString CPokerGlobalsModelStandIn::platformName() const
{
    return QSysInfo::productType();
}

void CPokerGlobalsModelStandIn::setGameOptionsModel(QObject* model)
{
    if (m_gameOptionsModel == model)
        return;
    m_gameOptionsModel = model;
    emit gameOptionsModelChanged();
}

bool CPokerGlobalsModelStandIn::fileExists(const QUrl& fileUrl) const
{
    return isFileOrResource(fileUrl) && QFileInfo(localPathOf(fileUrl)).isFile();
}

// The file itself, else the same path as ".svg", then ".png" (skipping the extension it has).
QUrl CPokerGlobalsModelStandIn::firstExisting(const QString& localPath, bool resource) const
{
    auto toUrl = [resource](const QString& path) {
        return resource ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
    };
    if (QFileInfo(localPath).isFile())
        return toUrl(localPath);
    const QFileInfo info(localPath);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (const char* extension : {"svg", "png"}) {
        if (info.suffix() == QLatin1String(extension))
            continue;
        const QString candidate = stem + QLatin1Char('.') + QLatin1String(extension);
        if (QFileInfo(candidate).isFile())
            return toUrl(candidate);
    }
    return {};
}

QUrl CPokerGlobalsModelStandIn::resolvedUrl(const QUrl& url) const
{
    if (!isFileOrResource(url))
        return url;
    const bool resource = url.scheme() == QLatin1String("qrc");
    if (QUrl found = firstExisting(localPathOf(url), resource); !found.isEmpty())
        return found;
    if (!m_contentFolder.isEmpty()) {
        const QString path = resource ? url.path() : url.toLocalFile();
        if (QUrl found = firstExisting(m_contentFolder + QStringLiteral("/ui") + path, false); !found.isEmpty())
            return found;
    }
    return url;
}

QString CPokerGlobalsModelStandIn::qsNls2(const QString& contextKey, const QString& commonKey, const QString& v1,
                                          const QString& v2, const QString& v3, const QString& v4,
                                          const QString& v5, const QString& v6, const QString& v7) const
{
    Q_UNUSED(contextKey)
    QString text = commonKey;
    const QStringList values{v1, v2, v3, v4, v5, v6, v7};
    for (int i = values.size() - 1; i >= 0; --i) {   // %10 never occurs; from the top so %1 is not part of %1x
        text.replace(QLatin1Char('%') + QString::number(i + 1), values[i]);
    }
    return text;
}

} // namespace Poker::models
