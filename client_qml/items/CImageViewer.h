#pragma once

#include "items/CImageHelper.h"
#include "items/IPixmapProvider.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QTimer>
#include <QUrl>
#include <memory>

class QSvgRenderer;

namespace Poker::ui {

// The image item of the user interface: a raster file (with "@Nx" resolution variants), an SVG
// (shared renderer, or rendered once into a pixmap), or a pixmap provider's pixmap; loads run on the
// global thread pool, one per URL, into process-wide caches. Adds a source size, a clip rectangle,
// sprite-sheet cells, padding, mirroring, a mask from another viewer and a colour overlay.
class CImageViewer : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(double innerX READ innerX NOTIFY paddingChanged)
    Q_PROPERTY(double innerY READ innerY NOTIFY paddingChanged)
    Q_PROPERTY(double innerWidth READ innerWidth NOTIFY paddingChanged)
    Q_PROPERTY(double innerHeight READ innerHeight NOTIFY paddingChanged)
    Q_PROPERTY(bool applyPadding READ applyPadding NOTIFY paddingChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isSvg READ isSvg NOTIFY isSvgChanged)
    Q_PROPERTY(double imagePixelRatio READ imagePixelRatio NOTIFY imagePixelRatioChanged)
    Q_PROPERTY(QSizeF originalSize READ originalSize NOTIFY originalSizeChanged)
    Q_PROPERTY(bool wasOriginalSizeGotten READ wasOriginalSizeGotten NOTIFY wasOriginalSizeGottenChanged)
    Q_PROPERTY(bool isMatrix READ isMatrix NOTIFY isMatrixChanged)
    Q_PROPERTY(bool hasSource READ hasSource NOTIFY hasSourceChanged)
    Q_PROPERTY(bool hasPixmap READ hasPixmap NOTIFY hasPixmapChanged)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged)
    Q_PROPERTY(bool cache READ cache WRITE setCache NOTIFY cacheChanged)
    Q_PROPERTY(bool cacheSvgPixmap READ cacheSvgPixmap WRITE setCacheSvgPixmap NOTIFY cacheSvgPixmapChanged)
    Q_PROPERTY(bool autoLoad READ autoLoad WRITE setAutoLoad NOTIFY autoLoadChanged)
    Q_PROPERTY(bool mirror READ mirror WRITE setMirror NOTIFY mirrorChanged)
    Q_PROPERTY(double padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(QSizeF sourceSize READ sourceSize WRITE setSourceSize RESET resetSourceSize NOTIFY sourceSizeChanged)
    Q_PROPERTY(QRectF sourceClipRect READ sourceClipRect WRITE setSourceClipRect RESET resetSourceClipRect
                   NOTIFY sourceClipRectChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(int matrixCols READ matrixCols WRITE setMatrixCols NOTIFY matrixColsChanged)
    Q_PROPERTY(int matrixRows READ matrixRows WRITE setMatrixRows NOTIFY matrixRowsChanged)
    Q_PROPERTY(QObject* imageMaskProvider READ imageMaskProvider WRITE setImageMaskProvider
                   NOTIFY imageMaskProviderChanged)
    Q_PROPERTY(bool useImageMaskAlphaBlendingCompositionMode READ useImageMaskAlphaBlendingCompositionMode
                   WRITE setUseImageMaskAlphaBlendingCompositionMode
                   NOTIFY useImageMaskAlphaBlendingCompositionModeChanged)
    Q_PROPERTY(QColor opacityMaskColor READ opacityMaskColor WRITE setOpacityMaskColor RESET resetOpacityMaskColor
                   NOTIFY opacityMaskColorChanged)
    Q_PROPERTY(Poker::ui::IPixmapProvider* pixmapProvider READ pixmapProvider WRITE setPixmapProvider
                   NOTIFY pixmapProviderChanged)

public:
    enum Status { Null = 0, Ready = 1, Loading = 2, Error = 3 };
    Q_ENUM(Status)
    enum FillMode { Stretch = 0, PreserveAspectFit, PreserveAspectCrop, Tile, TileVertically, TileHorizontally, Pad };
    Q_ENUM(FillMode)

    explicit CImageViewer(QQuickItem* parent = nullptr);
    ~CImageViewer() override;

    double innerX() const { return applyPadding() ? x() + m_padding : x(); }
    double innerY() const { return applyPadding() ? y() + m_padding : y(); }
    double innerWidth() const { return applyPadding() ? width() - 2 * m_padding : width(); }
    double innerHeight() const { return applyPadding() ? height() - 2 * m_padding : height(); }
    bool applyPadding() const;
    Status status() const { return m_status; }
    bool isSvg() const { return m_isSvg; }
    double imagePixelRatio() const { return m_imagePixelRatio; }
    QSizeF originalSize() const { return m_originalSize; }
    bool wasOriginalSizeGotten() const { return m_wasOriginalSizeGotten; }
    bool isMatrix() const { return m_matrixCols > 1 || m_matrixRows > 1; }
    bool hasSource() const { return m_source.isValid() && !m_source.isEmpty(); }
    bool hasPixmap() const { return !m_pixmap.isNull(); }
    QUrl source() const { return m_source; }
    bool asynchronous() const { return m_asynchronous; }
    bool cache() const { return m_cache; }
    bool cacheSvgPixmap() const { return m_cacheSvgPixmap; }
    bool autoLoad() const { return m_autoLoad; }
    bool mirror() const { return m_mirror; }
    double padding() const { return m_padding; }
    QSizeF sourceSize() const { return m_sourceSize; }
    QRectF sourceClipRect() const { return m_sourceClipRect; }
    FillMode fillMode() const { return m_fillMode; }
    int matrixCols() const { return m_matrixCols; }
    int matrixRows() const { return m_matrixRows; }
    QObject* imageMaskProvider() const { return m_imageMaskProvider.data(); }
    bool useImageMaskAlphaBlendingCompositionMode() const { return m_useMaskAlphaBlending; }
    QColor opacityMaskColor() const { return m_opacityMaskColor; }
    IPixmapProvider* pixmapProvider() const { return m_pixmapProvider.data(); }
    const QPixmap& pixmap() const { return m_pixmap; }
    const std::shared_ptr<QSvgRenderer>& svgRenderer() const { return m_svgRenderer; }

    void setSource(const QUrl& url);
    void setAsynchronous(bool value);
    void setCache(bool value);
    void setCacheSvgPixmap(bool value);
    void setAutoLoad(bool value);
    void setMirror(bool value);
    void setPadding(double value);
    void setSourceSize(const QSizeF& size);
    void resetSourceSize();
    void setSourceClipRect(const QRectF& rect);
    void resetSourceClipRect();
    void setFillMode(FillMode mode);
    void setMatrixCols(int value);
    void setMatrixRows(int value);
    void setImageMaskProvider(QObject* object);
    void setUseImageMaskAlphaBlendingCompositionMode(bool value);
    void setOpacityMaskColor(const QColor& color);
    void resetOpacityMaskColor();
    void setPixmapProvider(IPixmapProvider* provider);

    Q_INVOKABLE bool isTransparentArea(const QRectF& area, double maxAllowedOpacity) const;
    Q_INVOKABLE bool isTransparentArea(const QRectF& area) const { return isTransparentArea(area, 0); }
    Q_INVOKABLE void requestOriginalSize();
    Q_INVOKABLE void startLoading();

    // Results of the loads, handed in on the GUI thread by the loader signal handler.
    void applyPixmapLoadResult(const QUrl& url, bool ok, const QPixmap& pixmap, double pixelRatio, bool isFullReloading);
    void applySvgLoadResult(const QUrl& url, bool ok, const std::shared_ptr<QSvgRenderer>& renderer,
                            const QPixmap& pixmap, double pixelRatio);

    // Where the image lands inside the item, after padding and the fill mode.
    QRectF paintTargetRect(bool ignoreFillMode) const;
    void paint(QPainter* painter) override;

    static void clearCaches();
    static void removeUnusedCacheItems();

public slots:
    void onImageSizeGotten(const QUrl& url, const QSizeF& size);
    void onImageMaskProviderStatusChanged(Poker::ui::CImageViewer::Status status);

signals:
    void paddingChanged();
    void statusChanged(Poker::ui::CImageViewer::Status status);
    void isSvgChanged();
    void imagePixelRatioChanged();
    void originalSizeChanged();
    void wasOriginalSizeGottenChanged();
    void isMatrixChanged();
    void hasSourceChanged();
    void hasPixmapChanged();
    void sourceChanged(const QUrl& url);
    void asynchronousChanged();
    void cacheChanged();
    void cacheSvgPixmapChanged();
    void autoLoadChanged();
    void mirrorChanged();
    void sourceSizeChanged();
    void sourceClipRectChanged();
    void fillModeChanged();
    void matrixColsChanged();
    void matrixRowsChanged();
    void imageMaskProviderChanged();
    void useImageMaskAlphaBlendingCompositionModeChanged();
    void opacityMaskColorChanged();
    void pixmapProviderChanged();
    void pixmapChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void load();
    void loadFromProvider();
    void startRasterLoad();
    void startSvgLoad();
    void clearImage();
    void setStatus(Status status, bool always = false);
    void setImagePixelRatio(double ratio);
    bool setOriginalSize(const QSizeF& size, bool forced);
    bool updateAutoSourceSize(double ratio);
    void followPixmapSize(const QPixmap& pixmap);
    void afterSourceSizeChange();
    void restartReloadTimer();
    void repaint();
    void onCheckToReloadPixmapOnSizeChange();
    QSizeF wantedPixelSize() const;
    void paintSvg(QPainter* painter, const QRectF& target, const QRectF& clip) const;
    void paintPixmap(QPainter* painter, const QRectF& target, const QRectF& clip) const;
    void paintColourOverlay(QPainter* painter) const;

    Status m_status = Null;
    bool m_isSvg = false;
    double m_imagePixelRatio = 1.0;
    QSizeF m_originalSize{0, 0};
    bool m_wasOriginalSizeGotten = false;
    QUrl m_source;
    bool m_asynchronous = true;
    bool m_cache = true;
    bool m_cacheSvgPixmap = true;
    bool m_autoLoad = true;
    bool m_mirror = false;
    double m_padding = 0;
    QSizeF m_sourceSize{0, 0};
    QRectF m_sourceClipRect{0, 0, 0, 0};
    FillMode m_fillMode = Stretch;
    int m_matrixCols = 1;
    int m_matrixRows = 1;
    QPointer<CImageViewer> m_imageMaskProvider;
    bool m_useMaskAlphaBlending = false;
    QColor m_opacityMaskColor = Qt::transparent;
    bool m_autoSourceSize = true;
    CImageHelper m_imageHelper;
    QPixmap m_pixmap;
    std::shared_ptr<QSvgRenderer> m_svgRenderer;
    QTimer m_reloadTimer;
    QSizeF m_lastRequestedSize;
    QPointer<IPixmapProvider> m_pixmapProvider;
};

} // namespace Poker::ui
