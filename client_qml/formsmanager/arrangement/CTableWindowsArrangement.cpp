#include "formsmanager/arrangement/CTableWindowsArrangement.h"

#include "formsmanager/arrangement/TableArrangementGeometry.h"
#include "windows/CWindowEventsCatcher.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QVariant>

namespace Poker::models {

namespace {

using namespace arrangement;

struct GatheredWindow {
    QPointer<QWindow> window;
    QPointer<ui::CWindowEventsCatcher> catcher;
    QSize extraSize{0, 0};
};

struct Gathered {
    std::vector<GatheredWindow> windows; // the collected ones only
    std::vector<QPointer<QObject>> scenes;
    FrameMetrics metrics;
};

QWindow* windowOf(QObject* form, QObject* mainWindow)
{
    if (auto* window = qobject_cast<QWindow*>(form))
        return window;
    if (auto* item = qobject_cast<QQuickItem*>(form)) {
        QWindow* window = item->window();
        if (window && window != mainWindow)
            return window;
    }
    return nullptr;
}

ui::CWindowEventsCatcher* catcherOf(const QWindow* window)
{
    return qobject_cast<ui::CWindowEventsCatcher*>(window->property("windowEventsCatcher").value<QObject*>());
}

std::optional<bool> askSystemTitleBar(QWindow* window)
{
    // Windows of other kinds do not have the function: no answer, and no warning either.
    if (window->metaObject()->indexOfMethod("isWindowHasSystemTitleBar()") < 0)
        return std::nullopt;
    QVariant answer;
    if (!QMetaObject::invokeMethod(window, "isWindowHasSystemTitleBar", Qt::DirectConnection,
                                   Q_RETURN_ARG(QVariant, answer)) ||
        !answer.isValid())
        return std::nullopt;
    return answer.toBool();
}

WindowFacts factsOf(QWindow* window, const ui::CWindowEventsCatcher* catcher)
{
    WindowFacts facts;
    facts.minimumSize = window->minimumSize();
    facts.frameMargins = window->frameMargins();
    facts.hasSystemTitleBar = askSystemTitleBar(window);
    facts.minimizedMaximizedOrFullScreen =
        (window->windowStates() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    const QVariant preferred = window->property("defaultWindowSize");
    if (preferred.isValid())
        facts.defaultWindowSize = preferred.toSize();
    if (catcher) {
        facts.hasCatcher = true;
        facts.movedOrResizedByUser = catcher->movedOrResizedByUser();
        facts.excludingDisproportionSize = catcher->property("excludingDisproportionSize").toSize();
        if (const ui::CWindowSizeRestorer* restorer = catcher->windowSizeRestorer();
            restorer && restorer->hasWindowLastSize()) {
            const ui::CWindowSizeInfo stored = restorer->getWindowLastSize();
            if (!stored.isMaximized)
                facts.restoredSize = stored.size;
        }
    }
    return facts;
}

Gathered gather(const QList<QObject*>& forms, const CTableWindowsArrangement::Options& options)
{
    std::vector<QWindow*> windows;
    std::vector<QObject*> scenes;
    std::vector<WindowFacts> facts;
    for (QObject* form : forms) {
        QWindow* window = form ? windowOf(form, options.mainWindow) : nullptr;
        if (!window)
            continue;
        windows.push_back(window);
        scenes.push_back(form->property("scene").value<QObject*>());
        facts.push_back(factsOf(window, catcherOf(window)));
    }
    const Collection collection = collect(facts, options.skipMovedOrResizedByUser);
    Gathered gathered;
    gathered.metrics = collection.metrics;
    for (const std::size_t index : collection.windows) {
        ui::CWindowEventsCatcher* catcher = catcherOf(windows[index]);
        const QSize extra = catcher ? facts[index].excludingDisproportionSize : QSize(0, 0);
        gathered.windows.push_back({windows[index], catcher, extra});
        if (scenes[index])
            gathered.scenes.emplace_back(scenes[index]);
    }
    return gathered;
}

bool nothingToArrange(const Gathered& gathered, bool skipMovedOrResizedByUser)
{
    // Automatic alignment leaves a lone window where it opened.
    return gathered.windows.empty() || (skipMovedOrResizedByUser && gathered.windows.size() == 1);
}

void setForcedBindings(const std::vector<QPointer<QObject>>& scenes, bool forced)
{
    for (const QPointer<QObject>& scene : scenes)
        if (scene)
            scene->setProperty("forceDelayedBindings", forced);
}

// The scenes may be gone when the timer fires; it holds them weakly.
void releaseForcedBindingsLater(std::vector<QPointer<QObject>> scenes)
{
    QTimer::singleShot(CTableWindowsArrangement::kForcedBindingsMs,
                       [scenes = std::move(scenes)] { setForcedBindings(scenes, false); });
}

void place(const GatheredWindow& target, QScreen* screen, const Placement& placement, const FrameMetrics& metrics,
           bool movedFlag)
{
    QWindow* window = target.window;
    window->showNormal();
    if (screen && window->screen() != screen)
        window->setScreen(screen);
    if (target.catcher)
        target.catcher->setMovedOrResizedByUser(movedFlag);
    window->resize(placement.frame.width() - metrics.hMargin, placement.frame.height() - metrics.vMargin);
    window->setFramePosition(placement.frame.topLeft());
    window->raise();
    window->requestActivate();
}

} // namespace

int CTableWindowsArrangement::tile(const QList<QObject*>& tableForms, const Options& options)
{
    const Gathered gathered = gather(tableForms, options);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (nothingToArrange(gathered, options.skipMovedOrResizedByUser) || screens.isEmpty())
        return 0;
    std::vector<QRect> available;
    for (const QScreen* screen : screens)
        available.push_back(screen->availableGeometry());
    std::vector<QSize> extraSizes;
    for (const GatheredWindow& window : gathered.windows)
        extraSizes.push_back(window.extraSize);
    const auto grids = tileGrids(gathered.metrics, gathered.windows.size(), available);
    setForcedBindings(gathered.scenes, true);
    int placed = 0;
    const auto placements = tilePlacements(gathered.metrics, grids, extraSizes);
    for (std::size_t slot = 0; slot < placements.size(); ++slot) {
        // A window that closed meanwhile keeps its slot empty.
        if (!gathered.windows[slot].window)
            continue;
        place(gathered.windows[slot], screens[static_cast<qsizetype>(placements[slot].screen)], placements[slot],
              gathered.metrics, options.useCascadeAlignmentAsDefault);
        ++placed;
    }
    releaseForcedBindingsLater(gathered.scenes);
    return placed;
}

int CTableWindowsArrangement::cascade(const QList<QObject*>& tableForms, const Options& options)
{
    const Gathered gathered = gather(tableForms, options);
    QScreen* primary = QGuiApplication::primaryScreen();
    if (nothingToArrange(gathered, options.skipMovedOrResizedByUser) || !primary)
        return 0;
    const QRect available = primary->availableGeometry();
    const CascadeLayout layout = cascadeLayout(gathered.metrics, available, gathered.windows.size());
    setForcedBindings(gathered.scenes, true);
    // Windows that closed meanwhile take no place in the stacks.
    std::vector<const GatheredWindow*> live;
    std::vector<QSize> extraSizes;
    for (const GatheredWindow& window : gathered.windows) {
        if (window.window) {
            live.push_back(&window);
            extraSizes.push_back(window.extraSize);
        }
    }
    const auto placements = cascadePlacements(gathered.metrics, layout, available, extraSizes);
    for (std::size_t index = 0; index < placements.size(); ++index)
        place(*live[index], primary, placements[index], gathered.metrics, !options.useCascadeAlignmentAsDefault);
    releaseForcedBindingsLater(gathered.scenes);
    return static_cast<int>(placements.size());
}

} // namespace Poker::models
