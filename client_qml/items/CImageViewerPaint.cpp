// Painting of the image viewer: the target rectangle, the pixmap or SVG with mirror, clip and
// sprite cell, the mask of another viewer, the colour overlay, and the transparency test.
#include "items/CImageViewer.h"

#include "items/CImageViewerSvgLoader.h"
#include "items/DevicePixelRatio.h"

#include <QBitmap>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>
#include <QRegion>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>

namespace Poker::ui {

namespace {

bool usableRect(const QRectF& rect)
{
    return rect.isValid() && !rect.isEmpty();
}

QRectF roundedRect(const QRectF& rect)
{
    return QRectF(std::round(rect.x()), std::round(rect.y()), std::round(rect.width()), std::round(rect.height()));
}

} // namespace

QRectF CImageViewer::paintTargetRect(bool ignoreFillMode) const
{
    const bool padded = applyPadding();
    const double w = padded ? width() - 2 * m_padding : width();
    const double h = padded ? height() - 2 * m_padding : height();
    if (w <= 0 || h <= 0)
        return {};
    const QPointF offset = padded ? QPointF(m_padding, m_padding) : QPointF(0, 0);
    const QRectF inner(offset, QSizeF(w, h));
    if (ignoreFillMode || m_fillMode == Stretch)
        return inner;

    QSizeF content = m_originalSize;
    if (!content.isValid() || content.isEmpty()) {
        if (!m_pixmap.isNull())
            content = QSizeF(m_pixmap.width() / m_imagePixelRatio, m_pixmap.height() / m_imagePixelRatio);
        else if (m_svgRenderer)
            content = m_svgRenderer->viewBoxF().size();
    }
    if (!content.isValid() || content.isEmpty())
        return {};
    if (usableRect(m_sourceClipRect))
        content = QSizeF(m_sourceClipRect.width() / m_imagePixelRatio, m_sourceClipRect.height() / m_imagePixelRatio);

    const double sx = content.width() / w;
    const double sy = content.height() / h;
    double v = 1;
    if (m_fillMode == PreserveAspectFit)
        v = std::max(sx, sy);
    else if (m_fillMode == PreserveAspectCrop)
        v = std::min(sx, sy);
    const QSizeF size(content.width() / v, content.height() / v);
    return QRectF(std::round((w - size.width()) * 0.5) + offset.x(), std::round((h - size.height()) * 0.5) + offset.y(),
                  size.width(), size.height());
}

void CImageViewer::paintSvg(QPainter* painter, const QRectF& target, const QRectF& clip) const
{
    QMutexLocker lock(&CImageViewerSvgLoader::renderMutex());
    if (!clip.isValid()) {
        m_svgRenderer->render(painter, target);
        return;
    }
    double fx = 1;
    double fy = 1;
    if (isMatrix()) {
        fx = m_originalSize.width() / (m_matrixCols * clip.width());
        fy = m_originalSize.height() / (m_matrixRows * clip.height());
    } else if (!m_sourceSize.isEmpty()) {
        fx = m_originalSize.width() / m_sourceSize.width();
        fy = m_originalSize.height() / m_sourceSize.height();
    }
    const QRectF saved = m_svgRenderer->viewBoxF();
    m_svgRenderer->setViewBox(roundedRect(utils::scaleRect(clip, fx, fy, false)));
    m_svgRenderer->render(painter, target);
    m_svgRenderer->setViewBox(saved);
}

void CImageViewer::paintPixmap(QPainter* painter, const QRectF& target, const QRectF& clip) const
{
    if (!clip.isValid()) {
        painter->drawPixmap(target.toRect(), m_pixmap);
        return;
    }
    QRectF part = clip;
    if (!m_sourceSize.isEmpty() && m_sourceSize != QSizeF(m_pixmap.size()))
        part = utils::scaleRect(clip, m_pixmap.width() / m_sourceSize.width(), m_pixmap.height() / m_sourceSize.height(), false);
    painter->drawPixmap(target, m_pixmap, part);
}

void CImageViewer::paintColourOverlay(QPainter* painter) const
{
    auto* image = dynamic_cast<QImage*>(painter->device());
    if (!image)
        return;
    QImage mask = image->copy().createAlphaMask();
    const double ratio = utils::objectDevicePixelRatio(this);
    if (ratio > 1 && mask.devicePixelRatio() <= 1 && mask.width() > width() && mask.height() > height()) {
        mask = mask.scaled(int(mask.width() / ratio), int(mask.height() / ratio), Qt::IgnoreAspectRatio,
                           Qt::FastTransformation);
        mask.setDevicePixelRatio(ratio);
    }
    if (mask.isNull())
        return;
    painter->setClipRegion(QRegion(QBitmap::fromImage(mask)));
    painter->setBrush(m_opacityMaskColor);
    painter->setPen(Qt::transparent);
    painter->drawRect(QRect(0, 0, int(width()), int(height())));
}

void CImageViewer::paint(QPainter* painter)
{
    if (!painter || (m_pixmap.isNull() && !m_svgRenderer) || width() <= 0 || height() <= 0)
        return;
    const QRectF target = paintTargetRect(false);
    if (!usableRect(target))
        return;
    const QRectF clip = usableRect(m_sourceClipRect) ? m_sourceClipRect : QRectF();
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    if (m_mirror) {
        const double centre = width() / 2;
        painter->setTransform(QTransform().translate(centre, 0).rotate(180, Qt::YAxis).translate(-centre, 0), true);
    }
    if (m_pixmap.isNull())
        paintSvg(painter, target, clip);
    else
        paintPixmap(painter, target, clip);

    if (m_imageMaskProvider && !m_imageMaskProvider->pixmap().isNull()) {
        const auto mode = painter->compositionMode();
        if (!m_useMaskAlphaBlending)
            painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter->drawPixmap(paintTargetRect(true).toRect(), m_imageMaskProvider->pixmap());
        painter->setCompositionMode(mode);
    }
    if (m_opacityMaskColor.alpha() != 0)
        paintColourOverlay(painter);
}

bool CImageViewer::isTransparentArea(const QRectF& area, double maxAllowedOpacity) const
{
    if (m_status != Ready || m_pixmap.isNull())
        return true;
    QRectF item(x(), y(), width(), height());
    if (!item.contains(area.center()))
        return true;
    if (item.isValid())
        item = roundedRect(utils::scaleRect(item, m_imagePixelRatio, false));
    QImage image(int(item.width()), int(item.height()), QImage::Format_Alpha8);
    if (image.isNull())
        return true;
    image.setDevicePixelRatio(m_imagePixelRatio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        const_cast<CImageViewer*>(this)->paint(&painter);
    }
    QRectF local = area.translated(-x(), -y());
    if (local.isValid())
        local = utils::scaleRect(local, image.devicePixelRatio(), false);
    const QImage part = image.copy(local.toRect());
    if (part.isNull() || part.format() != QImage::Format_Alpha8)
        return true;
    for (int y = 0; y < part.height(); ++y) {
        const uchar* line = part.constScanLine(y);
        for (int x = 0; x < part.width(); ++x) {
            if (line[x] / 255.0 > maxAllowedOpacity)
                return false;
        }
    }
    return true;
}

} // namespace Poker::ui
