#include "clientcore/services/images/CImage.h"

#include "base/CStringUtf8Hash.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace Poker::scl {

using vex::base::CStringUtf8;

namespace {

constexpr std::size_t kPixmapCacheLimit = 2048;
// Screens above this ratio read the "@Nx" files and keep the pixmaps' device pixel ratio.
constexpr double kHighDensityRatio = 1.9;
// Large pictures are not scaled above their source's density.
constexpr std::int32_t kLargePicture = 320;

using PixmapCache = std::unordered_map<CStringUtf8, QPixmap, vex::base::CStringUtf8Hash>;
using RendererCache = std::unordered_map<CStringUtf8, std::shared_ptr<QSvgRenderer>, vex::base::CStringUtf8Hash>;

template <typename Cache>
Cache& newCache()
{
    static Cache cache = [] {
        Cache fresh(8);
        fresh.max_load_factor(1.0f);
        return fresh;
    }();
    return cache;
}

PixmapCache& pixmapCache()
{
    return newCache<PixmapCache>();
}

RendererCache& rendererCache()
{
    return newCache<RendererCache>();
}

double& ratioOverride()
{
    static double ratio = 0.0;
    return ratio;
}

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString qtext(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Reads a raster file through the pixmap cache; JPG, GIF and BMP are tried by name when the
// content does not tell its format.
bool readRaster(const CStringUtf8& key, QPixmap& out)
{
    PixmapCache& cache = pixmapCache();
    if (auto it = cache.find(key); it != cache.end()) {
        out = it->second;
        return true;
    }
    const QString path = qtext(key);
    QPixmap pixmap;
    bool loaded = pixmap.load(path);
    if (!loaded && QFileInfo::exists(path)) {
        for (const char* format : {"JPG", "GIF", "BMP"}) {
            if ((loaded = pixmap.load(path, format)))
                break;
        }
    }
    if (!loaded)
        return false;
    cache.emplace(key, pixmap);
    out = pixmap;
    return true;
}

// The file name's extension (after the last "." of the last part), compared without case.
bool hasSuffix(std::string_view path, std::string_view suffix)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot))
        return false;
    const std::string_view ext = path.substr(dot + 1);
    return ext.size() == suffix.size() &&
           std::equal(ext.begin(), ext.end(), suffix.begin(), [](char a, char b) { return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 32) : a) == b; });
}

QRect scaledRect(const QRect& rect, double factor)
{
    return {static_cast<int>(rect.x() * factor), static_cast<int>(rect.y() * factor),
            static_cast<int>(rect.width() * factor), static_cast<int>(rect.height() * factor)};
}

// Draws the anchor's part of the drawing; the renderer is shared, so its view box is put back.
void drawSvg(QPainter& painter, QSvgRenderer& renderer, const CImageAnchor& anchor, const QRectF& target)
{
    const QRectF previous = renderer.viewBoxF();
    const QRectF wanted(anchor.rect());
    const bool change = previous != wanted;
    if (change)
        renderer.setViewBox(wanted);
    renderer.render(&painter, target);
    if (change)
        renderer.setViewBox(previous);
}

} // namespace

CImage::CImage() = default;

CImage::CImage(std::int32_t width, std::int32_t height)
    : m_anchor(0, 0, width, height, 0, 0), m_naturalSize(width, height), m_size(width, height)
{
    const double ratio = devicePixelRatio();
    const int pixelWidth = static_cast<int>(width * ratio);
    const int pixelHeight = static_cast<int>(height * ratio);
    if (pixelWidth > 0 && pixelHeight > 0) {
        m_pixmap = QPixmap(pixelWidth, pixelHeight);
        m_pixmap.fill(Qt::transparent);
        m_pixmap.setDevicePixelRatio(ratio);
    }
}

CImage::CImage(const CImage& other) = default;

CImage& CImage::operator=(const CImage& other)
{
    if (this == &other)
        return *this;
    m_pixmap = other.m_isAnimated ? QPixmap() : other.m_pixmap;
    m_svgRenderer = other.m_svgRenderer;
    m_isAnimated = other.m_isAnimated;
    m_path = other.m_path;
    m_scale = other.m_scale;
    m_anchor = other.m_anchor;
    m_naturalSize = other.m_naturalSize;
    m_size = other.m_size;
    m_subImages = other.m_subImages;
    return *this;
}

CImage::~CImage()
{
    reset();
}

void CImage::reset()
{
    m_pixmap = QPixmap();
    m_svgRenderer.reset();
    m_isAnimated = false;
    m_path.clear();
    m_scale = 1;
    m_anchor.clear();
    m_naturalSize = QSize(0, 0);
    m_size = QSize(0, 0);
    m_subImages.clear();
}

bool CImage::isNull() const
{
    return !m_svgRenderer && !m_isAnimated && m_pixmap.isNull();
}

double CImage::devicePixelRatio()
{
    if (ratioOverride() > 0.0)
        return ratioOverride();
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qApp->devicePixelRatio() : 1.0;
}

void CImage::setDevicePixelRatioOverride(double ratio)
{
    ratioOverride() = ratio;
}

QString CImage::highResolutionPath(const QString& path, std::int32_t wantedFactor, std::int32_t& factor)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? path : path.left(dot);
    const QString rest = dot < 0 ? QString() : path.mid(dot);
    for (std::int32_t n = wantedFactor; n >= 2; --n) {
        QString candidate = stem + QLatin1Char('@') + QString::number(n) + QLatin1Char('x') + rest;
        if (QFileInfo(candidate).isFile()) {
            factor = n;
            return candidate;
        }
    }
    factor = 1;
    return path;
}

bool CImage::load(const CStringUtf8& path, const CImageAnchor& anchor)
{
    reset();
    if (pixmapCache().size() > kPixmapCacheLimit)
        pixmapCache().clear();

    // The common case, a picture shown again on a normal screen, stays on the UTF-8 key.
    const double ratio = devicePixelRatio();
    std::int32_t scale = 1;
    CStringUtf8 found;
    if (ratio > kHighDensityRatio) {
        const QString file = highResolutionPath(qtext(path), static_cast<std::int32_t>(std::lround(ratio)), scale);
        if (scale > 1)
            found = utf8(file);
    }
    const CStringUtf8& variant = scale > 1 ? found : path;
    m_scale = scale;

    if (hasSuffix(variant.view(), "SVG") || hasSuffix(variant.view(), "SVGZ")) {
        if (!loadSvg(variant)) {
            reset();
            return false;
        }
    } else {
        const bool animatedKind = hasSuffix(variant.view(), "GIF") || hasSuffix(variant.view(), "WEBP");
        if (animatedKind && loadAnimation(qtext(variant))) {
            // The frames are the business of the items that play them.
        } else if (!loadRaster(variant, anchor, ratio)) {
            reset();
            return false;
        }
    }

    if (anchor.width < 1 || anchor.height < 1)
        m_anchor = CImageAnchor(0, 0, m_naturalSize.width(), m_naturalSize.height(), 0, 0);
    else
        m_anchor = anchor;
    m_size = QSize(m_anchor.width, m_anchor.height);
    m_path = path;
    if (m_svgRenderer)
        renderSvg();
    return true;
}

bool CImage::loadSvg(const CStringUtf8& key)
{
    RendererCache& cache = rendererCache();
    if (auto it = cache.find(key); it != cache.end()) {
        if (it->second && it->second->isValid())
            m_svgRenderer = it->second;
        else
            cache.erase(it);
    }
    if (!m_svgRenderer) {
        auto renderer = std::make_shared<QSvgRenderer>();
        if (!renderer->load(qtext(key)) || !renderer->isValid())
            return false;
        cache.emplace(key, renderer);
        m_svgRenderer = std::move(renderer);
    }
    m_naturalSize = m_svgRenderer->viewBox().size();
    return true;
}

bool CImage::loadAnimation(const QString& path)
{
    QImageReader reader(path);
    if (!reader.canRead() || !reader.supportsAnimation() || reader.imageCount() <= 1)
        return false;
    m_isAnimated = true;
    m_naturalSize = reader.size();
    return true;
}

bool CImage::loadRaster(const CStringUtf8& key, const CImageAnchor& anchor, double ratio)
{
    QPixmap pixmap;
    if (!readRaster(key, pixmap))
        return false;
    if (ratio > kHighDensityRatio)
        pixmap.setDevicePixelRatio(m_scale);
    if (anchor.width >= 1 && anchor.height >= 1) {
        const double pixelRatio = pixmap.devicePixelRatio();
        pixmap = pixmap.copy(scaledRect(anchor.rect(), pixelRatio));
        pixmap.setDevicePixelRatio(pixelRatio);
    }
    if (ratio <= kHighDensityRatio)
        pixmap.setDevicePixelRatio(1.0);
    const double pixelRatio = pixmap.devicePixelRatio();
    m_naturalSize = QSize(static_cast<int>(pixmap.width() / pixelRatio), static_cast<int>(pixmap.height() / pixelRatio));
    m_pixmap = pixmap;
    return true;
}

CStringUtf8 CImage::renderKey() const
{
    const QString tail = QStringLiteral(" (%1,%2 %3x%4) (%5x%6) %7")
                             .arg(m_anchor.left())
                             .arg(m_anchor.top())
                             .arg(m_anchor.width)
                             .arg(m_anchor.height)
                             .arg(m_size.width())
                             .arg(m_size.height())
                             .arg(m_scale);
    CStringUtf8 key = m_path;
    key.append(utf8(tail));
    return key;
}

void CImage::renderSvg()
{
    const CStringUtf8 key = renderKey();
    PixmapCache& cache = pixmapCache();
    if (m_subImages.empty()) {
        if (auto it = cache.find(key); it != cache.end()) {
            m_pixmap = it->second;
            return;
        }
    }
    m_pixmap = CImage(m_size.width(), m_size.height()).m_pixmap;
    if (m_pixmap.isNull())
        return;
    {
        QPainter painter(&m_pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        drawSvg(painter, *m_svgRenderer, m_anchor, QRectF(0, 0, m_size.width(), m_size.height()));
        drawSubImages(painter);
    }
    if (m_subImages.empty())
        cache.insert_or_assign(key, m_pixmap);
}

const QPixmap& CImage::pixmap()
{
    if (!m_pixmap.isNull())
        return m_pixmap;
    if (m_svgRenderer) {
        renderSvg();
    } else if (m_isAnimated) {
        // The first frame stands for the animation wherever a still picture is needed.
        QString file = qtext(m_path);
        const double ratio = devicePixelRatio();
        if (ratio > kHighDensityRatio) {
            std::int32_t factor = 1;
            file = highResolutionPath(file, static_cast<std::int32_t>(std::lround(ratio)), factor);
        }
        readRaster(utf8(file), m_pixmap);
    }
    return m_pixmap;
}

void CImage::drawSubImages(QPainter& painter)
{
    for (SubImage& sub : m_subImages) {
        const QRect target(sub.x, sub.y, sub.image.m_size.width(), sub.image.m_size.height());
        if (sub.image.m_svgRenderer)
            drawSvg(painter, *sub.image.m_svgRenderer, sub.image.m_anchor, target);
        else if (!sub.image.isNull())
            painter.drawPixmap(target, sub.image.pixmap());
    }
}

void CImage::scaled(std::int32_t width, std::int32_t height, CImage& out) const
{
    out = *this;
    if (QSize(width, height) == m_size)
        return;
    out.m_pixmap = QPixmap();
    out.m_size = QSize(width, height);
    const double fx = m_size.width() != 0 ? static_cast<double>(width) / m_size.width() : 0.0;
    const double fy = m_size.height() != 0 ? static_cast<double>(height) / m_size.height() : 0.0;
    for (SubImage& sub : out.m_subImages) {
        sub.x = static_cast<std::int32_t>(sub.x * fx);
        sub.y = static_cast<std::int32_t>(sub.y * fy);
        CImage resized;
        sub.image.scaled(static_cast<std::int32_t>(sub.image.m_size.width() * fx),
                         static_cast<std::int32_t>(sub.image.m_size.height() * fy), resized);
        sub.image = resized;
    }
    if (m_svgRenderer) {
        out.renderSvg();
        return;
    }
    if (m_isAnimated || isNull() || width <= 0 || height <= 0)
        return;
    scaleRaster(width, height, out);
}

void CImage::scaleRaster(std::int32_t width, std::int32_t height, CImage& out) const
{
    double ratio = devicePixelRatio();
    const double pixmapRatio = m_pixmap.devicePixelRatio();
    const double enlargement =
        std::min(height * ratio / (m_size.height() * pixmapRatio), width * ratio / (m_size.width() * pixmapRatio));
    if (ratio <= kHighDensityRatio && enlargement > 1.5) {
        std::int32_t factor = 1;
        const QString variant =
            highResolutionPath(qtext(m_path), static_cast<std::int32_t>(std::lround(enlargement)), factor);
        CImage larger;
        if (factor > 1 && larger.load(utf8(variant), m_anchor.scaled(factor, true))) {
            out.m_pixmap = larger.m_pixmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QPainter painter(&out.m_pixmap);
            out.drawSubImages(painter);
            return;
        }
    }
    QPixmap source = m_pixmap;
    if (m_size != QSize(m_anchor.width, m_anchor.height) && !m_path.empty()) {
        // Scale from the file rather than from an already reduced copy.
        CImage whole;
        if (whole.load(m_path)) {
            const double sourceRatio = whole.m_pixmap.devicePixelRatio();
            source = whole.m_pixmap.copy(scaledRect(m_anchor.rect(), sourceRatio));
            source.setDevicePixelRatio(sourceRatio);
        }
    }
    if (ratio >= kHighDensityRatio && width >= kLargePicture && height >= kLargePicture)
        ratio = std::min(ratio, source.devicePixelRatio());
    out.m_pixmap = source.scaled(static_cast<int>(width * ratio), static_cast<int>(height * ratio),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.m_pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&out.m_pixmap);
    out.drawSubImages(painter);
}

void CImage::drawInto(const QRect& rect, CImage& target, std::int32_t x, std::int32_t y) const
{
    if (isNull() || rect.isEmpty())
        return;
    if (x == -1 && y == -1) {
        target.reset();
        x = 0;
        y = 0;
    }
    if (rect.left() != 0 || rect.top() != 0 || rect.size() != m_size || !target.isNull() || x != 0 || y != 0)
        placeInto(rect, target, x, y);
    else
        target = *this;
}

void CImage::placeInto(const QRect& rect, CImage& target, std::int32_t a, std::int32_t b) const
{
    if (isNull())
        return;
    const std::int32_t visibleWidth = rect.width() + std::min(a, 0);
    const std::int32_t visibleHeight = rect.height() + std::min(b, 0);
    if (visibleWidth <= 0 || visibleHeight <= 0)
        return;
    const QPoint at(std::max(a, 0), std::max(b, 0));

    CImage* placed = nullptr;
    if (!target.isNull() || a > 0 || b > 0) {
        if (target.isNull())
            target = CImage(visibleWidth, visibleHeight);
        target.m_subImages.push_back(SubImage{at.x(), at.y(), *this});
        placed = &target.m_subImages.back().image;
    } else {
        target = *this;
        target.m_pixmap = CImage(visibleWidth, visibleHeight).m_pixmap;
        placed = &target;
    }

    const double sx = m_size.width() != 0 ? static_cast<double>(m_anchor.width) / m_size.width() : 0.0;
    const double sy = m_size.height() != 0 ? static_cast<double>(m_anchor.height) / m_size.height() : 0.0;
    placed->m_anchor.x += static_cast<std::int32_t>(std::lround(rect.x() * sx));
    placed->m_anchor.y += static_cast<std::int32_t>(std::lround(rect.y() * sy));
    placed->m_anchor.width = static_cast<std::int32_t>(std::lround(rect.width() * sx));
    placed->m_anchor.height = static_cast<std::int32_t>(std::lround(rect.height() * sy));
    placed->m_size = QSize(visibleWidth, visibleHeight);

    if (target.m_pixmap.isNull())
        return;
    CImage source(*this);
    const QPixmap& picture = source.pixmap();
    const double pixelRatio = picture.devicePixelRatio();
    QRect from = scaledRect(rect, pixelRatio);
    if (from.width() == 0)
        from.setWidth(picture.width());
    if (from.height() == 0)
        from.setHeight(picture.height());
    QPainter painter(&target.m_pixmap);
    painter.drawPixmap(QRect(at, QSize(visibleWidth, visibleHeight)), picture, from);
}

void CImage::removeFromCache(const CStringUtf8& keyPrefix)
{
    std::erase_if(pixmapCache(), [&](const auto& entry) { return entry.first.startsWith(keyPrefix); });
    std::erase_if(rendererCache(), [&](const auto& entry) { return entry.first.startsWith(keyPrefix); });
}

std::size_t CImage::pixmapCacheSize()
{
    return pixmapCache().size();
}

std::size_t CImage::rendererCacheSize()
{
    return rendererCache().size();
}

} // namespace Poker::scl
