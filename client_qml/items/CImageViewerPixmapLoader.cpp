#include "items/CImageViewerPixmapLoader.h"

#include "items/DevicePixelRatio.h"
#include "items/ImageCaches.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cmath>
#include <memory>

namespace Poker::ui {

namespace {

bool usableSize(const QSizeF& size)
{
    return size.isValid() && !size.isEmpty();
}

QSizeF rounded(const QSizeF& size)
{
    return size.isValid() ? QSizeF(std::round(size.width()), std::round(size.height())) : size;
}

struct Candidate {
    QString path;
    double distance;
};

} // namespace

CImageViewerPixmapLoader::CImageViewerPixmapLoader(const QUrl& url, bool cache, const QSizeF& requestedSize,
                                                   double pixelRatio, bool isFullReloading, bool exactSize)
    : m_url(url), m_cache(cache), m_requestedSize(requestedSize), m_pixelRatio(pixelRatio),
      m_isFullReloading(isFullReloading), m_exactSize(exactSize)
{
}

QString CImageViewerPixmapLoader::variantPath(const QString& absolutePath, int factor)
{
    const QFileInfo info(absolutePath);
    QString path = info.absolutePath() + QLatin1Char('/') + info.baseName();
    if (factor > 1)
        path += QStringLiteral("@%1x").arg(factor);
    return path + QLatin1Char('.') + info.suffix();
}

QImageReader* CImageViewerPixmapLoader::createImageReader(const QString& path, const QString& upperSuffix)
{
    auto* reader = new QImageReader;
    reader->setAutoDetectImageFormat(false);
    reader->setFormat(upperSuffix.toLatin1());
    reader->setFileName(path);
    for (const char* fallback : {"PNG", "JPG", "GIF"}) {
        if (reader->canRead())
            break;
        if (upperSuffix == QLatin1String(fallback))
            continue;
        reader->setFormat(fallback);
        reader->setFileName(path);
    }
    return reader;
}

void CImageViewerPixmapLoader::run()
{
    QPixmap pixmap;
    double ratio = m_pixelRatio;
    const auto finish = [&](bool ok) { emit loadFinished(m_url, ok, pixmap, ratio, m_isFullReloading); };

    if (usableSize(m_requestedSize) && imagecache::findPixmap(m_url, m_requestedSize, pixmap)) {
        ratio = pixmap.devicePixelRatio();
        return finish(true);
    }
    const QFileInfo original(utils::localPathOfUrl(m_url));
    if (!original.exists() || !original.isFile())
        return finish(false);
    QString path = original.absoluteFilePath();

    // The screen's own variant first: @3x on a 2.6 screen, then @2x.
    double fileScale = ratio;
    const int deviceFactor = int(std::round(ratio));
    if (ratio > 1 && deviceFactor > 1) {
        for (int n = deviceFactor; n >= 2; --n) {
            const QString candidate = variantPath(path, n);
            if (QFileInfo(candidate).isFile()) {
                path = candidate;
                fileScale = n;
                break;
            }
        }
    }

    const QString upperSuffix = original.suffix().toUpper();
    std::unique_ptr<QImageReader> reader(createImageReader(path, upperSuffix));
    if (!reader->canRead())
        return finish(false);
    QSizeF imageSize = reader->size();

    if (usableSize(m_requestedSize)) {
        bool switched = false;
        if (usableSize(imageSize) && imageSize != m_requestedSize) {
            const QSizeF base = rounded(imageSize / fileScale);
            QList<Candidate> candidates;
            for (int i = 1; i <= 9; ++i) {
                const QString candidate = variantPath(original.absoluteFilePath(), i);
                if (candidate == path)
                    continue;
                if (!QFileInfo(candidate).isFile())
                    break;   // only consecutive factors count
                const double r = std::round(base.width() * i) / m_requestedSize.width();
                candidates.append({candidate, std::max(r, 1 / r)});
            }
            if (!candidates.isEmpty()) {
                const double r = imageSize.width() / m_requestedSize.width();
                candidates.append({path, std::max(r, 1 / r)});
                const Candidate* best = &candidates.front();
                for (const Candidate& candidate : candidates) {
                    if (candidate.distance < best->distance)
                        best = &candidate;
                }
                if (best->path == path) {
                    if (!m_isFullReloading) {
                        qDebug() << "#### Image Viewer: used original pixmap" << path;
                        switched = true;
                    }
                } else {
                    std::unique_ptr<QImageReader> other(createImageReader(best->path, upperSuffix));
                    if (other->canRead()) {
                        qDebug() << "#### Image Viewer: used @Nx pixmap" << best->path;
                        path = best->path;
                        reader = std::move(other);
                        imageSize = reader->size();
                        switched = true;
                    }
                }
            }
        }
        if (!m_isFullReloading && !switched)
            return finish(false);
    }

    if (m_exactSize && usableSize(m_requestedSize)) {
        if (imageSize != m_requestedSize)
            reader->setScaledSize(m_requestedSize.toSize());
    } else if (imagecache::findPixmap(m_url, imageSize, pixmap)) {
        ratio = pixmap.devicePixelRatio();
        return finish(true);
    }

    const QImage image = reader->read();
    if (image.isNull())
        return finish(false);
    pixmap = QPixmap::fromImage(image);
    if (pixmap.isNull())
        return finish(false);
    pixmap.setDevicePixelRatio(ratio);
    if (m_cache)
        imagecache::storePixmap(m_url, pixmap.size(), pixmap);
    finish(true);
}

} // namespace Poker::ui
