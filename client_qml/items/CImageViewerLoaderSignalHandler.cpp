#include "items/CImageViewerLoaderSignalHandler.h"

#include "items/CImageViewer.h"

namespace Poker::ui {

PendingImageLoads& PendingImageLoads::instance()
{
    static PendingImageLoads pending;
    return pending;
}

CImageViewerLoaderSignalHandler::CImageViewerLoaderSignalHandler(CImageViewer* first)
{
    m_viewers.append(first);
}

bool CImageViewerLoaderSignalHandler::addViewer(CImageViewer* viewer)
{
    for (const auto& known : std::as_const(m_viewers)) {
        if (known == viewer)
            return false;
    }
    m_viewers.append(viewer);
    return true;
}

void CImageViewerLoaderSignalHandler::onPixmapLoadFinished(const QUrl& url, bool ok, const QPixmap& pixmap,
                                                           double pixelRatio, bool isFullReloading)
{
    // Out of the map first, so that a viewer asking again while it handles the result starts afresh.
    auto& pending = PendingImageLoads::instance();
    (isFullReloading ? pending.pixmapLoads : pending.pixmapReloads).remove(url);
    for (const auto& viewer : std::as_const(m_viewers)) {
        if (viewer)
            viewer->applyPixmapLoadResult(url, ok, pixmap, pixelRatio, isFullReloading);
    }
    deleteLater();
}

void CImageViewerLoaderSignalHandler::onSvgLoadFinished(const QUrl& url, bool ok,
                                                        std::shared_ptr<QSvgRenderer> svgRenderer,
                                                        const QPixmap& pixmap, double pixelRatio)
{
    PendingImageLoads::instance().svgLoads.remove(url);
    for (const auto& viewer : std::as_const(m_viewers)) {
        if (viewer)
            viewer->applySvgLoadResult(url, ok, svgRenderer, pixmap, pixelRatio);
    }
    deleteLater();
}

} // namespace Poker::ui
