#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <memory>

class QSvgRenderer;

namespace Poker::ui {

class CImageViewer;

// One load in flight, on the GUI thread: hands its result to every viewer that joined, in order,
// skipping those destroyed meanwhile, then deletes itself.
class CImageViewerLoaderSignalHandler : public QObject {
    Q_OBJECT
public:
    explicit CImageViewerLoaderSignalHandler(CImageViewer* first);
    bool addViewer(CImageViewer* viewer);

public slots:
    void onPixmapLoadFinished(const QUrl& url, bool ok, const QPixmap& pixmap, double pixelRatio, bool isFullReloading);
    void onSvgLoadFinished(const QUrl& url, bool ok, std::shared_ptr<QSvgRenderer> svgRenderer, const QPixmap& pixmap,
                           double pixelRatio);

private:
    QList<QPointer<CImageViewer>> m_viewers;
};

// The loads in flight per URL (GUI thread only): full raster loads, size-change reloads, SVG loads.
struct PendingImageLoads {
    QHash<QUrl, CImageViewerLoaderSignalHandler*> pixmapLoads;
    QHash<QUrl, CImageViewerLoaderSignalHandler*> pixmapReloads;
    QHash<QUrl, CImageViewerLoaderSignalHandler*> svgLoads;
    static PendingImageLoads& instance();
};

} // namespace Poker::ui
