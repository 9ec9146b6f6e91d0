#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <optional>
#include <vector>

// The geometry of tiling and cascading table windows, free of windows and screens: the window layer
// gathers plain facts about each window and screen, these functions turn them into frame rectangles.
// All sizes include the window frame unless named "client".
namespace Poker::models::arrangement {

// What the window layer reads off one table window before an arrangement.
struct WindowFacts {
    QSize minimumSize;                      // the window's minimum client size
    QMargins frameMargins;                  // the decoration around the client area
    std::optional<bool> hasSystemTitleBar;  // empty when the window could not be asked
    bool minimizedMaximizedOrFullScreen = false;
    bool hasCatcher = false;
    bool movedOrResizedByUser = false;
    QSize excludingDisproportionSize{0, 0}; // the catcher's extra size outside the kept proportion
    QSize defaultWindowSize{-1, -1};
    std::optional<QSize> restoredSize;      // the remembered size, when there is one and it is not maximised
};

// The sizes every arranged window is measured by.
struct FrameMetrics {
    QSize minimumFrame{-1, -1}; // M: the smallest table window with its frame
    QSize defaultFrame{-1, -1}; // D: the size a table window prefers, with its frame
    int hMargin = 0;            // Hm: the widest left + right frame seen
    int vMargin = 0;            // Vm: the tallest top + bottom frame seen

    // The client-area width over height of the minimum size; 0 when it has no area.
    double aspectRatio() const;
    // The frame size nearest to `size` whose client area keeps the aspect ratio: the height follows the
    // width unless that would not fit, then the width follows the height.
    QSize fit(const QSize& size) const;
};

// Minimum size assumed when no window reports one.
inline constexpr QSize kFallbackClientSize{512, 385};

struct Collection {
    std::vector<std::size_t> windows; // indexes into the facts, in their order
    FrameMetrics metrics;
};

// Chooses the windows to arrange and measures them; with skipMovedOrResizedByUser the windows the
// player placed by hand are left out.
Collection collect(const std::vector<WindowFacts>& facts, bool skipMovedOrResizedByUser);

// One screen's share of a tiling.
struct ScreenGrid {
    std::size_t screen = 0; // index into the screens given
    QRect available;
    int columns = 1;
    int rows = 1;
    int capacity = 1;
    int assigned = 0;
};

// Where one window goes: its frame rectangle and the client size that gives it.
struct Placement {
    std::size_t screen = 0;
    QRect frame;
    QSize clientSize;
};

// The grids of `count` windows over the screens' available geometries, in the screens' order.
std::vector<ScreenGrid> tileGrids(const FrameMetrics& metrics, std::size_t count, const std::vector<QRect>& screens);
// One placement per window slot, in order; `extraSizes` holds each window's excluding-disproportion size
// (null for none) and its length is the number of windows.
std::vector<Placement> tilePlacements(const FrameMetrics& metrics, const std::vector<ScreenGrid>& grids,
                                      const std::vector<QSize>& extraSizes);

struct CascadeLayout {
    int step = 40;     // the diagonal offset between two windows of a stack
    int perStack = 1;  // k
    QSize windowSize;  // the frame size of every window
};

// The stack size and window size of `count` windows cascaded on the available geometry.
CascadeLayout cascadeLayout(const FrameMetrics& metrics, const QRect& available, std::size_t count);
// One placement per live window, in order (on screen 0: the primary screen).
std::vector<Placement> cascadePlacements(const FrameMetrics& metrics, const CascadeLayout& layout,
                                         const QRect& available, const std::vector<QSize>& extraSizes);

// The room left beside (horizontal) or below a stack of `perStack` windows of `size` offset by `step`,
// so the next stack starts clear of the first one's visible corners.
int stackGap(const QSize& size, int perStack, int step, bool horizontal);

} // namespace Poker::models::arrangement
