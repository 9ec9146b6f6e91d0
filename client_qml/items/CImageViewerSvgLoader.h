#pragma once

#include <QObject>
#include <QPixmap>
#include <QRunnable>
#include <QSizeF>
#include <QUrl>
#include <memory>

class QMutex;
class QSvgRenderer;

namespace Poker::ui {

// Parses one SVG on a pool thread (or takes the cached renderer) and, unless the viewer paints it
// as vectors, renders it once into a pixmap. Emits loadFinished exactly once.
class CImageViewerSvgLoader : public QObject, public QRunnable {
    Q_OBJECT
public:
    struct Request {
        QUrl url;
        bool cache = true;
        bool cacheSvgPixmap = true;
        bool antialiasing = false;
        bool smooth = true;
        QSizeF naturalSize;
        QSizeF explicitSize;
        double pixelRatio = 1.0;
    };

    explicit CImageViewerSvgLoader(const Request& request) : m_request(request) {}
    void run() override;

    // A transparent pixmap of whole pixels with the whole SVG drawn over it; its ratio stays 1.
    static QPixmap renderSvgToPixmap(QSvgRenderer& renderer, const QSizeF& size, bool antialiasing, bool smooth);
    // Held while any thread renders a shared renderer (its view box is changed for one render).
    static QMutex& renderMutex();

signals:
    void loadFinished(const QUrl& url, bool ok, std::shared_ptr<QSvgRenderer> svgRenderer, const QPixmap& pixmap,
                      double pixelRatio);

private:
    Request m_request;
};

} // namespace Poker::ui
