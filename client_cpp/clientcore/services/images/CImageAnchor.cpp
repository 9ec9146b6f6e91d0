#include "clientcore/services/images/CImageAnchor.h"

#include <cmath>

namespace Poker::scl {

namespace {

std::int32_t edge(std::int32_t point, std::int32_t length, std::int32_t anchor)
{
    if (anchor == 0)
        return point;
    if (anchor == 1)
        return point - static_cast<std::int32_t>(std::lround(length * 0.5));
    return point - length;
}

std::int32_t scaleValue(std::int32_t value, double factor, bool rounding)
{
    const double product = value * factor;
    return static_cast<std::int32_t>(rounding ? std::lround(product) : product);
}

} // namespace

CImageAnchor::CImageAnchor(std::int32_t x_, std::int32_t y_, std::int32_t width_, std::int32_t height_,
                           std::int32_t horizontal, std::int32_t vertical)
    : x(x_), y(y_), width(width_), height(height_), horizontalAnchor(horizontal), verticalAnchor(vertical)
{
}

CImageAnchor::CImageAnchor(const QPoint& point, const QSize& size, std::int32_t horizontal, std::int32_t vertical)
    : CImageAnchor(point.x(), point.y(), size.width(), size.height(), horizontal, vertical)
{
}

CImageAnchor::CImageAnchor(const QRect& r, std::int32_t horizontal, std::int32_t vertical)
    : CImageAnchor(r.x(), r.y(), r.width(), r.height(), horizontal, vertical)
{
}

std::int32_t CImageAnchor::left() const
{
    return edge(x, width, horizontalAnchor);
}

std::int32_t CImageAnchor::top() const
{
    return edge(y, height, verticalAnchor);
}

CImageAnchor CImageAnchor::scaled(double factor, bool rounding) const
{
    return {scaleValue(x, factor, rounding),      scaleValue(y, factor, rounding),
            scaleValue(width, factor, rounding),  scaleValue(height, factor, rounding),
            horizontalAnchor,                     verticalAnchor};
}

bool CImageAnchor::operator!=(const CImageAnchor& o) const
{
    return x != o.x || y != o.y || width != o.width || height != o.height ||
           horizontalAnchor != o.horizontalAnchor || verticalAnchor != o.verticalAnchor;
}

} // namespace Poker::scl
