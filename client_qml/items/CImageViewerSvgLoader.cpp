#include "items/CImageViewerSvgLoader.h"

#include "items/DevicePixelRatio.h"
#include "items/ImageCaches.h"

#include <QFileInfo>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace Poker::ui {

// One renderer may be shared by the GUI thread and several loaders; rendering is serialised.
QMutex& CImageViewerSvgLoader::renderMutex()
{
    static QMutex mutex;
    return mutex;
}

QPixmap CImageViewerSvgLoader::renderSvgToPixmap(QSvgRenderer& renderer, const QSizeF& size, bool antialiasing,
                                                 bool smooth)
{
    QPixmap pixmap(int(size.width()), int(size.height()));
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    QMutexLocker lock(&renderMutex());
    renderer.render(&painter);
    return pixmap;
}

void CImageViewerSvgLoader::run()
{
    const Request& r = m_request;
    QPixmap pixmap;
    std::shared_ptr<QSvgRenderer> renderer;
    bool ok = false;
    QSizeF size = r.explicitSize;
    if (!size.isValid() || size.isEmpty()) {
        size = r.naturalSize.isValid()
                   ? QSizeF(std::round(r.naturalSize.width() * r.pixelRatio), std::round(r.naturalSize.height() * r.pixelRatio))
                   : r.naturalSize;
    }
    const bool sizeUsable = size.isValid() && !size.isEmpty();

    // A cached rendering is reused only when it was made for the same whole ratio.
    if (r.cacheSvgPixmap && sizeUsable && imagecache::findPixmap(r.url, size, pixmap)) {
        if (std::round(pixmap.devicePixelRatio()) == std::round(r.pixelRatio)) {
            emit loadFinished(r.url, true, renderer, pixmap, r.pixelRatio);
            return;
        }
        pixmap = QPixmap();
    }
    renderer = imagecache::findSvg(r.url);
    ok = renderer != nullptr;
    if (!ok) {
        const QFileInfo info(utils::localPathOfUrl(r.url));
        if (info.isFile()) {
            renderer = std::make_shared<QSvgRenderer>();
            if (renderer->load(info.absoluteFilePath()) && renderer->isValid() && !renderer->viewBoxF().size().isEmpty()) {
                imagecache::storeSvg(r.url, renderer);
                ok = true;
            } else {
                renderer.reset();
            }
        }
    }
    if (ok && renderer && r.cacheSvgPixmap && sizeUsable) {
        pixmap = renderSvgToPixmap(*renderer, size, r.antialiasing, r.smooth);
        if (r.cache)
            imagecache::storePixmap(r.url, size, pixmap);
    }
    emit loadFinished(r.url, ok, renderer, pixmap, r.pixelRatio);
}

} // namespace Poker::ui
