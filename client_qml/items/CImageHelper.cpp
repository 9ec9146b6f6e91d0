#include "items/CImageHelper.h"

#include "items/CImageHelperWorker.h"
#include "items/CImageHelperWorkerSignalHandler.h"
#include "items/DevicePixelRatio.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

namespace Poker::ui {

namespace {

// GUI thread only.
QHash<QUrl, QSizeF>& sizeCache()
{
    static QHash<QUrl, QSizeF> cache;
    return cache;
}

QHash<QUrl, CImageHelperWorkerSignalHandler*>& pendingRequests()
{
    static QHash<QUrl, CImageHelperWorkerSignalHandler*> pending;
    return pending;
}

QSizeF rasterSize(const QString& path, const char* format)
{
    QImageReader reader;
    reader.setAutoDetectImageFormat(false);
    reader.setFormat(format);
    reader.setFileName(path);
    return reader.canRead() ? QSizeF(reader.size()) : QSizeF();
}

// "12.5" but not "12.5px": a number and nothing else.
bool parseNumber(QStringView text, double& out)
{
    bool ok = false;
    out = text.toDouble(&ok);
    return ok;
}

// The root element's view box (split at single spaces, as written), else its width and height.
QSizeF svgDeclaredSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    if (!xml.isStartElement()) {
        qDebug() << "Cannot read SVG size:" << path << ", error:" << xml.errorString();
        return {};
    }
    const QXmlStreamAttributes attributes = xml.attributes();
    QSizeF size;
    const QStringList box = attributes.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
    double w = 0;
    double h = 0;
    if (box.size() >= 4 && parseNumber(box[2], w) && parseNumber(box[3], h))
        size = QSizeF(w, h);
    if (size.isEmpty() && attributes.hasAttribute(QLatin1String("width")) && attributes.hasAttribute(QLatin1String("height"))
        && parseNumber(attributes.value(QLatin1String("width")), w) && parseNumber(attributes.value(QLatin1String("height")), h))
        size = QSizeF(w, h);
    return size;
}

} // namespace

CImageHelper::CImageHelper(QObject* parent) : QObject(parent) {}

void CImageHelper::requestImageSize(const QUrl& url, bool async)
{
    const QSizeF cached = sizeCache().value(url);
    if (!cached.isEmpty()) {
        emit imageSizeGotten(url, cached);
        return;
    }
    if (!async) {
        const QSizeF size = readImageSize(url, false);
        if (!size.isEmpty())
            sizeCache().insert(url, size);
        emit imageSizeGotten(url, size);
        return;
    }
    if (auto* handler = pendingRequests().value(url)) {
        handler->addReceiver(this);
        return;
    }
    auto* handler = new CImageHelperWorkerSignalHandler(this);
    pendingRequests().insert(url, handler);
    auto* worker = new CImageHelperWorker(url);
    connect(worker, &CImageHelperWorker::resultReady, handler, &CImageHelperWorkerSignalHandler::onResultReady);
    QThreadPool::globalInstance()->start(worker, 0);
}

bool CImageHelper::isImageSizeRequesting(const QUrl& url) const
{
    const auto* handler = pendingRequests().value(url);
    return handler && handler->hasReceiver(this);
}

QSizeF CImageHelper::readImageSize(const QUrl& url, bool useCache)
{
    if (useCache) {
        const auto found = sizeCache().constFind(url);
        if (found != sizeCache().constEnd())
            return *found;
    }
    QSizeF size;
    if (url.isEmpty() || !url.isValid() || !utils::isLocalOrResourceUrl(url))
        return size;
    const QString path = utils::localPathOfUrl(url);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return size;
    const QString suffix = info.suffix().toUpper();
    if (suffix == QLatin1String("SVG") || suffix == QLatin1String("SVGZ")) {
        if (suffix == QLatin1String("SVG"))
            size = svgDeclaredSize(path);
        if (size.isEmpty()) {
            // Compressed SVG, and sizes the root element does not declare plainly.
            const QSvgRenderer renderer(path);
            if (renderer.isValid())
                size = QSizeF(renderer.viewBox().size());
        }
    } else {
        for (const char* format : {"PNG", "JPG", "GIF"}) {
            size = rasterSize(path, format);
            if (!size.isEmpty())
                break;
        }
    }
    if (useCache && !size.isEmpty())
        sizeCache().insert(url, size);
    return size;
}

void CImageHelper::clearImageSizeCache()
{
    sizeCache().clear();
}

void CImageHelper::storeFoundSize(const QUrl& url, const QSizeF& size)
{
    if (!size.isEmpty())
        sizeCache().insert(url, size);
    pendingRequests().remove(url);
}

} // namespace Poker::ui
