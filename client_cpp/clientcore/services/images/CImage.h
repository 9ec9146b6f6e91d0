#pragma once

#include "base/CStringUtf8.h"

#include "clientcore/services/images/CImageAnchor.h"

#include <QPixmap>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace Poker::scl {

// A raster picture or an SVG drawing read from a file, cut to an anchor rectangle and shown at a
// display size, with further images placed on it. Decoded files, SVG renderers and SVG renderings
// are shared through process-wide caches keyed by path; the pixmap cache is dropped as a whole when
// a load finds it above 2048 entries. GUI thread only.
class CImage {
public:
    struct SubImage;

    CImage();
    // A transparent image of this logical size at the screen's pixel ratio.
    CImage(std::int32_t width, std::int32_t height);
    CImage(const CImage& other);
    // Like the copy constructor, except that an animated image's copy drops its first-frame pixmap.
    CImage& operator=(const CImage& other);
    virtual ~CImage();

    void reset();
    bool load(const vex::base::CStringUtf8& path, const CImageAnchor& anchor = {});
    // The picture in device pixels, produced first when it is not there yet.
    const QPixmap& pixmap();
    void scaled(std::int32_t width, std::int32_t height, CImage& out) const;
    // Places the part `rect` (display coordinates) of this image into `target` at (x, y);
    // (-1, -1) resets the target first and places at (0, 0).
    void drawInto(const QRect& rect, CImage& target, std::int32_t x, std::int32_t y) const;

    bool isNull() const;
    bool isSvg() const { return m_svgRenderer != nullptr; }
    bool isAnimated() const { return m_isAnimated; }
    bool hasPixmap() const { return !m_pixmap.isNull(); }
    const vex::base::CStringUtf8& path() const { return m_path; }
    std::int32_t scale() const { return m_scale; }
    const CImageAnchor& anchor() const { return m_anchor; }
    QSize naturalSize() const { return m_naturalSize; }
    QSize size() const { return m_size; }
    const std::vector<SubImage>& subImages() const { return m_subImages; }

    // Drops every cached file and rendering whose key begins with `keyPrefix`; called after a
    // downloader replaced a file. Images that hold the picture keep showing it.
    static void removeFromCache(const vex::base::CStringUtf8& keyPrefix);
    static std::size_t pixmapCacheSize();
    static std::size_t rendererCacheSize();

    // The file with "@Nx" before the extension for the largest N from `wantedFactor` down to 2
    // that exists, with N in `factor`; the path itself with factor 1 when there is none.
    static QString highResolutionPath(const QString& path, std::int32_t wantedFactor, std::int32_t& factor);
    // The screen's pixel ratio; a value above 0 set here replaces the application's (headless runs).
    static double devicePixelRatio();
    static void setDevicePixelRatioOverride(double ratio);

private:
    bool loadSvg(const vex::base::CStringUtf8& key);
    bool loadAnimation(const QString& path);
    bool loadRaster(const vex::base::CStringUtf8& key, const CImageAnchor& anchor, double ratio);
    void renderSvg();
    vex::base::CStringUtf8 renderKey() const;
    void drawSubImages(QPainter& painter);
    void placeInto(const QRect& rect, CImage& target, std::int32_t x, std::int32_t y) const;
    void scaleRaster(std::int32_t width, std::int32_t height, CImage& out) const;

    QPixmap m_pixmap;
    std::shared_ptr<QSvgRenderer> m_svgRenderer;
    bool m_isAnimated = false;
    vex::base::CStringUtf8 m_path;
    std::int32_t m_scale = 1;
    CImageAnchor m_anchor;
    QSize m_naturalSize{0, 0};
    QSize m_size{0, 0};
    std::vector<SubImage> m_subImages;
};

struct CImage::SubImage {
    std::int32_t x = 0;
    std::int32_t y = 0;
    CImage image;
};

} // namespace Poker::scl
