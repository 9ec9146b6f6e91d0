#include "clientcore/services/images/TemporaryImage.h"

#include <QDir>
#include <QImage>

namespace Poker::scl {

namespace {

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

} // namespace

QString temporaryImagePath(const QString& dataFolder, const QString& fileName)
{
    if (!isPlainFileName(fileName))
        return {};
    return dataFolder + QLatin1String("/images/") + fileName;
}

QString writeTemporaryImage(const QImage& image, const QString& dataFolder, const QString& fileName)
{
    const QString path = temporaryImagePath(dataFolder, fileName);
    if (path.isEmpty() || image.isNull() || !QDir().mkpath(dataFolder + QLatin1String("/images")))
        return {};
    return image.save(path) ? path : QString();
}

} // namespace Poker::scl
