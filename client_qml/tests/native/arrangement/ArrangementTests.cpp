// Tile and cascade geometry on injected windows and screens. Unless a case says otherwise the windows
// have frame margins (8, 30, 8, 8), so Hm = 16 and Vm = 38, and a minimum client size of 640 x 480: the
// minimum frame M is 656 x 518 and the client ratio r = 640 / 480 = 4/3. fit(w, h) takes
// h' = round((w - 16) * 3/4) + 38 and, when h < h', the width round((h - 38) * 4/3) + 16 instead.
#include "formsmanager/arrangement/TableArrangementGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

namespace {

using namespace Poker::models::arrangement;

const QMargins kFrame(8, 30, 8, 8);

WindowFacts tableWindow(QSize minimum = {640, 480}, QMargins frame = kFrame)
{
    WindowFacts facts;
    facts.minimumSize = minimum;
    facts.frameMargins = frame;
    facts.hasSystemTitleBar = true;
    facts.hasCatcher = true;
    return facts;
}

FrameMetrics standardMetrics(QSize defaultFrame = {-1, -1})
{
    return {{656, 518}, defaultFrame, 16, 38};
}

std::vector<QRect> frames(const std::vector<Placement>& placements)
{
    std::vector<QRect> result;
    for (const Placement& placement : placements)
        result.push_back(placement.frame);
    return result;
}

TEST(ArrangementFit, RoundsHalfAwayFromZeroAndKeepsTheSideThatFits)
{
    // Ratio 4/3 without frames: fit(6, 100) gives 6 * 3/4 = 4.5, rounded to 5 (not to the even 4).
    const FrameMetrics bare{{4, 3}, {-1, -1}, 0, 0};
    EXPECT_EQ(bare.fit({6, 100}), QSize(6, 5));
    // Too tall for the width: (1920 - 16) * 3/4 + 38 = 1466 > 1040, so 1002 * 4/3 + 16 = 1352 wide.
    EXPECT_EQ(standardMetrics().fit({1920, 1040}), QSize(1352, 1040));
    // Room to spare: 1384 * 3/4 + 38 = 1076 <= 1100, so the height follows the width.
    EXPECT_EQ(standardMetrics().fit({1400, 1100}), QSize(1400, 1076));
    // A minimum without client height has no ratio: sizes stay as they are.
    const FrameMetrics flat{{100, 38}, {-1, -1}, 16, 38};
    EXPECT_EQ(flat.fit({300, 200}), QSize(300, 200));
}

struct CollectCase {
    const char* name;
    std::vector<WindowFacts> windows;
    bool skipMoved;
    std::vector<std::size_t> expectedWindows;
    FrameMetrics expected;
};

std::vector<CollectCase> collectCases()
{
    std::vector<CollectCase> cases;
    cases.push_back({"nothing to collect", {}, false, {}, {{-1, -1}, {-1, -1}, 0, 0}});

    WindowFacts noMinimum = tableWindow({0, 0});
    cases.push_back({"no minimum size: 512 x 385 plus the frame", {noMinimum}, false, {0}, {{528, 423}, {-1, -1}, 16, 38}});

    // Second window: margins (4, 20, 4, 4) lose to the first's; 600 x 500 + (16, 38) = 616 x 538 is
    // narrower than 656 x 518, so it becomes M as a whole. D = 800 x 600 + (16, 38) from the first.
    WindowFacts first = tableWindow();
    first.defaultWindowSize = {800, 600};
    WindowFacts second = tableWindow({600, 500}, {4, 20, 4, 4});
    second.defaultWindowSize = {1000, 1000};
    cases.push_back({"smallest minimum wins, first default", {first, second}, false, {0, 1}, {{616, 538}, {816, 638}, 16, 38}});

    // A window the player moved is left out, and so are its margins.
    WindowFacts moved = tableWindow({640, 480}, {20, 40, 20, 20});
    moved.movedOrResizedByUser = true;
    cases.push_back({"moved window skipped", {moved, tableWindow()}, true, {1}, {{656, 518}, {-1, -1}, 16, 38}});
    cases.push_back({"moved window kept without the skip", {moved, tableWindow()}, false, {0, 1}, {{680, 540}, {-1, -1}, 40, 60}});

    // Without a system title bar the margins are not counted; a window that cannot be asked keeps the
    // answer of the one before it.
    WindowFacts frameless = tableWindow();
    frameless.hasSystemTitleBar = false;
    WindowFacts unknown = tableWindow();
    unknown.hasSystemTitleBar.reset();
    cases.push_back({"no title bar, then unknown", {frameless, unknown}, false, {0, 1}, {{640, 480}, {-1, -1}, 0, 0}});

    // Once margins are known, a maximised window's (larger) margins are not taken.
    WindowFacts maximised = tableWindow({640, 480}, {0, 60, 0, 40});
    maximised.minimizedMaximizedOrFullScreen = true;
    cases.push_back({"maximised after a normal one", {tableWindow(), maximised}, false, {0, 1}, {{656, 518}, {-1, -1}, 16, 38}});
    // Before any margins are known a maximised window's do count: Vm = 100, so the first minimum is
    // 640 x 580 and the second's 656 x 580 is not smaller in either side.
    cases.push_back({"maximised first still counts", {maximised, tableWindow()}, false, {0, 1}, {{640, 580}, {-1, -1}, 16, 100}});

    // The catcher's excluded size comes off the minimum: 640 + 16 - 100 = 556.
    WindowFacts excluding = tableWindow();
    excluding.excludingDisproportionSize = {100, 0};
    cases.push_back({"excluded size off the minimum", {excluding}, false, {0}, {{556, 518}, {-1, -1}, 16, 38}});

    // A remembered size replaces the default: 1000 x 700 + (16, 38).
    WindowFacts restored = tableWindow();
    restored.defaultWindowSize = {800, 600};
    restored.restoredSize = QSize(1000, 700);
    cases.push_back({"remembered size as default", {restored}, false, {0}, {{656, 518}, {1016, 738}, 16, 38}});
    return cases;
}

TEST(ArrangementCollect, MeasuresTheWindowsToArrange)
{
    for (const CollectCase& c : collectCases()) {
        SCOPED_TRACE(c.name);
        const Collection collection = collect(c.windows, c.skipMoved);
        EXPECT_EQ(collection.windows, c.expectedWindows);
        EXPECT_EQ(collection.metrics.minimumFrame, c.expected.minimumFrame);
        EXPECT_EQ(collection.metrics.defaultFrame, c.expected.defaultFrame);
        EXPECT_EQ(collection.metrics.hMargin, c.expected.hMargin);
        EXPECT_EQ(collection.metrics.vMargin, c.expected.vMargin);
    }
}

struct TileCase {
    const char* name;
    std::size_t windows;
    std::vector<QRect> screens;
    std::vector<QRect> expected;
};

std::vector<TileCase> tileCases()
{
    const QRect fullHd(0, 0, 1920, 1040);
    const QRect second(1920, 0, 1280, 984);
    const QSize m(656, 518);
    return {
        // 1920 / 656 = 2 columns, 1040 / 518 = 2 rows, squared to 2 x 2 and shrunk to 1 x 1; the cell
        // fit(1920, 1040) = 1352 x 1040 is centred: left (1920 - 1352) / 2 = 284.
        {"one window, centred", 1, {fullHd}, {{284, 0, 1352, 1040}}},
        // 2800 / 656 = 4, 1100 / 518 = 2: the square test gives 2 x 2, a row goes: 2 x 1. Cells
        // fit(1400, 1100) = 1400 x 1076.
        {"two windows side by side", 2, {{0, 0, 2800, 1100}}, {{0, 0, 1400, 1076}, {1400, 0, 1400, 1076}}},
        // 2 x 2 on full HD; cells fit(960, 520) = 659 x 520, at least M, so no overlap.
        {"four in a square", 4, {fullHd},
         {{0, 0, 659, 520}, {659, 0, 659, 520}, {0, 520, 659, 520}, {659, 520, 659, 520}}},
        // 2000 / 656 = 3, 1100 / 518 = 2: six fill 3 x 2. The seventh grows the grid: a column gives
        // fit(500, 550) = 500 x 401, a row fit(666, 366) = 453 x 366; 500 is not narrower, so 4 x 2.
        // Cells 500 x 401 are below M: windows of M overlap, stepX = min(656, (2000 - 656) / 3) = 448,
        // stepY = min(518, (1100 - 518) / 1) = 518.
        {"seven on a 3 x 2 screen", 7, {{0, 0, 2000, 1100}},
         {{QPoint(0, 0), m}, {QPoint(448, 0), m}, {QPoint(896, 0), m}, {QPoint(1344, 0), m},
          {QPoint(0, 518), m}, {QPoint(448, 518), m}, {QPoint(896, 518), m}}},
        // First pass: 4 on the first screen (2 x 2), 1 on the second (1280 / 656 = 1, 984 / 518 = 1).
        // Three remain. First screen: column fit(640, 520) = 640 x 506 against row fit(960, 346) =
        // 427 x 346: a column, 3 x 2, two more. Second screen: column fit(640, 984) = 640 x 506 against
        // row fit(1280, 492) = 621 x 492: a column, 2 x 1, the last one. Both grids' cells are below M:
        // first stepX = min(656, (1920 - 656) / 2) = 632, stepY = min(518, 1040 - 518) = 518; second
        // stepX = min(656, 1280 - 656) = 624.
        {"eight over two screens", 8, {fullHd, second},
         {{QPoint(0, 0), m}, {QPoint(632, 0), m}, {QPoint(1264, 0), m},
          {QPoint(0, 518), m}, {QPoint(632, 518), m}, {QPoint(1264, 518), m},
          {QPoint(1920, 0), m}, {QPoint(2544, 0), m}}},
        // Six: 4 + 1 in the first pass; the first screen grows to 3 x 2, takes the last one and pulls
        // the second screen's window back, which then stays empty.
        {"six pulled back to the first screen", 6, {fullHd, second},
         {{QPoint(0, 0), m}, {QPoint(632, 0), m}, {QPoint(1264, 0), m},
          {QPoint(0, 518), m}, {QPoint(632, 518), m}, {QPoint(1264, 518), m}}},
        {"no screen", 2, {}, {}},
    };
}

TEST(ArrangementTile, PlacesWindowsInGridsPerScreen)
{
    for (const TileCase& c : tileCases()) {
        SCOPED_TRACE(c.name);
        const FrameMetrics metrics = standardMetrics();
        const auto grids = tileGrids(metrics, c.windows, c.screens);
        const auto placements = tilePlacements(metrics, grids, std::vector<QSize>(c.windows, QSize(0, 0)));
        EXPECT_EQ(frames(placements), c.expected);
        for (const Placement& placement : placements)
            EXPECT_EQ(placement.clientSize, placement.frame.size() - QSize(16, 38));
    }
}

TEST(ArrangementTile, ExcludedSizeWidensTheWindowAndScreensAreNamed)
{
    // Two on 2800 x 1100 (cells 1400 x 1076); the second window's catcher adds 20 x 10 to its frame.
    const FrameMetrics metrics = standardMetrics();
    const std::vector<QRect> screens{{0, 0, 2800, 1100}};
    const auto placements = tilePlacements(metrics, tileGrids(metrics, 2, screens), {{0, 0}, {20, 10}});
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_EQ(placements[1].frame, QRect(1400, 0, 1420, 1086));
    EXPECT_EQ(placements[1].clientSize, QSize(1404, 1048));
    // The grids name the screen they belong to: the eight-window case puts two on screen 1.
    const auto grids = tileGrids(metrics, 8, {{0, 0, 1920, 1040}, {1920, 0, 1280, 984}});
    ASSERT_EQ(grids.size(), 2u);
    EXPECT_EQ(grids[1].screen, 1u);
    EXPECT_EQ(grids[1].assigned, 2);
    EXPECT_EQ(tilePlacements(metrics, grids, std::vector<QSize>(8, QSize(0, 0)))[7].screen, 1u);
}

struct CascadeCase {
    const char* name;
    std::size_t windows;
    QRect available;
    QSize defaultFrame;
    int expectedPerStack;
    QSize expectedSize;
    std::vector<QPoint> expectedPositions;
};

std::vector<CascadeCase> cascadeCases()
{
    return {
        // One stack: fit(1920 - 80, 1040 - 80) = 1245 x 960 is at least M; the default 816 x 638 is not
        // larger than that, so it is the size. Step 40 (the margins are smaller).
        {"one stack at the default size", 3, {0, 0, 1920, 1040}, {816, 638}, 3, {816, 638},
         {{0, 0}, {40, 40}, {80, 80}}},
        {"one stack at the fitted size", 3, {0, 0, 1920, 1040}, {-1, -1}, 3, {1245, 960},
         {{0, 0}, {40, 40}, {80, 80}}},
        // k = 16: fit(1320, 440) = 552 x 440 < M, one stack would fit beside nothing. k = 15: fit(1360,
        // 480) = 605 x 480 < M; two stacks of M need 2 x 656 + 519 = 1831 <= 1920 wide, so go on.
        // k = 14: fit(1400, 520) = 659 x 520 fits. The first stack ends at (520, 520): 520 + 520 + 40 >
        // 1039, so the next stack goes right, the gap being 519 for 14 windows of 659 x 520:
        // left = 519 + 659 = 1178.
        {"fewer per stack until the size fits", 16, {0, 0, 1920, 1040}, {-1, -1}, 14, {659, 520},
         {{0, 0}, {40, 40}, {80, 80}, {120, 120}, {160, 160}, {200, 200}, {240, 240}, {280, 280},
          {320, 320}, {360, 360}, {400, 400}, {440, 440}, {480, 480}, {520, 520}, {1178, 0}, {1218, 40}}},
        // k = 8: fit(1000, 360) = 445 x 360 < M. k = 7: fit(1040, 400) = 499 x 400 < M; two stacks of M
        // need 1591 wide and 1315 high (gaps 279): neither fits, so k = ceil(8 / 2) = 4 at size M. The
        // first stack ends at (120, 120): 120 + 518 + 40 > 639, so the second goes right, gap 159:
        // left = 159 + 656 = 815.
        {"minimum size, stacks side by side", 8, {0, 0, 1280, 640}, {-1, -1}, 4, {656, 518},
         {{0, 0}, {40, 40}, {80, 80}, {120, 120}, {815, 0}, {855, 40}, {895, 80}, {935, 120}}},
        // The same on a screen 80 taller: 120 + 518 + 40 <= 719, so the second stack goes below:
        // top = 159 + 518 = 677.
        {"minimum size, stacks one below another", 8, {0, 0, 1280, 720}, {-1, -1}, 4, {656, 518},
         {{0, 0}, {40, 40}, {80, 80}, {120, 120}, {0, 677}, {40, 717}, {80, 757}, {120, 797}}},
        // The available geometry's offset moves everything.
        {"offset screen", 2, {100, 50, 1920, 1040}, {816, 638}, 2, {816, 638}, {{100, 50}, {140, 90}}},
    };
}

TEST(ArrangementCascade, StacksWindowsDiagonally)
{
    for (const CascadeCase& c : cascadeCases()) {
        SCOPED_TRACE(c.name);
        const FrameMetrics metrics = standardMetrics(c.defaultFrame);
        const CascadeLayout layout = cascadeLayout(metrics, c.available, c.windows);
        EXPECT_EQ(layout.step, 40);
        EXPECT_EQ(layout.perStack, c.expectedPerStack);
        EXPECT_EQ(layout.windowSize, c.expectedSize);
        const auto placements =
            cascadePlacements(metrics, layout, c.available, std::vector<QSize>(c.windows, QSize(0, 0)));
        std::vector<QPoint> positions;
        for (const Placement& placement : placements) {
            positions.push_back(placement.frame.topLeft());
            EXPECT_EQ(placement.frame.size(), c.expectedSize);
            EXPECT_EQ(placement.clientSize, c.expectedSize - QSize(16, 38));
        }
        EXPECT_EQ(positions, c.expectedPositions);
    }
}

TEST(ArrangementCascade, WideFramesWidenTheStepAndGapsFollowTheCorners)
{
    // Margins 50 wide and 45 tall make the step 50.
    const FrameMetrics wide{{690, 525}, {-1, -1}, 50, 45};
    EXPECT_EQ(cascadeLayout(wide, {0, 0, 1920, 1040}, 2).step, 50);
    // Gap of 4 windows of 656 x 518 stepped by 40: the corner of a window placed right of the stack
    // meets the 2nd, 3rd and 4th windows' areas, ending at 4 x 40 - 1 = 159; a single window never does.
    EXPECT_EQ(stackGap({656, 518}, 4, 40, true), 159);
    EXPECT_EQ(stackGap({656, 518}, 1, 40, true), 40);
    // Vertically with 15 windows the corner keeps meeting them down to the last: 15 x 40 - 1 = 599,
    // while horizontally the corner (at height 517) leaves them after the 13th: 13 x 40 - 1 = 519.
    EXPECT_EQ(stackGap({656, 518}, 15, 40, false), 599);
    EXPECT_EQ(stackGap({656, 518}, 15, 40, true), 519);
}

} // namespace
