// Orientation requests and the main window's safe-area margins.
#include "appmanager/CQmlAppManager.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

namespace Poker::cc {

namespace {

const char* orientationName(Qt::ScreenOrientation orientation)
{
    return QMetaEnum::fromType<Qt::ScreenOrientation>().valueToKey(orientation);
}

int modeOf(Qt::ScreenOrientation orientation)
{
    switch (orientation) {
    case Qt::PortraitOrientation:
    case Qt::InvertedPortraitOrientation:
        return 1;
    case Qt::LandscapeOrientation:
    case Qt::InvertedLandscapeOrientation:
        return 2;
    default:
        return 0;
    }
}

} // namespace

Qt::ScreenOrientation CQmlAppManager::requestedUiOrientation() const
{
    switch (requestedOrientation()) {
    case 1:
        return Qt::PortraitOrientation;
    case 2:
        return Qt::LandscapeOrientation;
    default:
        return Qt::PrimaryOrientation;
    }
}

void CQmlAppManager::setRequestedUiOrientation(Qt::ScreenOrientation orientation)
{
    if (m_mainWindow && m_mainWindow->property("isClosing").toBool())
        return;
    const int mode = modeOf(orientation);
    if (mode == requestedOrientation())
        return;
    setRequestedOrientation(mode, false);
    emit requestedUiOrientationChanged();
    // A mode seen before applies sooner: its layout is already known.
    const bool seen = m_requestedOrientationsSeen.contains(mode);
    m_requestedOrientationsSeen.insert(mode);
    QTimer::singleShot(seen ? 100 : 200, this, [this, mode] { applyRequestedOrientation(mode); });
}

void CQmlAppManager::applyRequestedOrientation(int mode)
{
    // A later request replaced this one: only the last mode is applied.
    if (requestedOrientation() == mode)
        setRequestedOrientation(mode, true);
}

void CQmlAppManager::onScreenOrientationChanged(Qt::ScreenOrientation orientation)
{
    if (QScreen* primary = QGuiApplication::primaryScreen())
        qDebug() << "**** Screen orientation changed to" << orientationName(orientation) << ", primary:"
                 << orientationName(primary->primaryOrientation());
    QTimer::singleShot(10, this, [this] { updateSafeAreaMargins(); });
}

QVariantMap CQmlAppManager::windowSafeAreaMargins(QWindow* win)
{
    // Qt 6.4 has no safe-area query: a desktop window has none, so all margins are 0.
    Q_UNUSED(win);
    return QVariantMap{{QStringLiteral("left"), 0}, {QStringLiteral("right"), 0}, {QStringLiteral("top"), 0},
                       {QStringLiteral("bottom"), 0}};
}

QSize CQmlAppManager::getScreenNativeSize(QWindow* window)
{
    if (!window || !window->screen())
        return QSize();
    return window->screen()->geometry().size();
}

void CQmlAppManager::updateSafeAreaMargins()
{
    const QVariantMap margins = windowSafeAreaMargins(m_mainWindow.data());
    const bool changed = margins != m_mainWindowSafeAreaMargins;
    if (changed)
        m_mainWindowSafeAreaMargins = margins;
    Qt::ScreenOrientation orientation = requestedUiOrientation();
    if (m_mainWindow && m_mainWindow->windowState() == Qt::WindowFullScreen && m_mainWindow->screen())
        orientation = m_mainWindow->screen()->orientation();
    switch (orientation) {
    case Qt::PortraitOrientation:
        m_mainWindowVerticalSafeAreaMargins = margins;
        break;
    case Qt::LandscapeOrientation:
        m_mainWindowHorizontalSafeAreaMargins = margins;
        break;
    case Qt::InvertedPortraitOrientation:
        m_mainWindowInvertedVerticalSafeAreaMargins = margins;
        break;
    case Qt::InvertedLandscapeOrientation:
        m_mainWindowInvertedHorizontalSafeAreaMargins = margins;
        break;
    default:
        m_mainWindowVerticalSafeAreaMargins = m_mainWindowHorizontalSafeAreaMargins = margins;
        m_mainWindowInvertedVerticalSafeAreaMargins = m_mainWindowInvertedHorizontalSafeAreaMargins = margins;
        break;
    }
    if (!changed)
        return;
    const QScreen* screen = m_mainWindow ? m_mainWindow->screen() : nullptr;
    qDebug() << "@@@@ Main window SA margins updated, screen orientation" << orientationName(orientation) << ", size:"
             << (screen ? screen->geometry().size() : QSize()) << ", curr. margins:" << m_mainWindowSafeAreaMargins
             << ", cached vert:" << m_mainWindowVerticalSafeAreaMargins << ", inv. vert:"
             << m_mainWindowInvertedVerticalSafeAreaMargins << ", horz:" << m_mainWindowHorizontalSafeAreaMargins
             << ", inv. horz:" << m_mainWindowInvertedHorizontalSafeAreaMargins;
    emit mainWindowSafeAreaMarginsChanged();
}

} // namespace Poker::cc
