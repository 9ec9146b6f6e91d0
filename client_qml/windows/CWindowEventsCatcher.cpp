#include "windows/CWindowEventsCatcher.h"

#include "windows/CWindowSizeRestorer.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Poker::ui {

namespace {

struct MouseEmulationState {
    bool enabled = false;
    bool detected = false;
    qint64 lastRawMouseInputNs = CWindowEventsCatcher::monotonicNowNs();
    CWindowEventsCatcher::MouseEmulationReport report;
};

MouseEmulationState& emulation()
{
    static MouseEmulationState state;
    return state;
}

int roundHalfAway(double value)
{
    return static_cast<int>(std::round(value));
}

} // namespace

CWindowEventsCatcher::CWindowEventsCatcher(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Made with a parent already in a scene, the base class saw the scene change, not this one.
    if (parent && parent->window())
        watchWindow(parent->window());
}

void CWindowEventsCatcher::watchWindow(QQuickWindow* window)
{
    if (window == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = window;
    if (m_watchedWindow)
        m_watchedWindow->installEventFilter(this);
}

CWindowEventsCatcher::~CWindowEventsCatcher()
{
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
}

void CWindowEventsCatcher::setMinimalDisproportionFactor(double factor)
{
    m_minimalFactor = factor;
    m_minimalFactorSet = true;
}

void CWindowEventsCatcher::setMaximalDisproportionFactor(double factor)
{
    m_maximalFactor = factor;
    m_maximalFactorSet = true;
}

void CWindowEventsCatcher::setWindowMovingOrLiveResizing(bool moving)
{
    if (m_isMoving == moving)
        return;
    m_isMoving = moving;
    QQuickWindow* w = window();
    if (moving) {
        qDebug() << "**** Window moving/live resizing started";
        if (w)
            m_moveStartGeometry = w->geometry();
        emit enterMoving();
    } else {
        if (w && m_moveStartGeometry.isValid() && w->geometry() != m_moveStartGeometry)
            m_movedOrResizedByUser = true;
        m_moveStartGeometry = QRect();
        qDebug() << "**** Window moving/live resizing ended";
        if (w && m_restorer && m_restorer->enabled())
            m_restorer->setWindowLastSize(w->geometry().size(), false);
        emit exitMoving();
    }
    emit windowMovingOrLiveResizingChanged();
}

QRect CWindowEventsCatcher::getFrameGeometry(QObject* window) const
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    return quickWindow ? quickWindow->frameGeometry() : QRect();
}

QRect CWindowEventsCatcher::getScreenAvailableGeometry(QObject* window) const
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    return quickWindow && quickWindow->screen() ? quickWindow->screen()->availableGeometry() : QRect();
}

QImage CWindowEventsCatcher::grabWindow() const
{
    QQuickWindow* w = window();
    return w ? w->grabWindow() : QImage();
}

void CWindowEventsCatcher::activateWindowSizeRestorer(const QString& name)
{
    if (!m_restorer)
        m_restorer = std::make_unique<CWindowSizeRestorer>();
    m_restorer->activate(name, window());
}

QSize CWindowEventsCatcher::constrainToProportion(const QSize& proposed, bool widthDrives) const
{
    const QSize& excluded = m_excludingDisproportionSize;
    if (!excluded.isNull() && !(proposed.width() > excluded.width() && proposed.height() > excluded.height()))
        return proposed;
    const double current = double(proposed.width() - excluded.width()) / double(proposed.height() - excluded.height());
    const double base = double(m_baseSize.width()) / double(m_baseSize.height());
    const double ratio = current / base;
    double allowed = current;
    if (ratio < m_minimalFactor)
        allowed = m_minimalFactor * base;
    else if (ratio > m_maximalFactor)
        allowed = m_maximalFactor * base;
    QQuickWindow* w = window();
    if (allowed == current || !w)
        return proposed;
    QSize adjusted = proposed;
    if (widthDrives) {
        const int h = roundHalfAway((proposed.width() - excluded.width()) / allowed) + excluded.height();
        adjusted.setHeight(h < w->minimumHeight() ? w->minimumHeight() : std::min(h, w->maximumHeight()));
    } else {
        const int wd = roundHalfAway((proposed.height() - excluded.height()) * allowed) + excluded.width();
        adjusted.setWidth(wd < w->minimumWidth() ? w->minimumWidth() : std::min(wd, w->maximumWidth()));
    }
    return adjusted;
}

bool CWindowEventsCatcher::wantsProportionKeeping() const
{
    const QQuickWindow* w = window();
    return m_useDisproportionFactors && w && (m_minimalFactor > 0 || m_maximalFactor < 100)
           && m_minimalFactor <= m_maximalFactor && !m_baseSize.isEmpty() && w->flags() == Qt::Window
           && w->minimumWidth() < w->maximumWidth() && w->minimumHeight() < w->maximumHeight();
}

bool CWindowEventsCatcher::event(QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(kSizeSettledEvent)) {
        if (QQuickWindow* w = window())
            emit sizeChanged(m_sizeBeforeResize, w->size());
        return true;
    }
    return QQuickItem::event(event);
}

bool CWindowEventsCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && !m_deliveringResize) {
        switch (event->type()) {
        case QEvent::Show: onShow(); break;
        case QEvent::Resize: return onResize(event);
        case QEvent::WindowStateChange: onWindowStateChange(); break;
        default: break;
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

void CWindowEventsCatcher::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange && data.window)
        watchWindow(data.window);
    QQuickItem::itemChange(change, data);
}

void CWindowEventsCatcher::onShow()
{
    emit aboutToShow();
    QQuickWindow* w = window();
    if (!w)
        return;
    m_baseSize = w->size();
    if (m_baseSize.isEmpty())
        return;
    const QSize& excluded = m_excludingDisproportionSize;
    if (!excluded.isNull()) {
        if (m_baseSize.width() > excluded.width())
            m_baseSize.setWidth(m_baseSize.width() - excluded.width());
        if (m_baseSize.height() > excluded.height())
            m_baseSize.setHeight(m_baseSize.height() - excluded.height());
    }
    if (!m_useDisproportionFactors || (m_minimalFactorSet && m_maximalFactorSet))
        return;
    // Bounds around the content's own aspect, loose enough for the window to be resized at all.
    const double c = double(m_baseSize.width()) / double(m_baseSize.height());
    const bool landscape = m_baseSize.width() > m_baseSize.height();
    const double minimal = landscape ? std::min(1 / c, 0.75) : std::min(c, 0.75);
    const double maximal = landscape ? std::max(1.25, 1.1 * c) : std::max(1.25, 1.1 / c);
    if (!m_minimalFactorSet)
        m_minimalFactor = minimal;
    if (!m_maximalFactorSet)
        m_maximalFactor = maximal;
}

bool CWindowEventsCatcher::onResize(QEvent* event)
{
    auto* resize = static_cast<QResizeEvent*>(event);
    m_sizeBeforeResize = resize->oldSize();
    const QSize newSize = resize->size();
    emit sizeAboutToBeChanged(m_sizeBeforeResize, newSize);
    // Delivered here so that QML sees the new size before sizeChanged.
    if (!m_watchedWindow)
        return true;
    m_deliveringResize = true;
    QCoreApplication::sendEvent(m_watchedWindow, event);
    m_deliveringResize = false;
    event->accept();
    if (m_isMoving)
        emit sizeChanged(m_sizeBeforeResize, newSize);
    else
        QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(kSizeSettledEvent)), Qt::HighEventPriority);
    return true;
}

void CWindowEventsCatcher::onWindowStateChange()
{
    QQuickWindow* w = window();
    if (!w || !m_restorer || !m_restorer->enabled())
        return;
    const QWindow::Visibility visibility = w->visibility();
    if (visibility == QWindow::Windowed || visibility == QWindow::Maximized)
        m_restorer->setWindowLastSize(w->geometry().size(), visibility == QWindow::Maximized);
}

void CWindowEventsCatcher::setMouseEmulationReport(MouseEmulationReport report)
{
    emulation().report = std::move(report);
}

void CWindowEventsCatcher::startMouseEmulationDetection()
{
    MouseEmulationState& state = emulation();
    state.enabled = true;
    state.detected = false;
    state.lastRawMouseInputNs = monotonicNowNs();
}

void CWindowEventsCatcher::stopMouseEmulationDetection()
{
    emulation().enabled = false;
}

void CWindowEventsCatcher::noteRawMouseInput(bool fromDevice, qint64 nowNs)
{
    MouseEmulationState& state = emulation();
    if (!state.enabled || state.detected)
        return;
    if (fromDevice)
        state.lastRawMouseInputNs = nowNs;
    else
        detected("!!!! Mouse emulation detected on raw input");
}

void CWindowEventsCatcher::noteMouseButtonDown(qint64 nowNs)
{
    const MouseEmulationState& state = emulation();
    if (!state.enabled || state.detected)
        return;
    if (nowNs - state.lastRawMouseInputNs >= kEmulatedClickNs)
        detected("!!!! Mouse emulation detected on mouse click");
}

bool CWindowEventsCatcher::mouseEmulationDetected()
{
    return emulation().detected;
}

qint64 CWindowEventsCatcher::monotonicNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CWindowEventsCatcher::detected(const char* message)
{
    qDebug("%s", message);
    MouseEmulationState& state = emulation();
    state.detected = true;
    if (state.report)
        state.report();
}

} // namespace Poker::ui
