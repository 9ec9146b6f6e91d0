#pragma once

#include <QObject>
#include <QPixmap>
#include <QRunnable>
#include <QSizeF>
#include <QUrl>

class QImageReader;

namespace Poker::ui {

// Decodes one raster file on a pool thread, choosing among its "@Nx" resolution variants the one
// closest to the pixels that are painted. Emits loadFinished exactly once.
class CImageViewerPixmapLoader : public QObject, public QRunnable {
    Q_OBJECT
public:
    CImageViewerPixmapLoader(const QUrl& url, bool cache, const QSizeF& requestedSize, double pixelRatio,
                             bool isFullReloading, bool exactSize);
    void run() override;

    // A reader of the suffix's format, falling back to PNG, JPG and GIF data behind a wrong suffix.
    static QImageReader* createImageReader(const QString& path, const QString& upperSuffix);
    // The variant path of factor n (1: the base file): dir/base@Nx.suffix.
    static QString variantPath(const QString& absolutePath, int factor);

signals:
    void loadFinished(const QUrl& url, bool ok, const QPixmap& pixmap, double pixelRatio, bool isFullReloading);

private:
    QUrl m_url;
    bool m_cache;
    QSizeF m_requestedSize;
    double m_pixelRatio;
    bool m_isFullReloading;
    bool m_exactSize;
};

} // namespace Poker::ui
