#include "formsmanager/arrangement/TableArrangementGeometry.h"

#include <algorithm>
#include <cmath>

namespace Poker::models::arrangement {

namespace {

constexpr int kMaxWindowsPerScreenFirstPass = 6;
constexpr int kMinCascadeStep = 40;

// Half away from zero, then to an integer.
int roundToInt(double value)
{
    return static_cast<int>(std::round(value));
}

bool smallerInADimension(const QSize& size, const QSize& than)
{
    return size.width() < than.width() || size.height() < than.height();
}

QSize plusExtra(const QSize& size, const QSize& extra)
{
    return extra.isNull() ? size : size + extra;
}

// The first pass may leave a grid larger than the windows it holds: drop rows, then columns, while the
// windows still fit.
void shrinkGrid(ScreenGrid& grid, int take)
{
    while (grid.capacity > take) {
        if (grid.columns == 1) {
            grid.rows = grid.capacity = take;
            return;
        }
        if (grid.rows == 1) {
            grid.columns = grid.capacity = take;
            return;
        }
        bool rowsReduced = false;
        if ((grid.rows - 1) * grid.columns >= take) {
            --grid.rows;
            grid.capacity = grid.rows * grid.columns;
            rowsReduced = true;
        }
        if ((grid.columns - 1) * grid.rows >= take) {
            --grid.columns;
            grid.capacity = grid.rows * grid.columns;
            continue;
        }
        if (!rowsReduced)
            return;
    }
}

// A full grid takes one more row or column: whichever leaves the wider fitted cells, a column on a tie.
void growGrid(const FrameMetrics& metrics, ScreenGrid& grid)
{
    const QRect& a = grid.available;
    const QSize withColumn = metrics.fit({a.width() / (grid.columns + 1), a.height() / grid.rows});
    const QSize withRow = metrics.fit({a.width() / grid.columns, a.height() / (grid.rows + 1)});
    if (withColumn.width() < withRow.width())
        ++grid.rows;
    else
        ++grid.columns;
    grid.capacity = grid.columns * grid.rows;
}

// The windows left after every screen had its first share go round the screens again; a screen that
// still has room pulls windows back from the screens after it.
void distributeRest(const FrameMetrics& metrics, std::vector<ScreenGrid>& grids, int remaining)
{
    for (std::size_t index = 0; remaining > 0; index = (index + 1) % grids.size()) {
        ScreenGrid& grid = grids[index];
        if (grid.assigned >= grid.capacity)
            growGrid(metrics, grid);
        const int add = std::min(grid.capacity - grid.assigned, remaining);
        grid.assigned += add;
        remaining -= add;
        int free = grid.capacity - grid.assigned;
        for (std::size_t later = grids.size() - 1; free > 0 && later > index; --later) {
            const int moved = std::min(grids[later].assigned, free);
            grids[later].assigned -= moved;
            grid.assigned += moved;
            free -= moved;
        }
    }
}

Placement placeAt(const FrameMetrics& metrics, std::size_t screen, const QPoint& position, const QSize& size)
{
    const QRect frame(position, size);
    return {screen, frame, QSize(frame.width() - metrics.hMargin, frame.height() - metrics.vMargin)};
}

} // namespace

double FrameMetrics::aspectRatio() const
{
    const int height = minimumFrame.height() - vMargin;
    return height > 0 ? static_cast<double>(minimumFrame.width() - hMargin) / height : 0.0;
}

QSize FrameMetrics::fit(const QSize& size) const
{
    const double ratio = aspectRatio();
    if (!(ratio > 0.0))
        return size;
    const int height = roundToInt((size.width() - hMargin) / ratio) + vMargin;
    if (size.height() < height)
        return {roundToInt((size.height() - vMargin) * ratio) + hMargin, size.height()};
    return {size.width(), height};
}

Collection collect(const std::vector<WindowFacts>& facts, bool skipMovedOrResizedByUser)
{
    Collection result;
    FrameMetrics& m = result.metrics;
    bool noTitleBar = false; // a window that cannot be asked keeps the answer of the one before
    for (std::size_t index = 0; index < facts.size(); ++index) {
        const WindowFacts& window = facts[index];
        if (skipMovedOrResizedByUser && window.hasCatcher && window.movedOrResizedByUser)
            continue;
        if (window.hasSystemTitleBar)
            noTitleBar = !*window.hasSystemTitleBar;
        // A minimised or maximised window's frame says nothing about a normal one once a frame is known.
        if (!noTitleBar && !(window.minimizedMaximizedOrFullScreen && m.hMargin > 0 && m.vMargin > 0)) {
            const QMargins& frame = window.frameMargins;
            m.hMargin = std::max(m.hMargin, frame.left() + frame.right());
            m.vMargin = std::max(m.vMargin, frame.top() + frame.bottom());
        }
        QSize minimum = window.minimumSize;
        if (!minimum.isEmpty()) {
            minimum += QSize(m.hMargin, m.vMargin);
            if (window.hasCatcher && !window.excludingDisproportionSize.isNull())
                minimum -= window.excludingDisproportionSize;
            if (m.minimumFrame.isEmpty() || minimum.width() < m.minimumFrame.width() ||
                minimum.height() < m.minimumFrame.height())
                m.minimumFrame = minimum;
        }
        if (m.defaultFrame.isEmpty()) {
            m.defaultFrame = window.defaultWindowSize;
            if (window.hasCatcher && window.restoredSize)
                m.defaultFrame = *window.restoredSize;
            if (!m.defaultFrame.isEmpty())
                m.defaultFrame += QSize(m.hMargin, m.vMargin);
        }
        result.windows.push_back(index);
    }
    if (!result.windows.empty() && m.minimumFrame.isEmpty())
        m.minimumFrame = kFallbackClientSize + QSize(m.hMargin, m.vMargin);
    return result;
}

std::vector<ScreenGrid> tileGrids(const FrameMetrics& metrics, std::size_t count, const std::vector<QRect>& screens)
{
    std::vector<ScreenGrid> grids;
    const QSize& m = metrics.minimumFrame;
    if (count == 0 || screens.empty() || m.isEmpty())
        return grids;
    int remaining = static_cast<int>(count);
    for (std::size_t screen = 0; screen < screens.size() && remaining > 0; ++screen) {
        ScreenGrid grid{screen, screens[screen]};
        grid.columns = std::max(1, grid.available.width() / m.width());
        grid.rows = std::max(1, grid.available.height() / m.height());
        grid.capacity = grid.columns * grid.rows;
        const int take = std::min({remaining, kMaxWindowsPerScreenFirstPass, grid.capacity});
        const int side = std::min(grid.columns, grid.rows);
        if (side * side >= take) {
            grid.columns = grid.rows = side;
            grid.capacity = side * side;
        }
        shrinkGrid(grid, take);
        grid.assigned = take;
        remaining -= take;
        grids.push_back(grid);
    }
    if (remaining > 0)
        distributeRest(metrics, grids, remaining);
    return grids;
}

std::vector<Placement> tilePlacements(const FrameMetrics& metrics, const std::vector<ScreenGrid>& grids,
                                      const std::vector<QSize>& extraSizes)
{
    std::vector<Placement> placements;
    const QSize& m = metrics.minimumFrame;
    for (const ScreenGrid& grid : grids) {
        if (grid.assigned == 0 || placements.size() >= extraSizes.size())
            break;
        const QRect& a = grid.available;
        QSize cell = metrics.fit({a.width() / grid.columns, a.height() / grid.rows});
        int stepX = cell.width();
        int stepY = cell.height();
        if (smallerInADimension(cell, m)) {
            // Cells below the minimum: windows of the minimum size overlap to stay on the screen.
            cell = m;
            stepX = grid.columns < 2 ? m.width() : std::min(m.width(), (a.width() - m.width()) / (grid.columns - 1));
            stepY = grid.rows < 2 ? m.height() : std::min(m.height(), (a.height() - m.height()) / (grid.rows - 1));
        }
        int placedHere = 0;
        for (int row = 0; row < grid.rows && placedHere < grid.assigned; ++row) {
            for (int column = 0; column < grid.columns && placedHere < grid.assigned; ++column) {
                if (placements.size() >= extraSizes.size())
                    return placements;
                QRect frame(QPoint(a.left() + column * stepX, a.top() + row * stepY),
                            plusExtra(cell, extraSizes[placements.size()]));
                if (grid.assigned == 1)
                    frame.moveTopLeft({a.left() + (a.width() - frame.width()) / 2,
                                       a.top() + (a.height() - frame.height()) / 2});
                placements.push_back(placeAt(metrics, grid.screen, frame.topLeft(), frame.size()));
                ++placedHere;
            }
        }
    }
    return placements;
}

int stackGap(const QSize& size, int perStack, int step, bool horizontal)
{
    int gap = step;
    for (int i = 0; i < perStack; ++i) {
        const QRect covered(i * step, i * step, size.width() + step, size.height() + step);
        if (horizontal) {
            const QPoint corner = QRect(QPoint(gap + size.width(), 0), size).bottomLeft();
            if (covered.contains(corner))
                gap = covered.right() - size.width();
        } else {
            const QPoint corner = QRect(QPoint(0, gap + size.height()), size).topRight();
            if (covered.contains(corner))
                gap = covered.bottom() - size.height();
        }
    }
    return gap;
}

CascadeLayout cascadeLayout(const FrameMetrics& metrics, const QRect& available, std::size_t count)
{
    CascadeLayout layout;
    const QSize& m = metrics.minimumFrame;
    layout.step = std::max({metrics.hMargin, metrics.vMargin, kMinCascadeStep});
    const int n = static_cast<int>(count);
    const auto fitted = [&](int perStack) {
        const int offset = (perStack - 1) * layout.step;
        return metrics.fit({available.width() - offset, available.height() - offset});
    };
    int k = std::max(n, 1);
    QSize w = fitted(k);
    while (k > 1) {
        if (!smallerInADimension(w, m))
            break;
        const int stacks = static_cast<int>(std::ceil(static_cast<double>(n) / k));
        const int gapX = stackGap(m, k, layout.step, true);
        const int gapY = stackGap(m, k, layout.step, false);
        if (available.width() < stacks * m.width() + (stacks - 1) * gapX &&
            available.height() < stacks * m.height() + (stacks - 1) * gapY) {
            k = (n + stacks - 1) / stacks;
            break;
        }
        --k;
        w = fitted(k);
    }
    if (smallerInADimension(w, m))
        w = m;
    const QSize& d = metrics.defaultFrame;
    layout.perStack = k;
    layout.windowSize = (d.isEmpty() || smallerInADimension(w, d)) ? w : d;
    return layout;
}

std::vector<Placement> cascadePlacements(const FrameMetrics& metrics, const CascadeLayout& layout,
                                         const QRect& available, const std::vector<QSize>& extraSizes)
{
    std::vector<Placement> placements;
    const QSize& size = layout.windowSize;
    QPoint position = available.topLeft();
    int inStack = 0;
    int stacksDone = 0;
    std::optional<bool> horizontal; // chosen once, when the first stack is full
    int gap = 0;
    for (const QSize& extra : extraSizes) {
        placements.push_back(placeAt(metrics, 0, position, plusExtra(size, extra)));
        if (++inStack < layout.perStack) {
            position += QPoint(layout.step, layout.step);
            continue;
        }
        ++stacksDone;
        inStack = 0;
        if (!horizontal) {
            horizontal = available.bottom() < position.y() + size.height() + layout.step;
            gap = stackGap(size, layout.perStack, layout.step, *horizontal);
        }
        position = *horizontal ? QPoint(available.left() + stacksDone * (gap + size.width()), available.top())
                               : QPoint(available.left(), available.top() + stacksDone * (gap + size.height()));
    }
    return placements;
}

} // namespace Poker::models::arrangement
