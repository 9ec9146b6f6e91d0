#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace Poker::scl {

// A rectangle given by an anchor point and a size. The anchor kinds say where the point lies:
// 0 the left (top) edge, 1 the centre, anything else the right (bottom) edge.
class CImageAnchor {
public:
    CImageAnchor() = default;
    CImageAnchor(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 std::int32_t horizontalAnchor = 0, std::int32_t verticalAnchor = 0);
    CImageAnchor(const QPoint& point, const QSize& size, std::int32_t horizontalAnchor, std::int32_t verticalAnchor);
    CImageAnchor(const QRect& rect, std::int32_t horizontalAnchor, std::int32_t verticalAnchor);

    void clear() { *this = CImageAnchor(); }
    bool isEmpty() const { return x == 0 && y == 0 && width == 0 && height == 0; }
    std::int32_t left() const;
    std::int32_t top() const;
    QRect rect() const { return {left(), top(), width, height}; }
    // Position and size times the factor: rounded half away from zero, or truncated.
    CImageAnchor scaled(double factor, bool rounding) const;

    bool operator!=(const CImageAnchor& other) const;
    bool operator==(const CImageAnchor& other) const { return !(*this != other); }

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t horizontalAnchor = 0;
    std::int32_t verticalAnchor = 0;
};

} // namespace Poker::scl
