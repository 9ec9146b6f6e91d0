#include "windows/CWindowSizeRestorer.h"

#include "windows/CWindowSizeRegistry.h"

#include <QWindow>

namespace Poker::ui {

CWindowSizeRestorer::CWindowSizeRestorer(IWindowSizeStore* store, QObject* parent)
    : QObject(parent)
    , m_store(store)
{
}

// Looked up on every use: the forms manager may be installed after the window item was made.
IWindowSizeStore& CWindowSizeRestorer::store() const
{
    if (m_store)
        return *m_store;
    if (IWindowSizeStore* installed = IWindowSizeStore::installed())
        return *installed;
    return CWindowSizeRegistry::global();
}

void CWindowSizeRestorer::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

CWindowSizeInfo CWindowSizeRestorer::getWindowLastSize() const
{
    return store().windowSize(m_name);
}

void CWindowSizeRestorer::setWindowLastSize(const QSize& size, bool isMaximized)
{
    store().setWindowSize(m_name, CWindowSizeInfo{isMaximized, isMaximized ? QSize(-1, -1) : size});
}

bool CWindowSizeRestorer::hasWindowLastSize() const
{
    return store().hasWindowSize(m_name);
}

void CWindowSizeRestorer::removeWindowLastSize()
{
    store().removeWindowSize(m_name);
}

void CWindowSizeRestorer::activate(const QString& name, QWindow* window)
{
    if (name != m_name) {
        m_name = name;
        emit nameChanged();
    }
    IWindowSizeStore& sizes = store();
    if (m_name.isEmpty() || !window || !sizes.hasWindowSize(m_name))
        return;
    const CWindowSizeInfo info = sizes.windowSize(m_name);
    if (info.isMaximized) {
        window->setVisibility(QWindow::Maximized);
    } else if (info.size.width() < window->minimumWidth() || info.size.height() < window->minimumHeight()) {
        // Smaller than the window allows now (its minimum grew): of no further use.
        sizes.removeWindowSize(m_name);
    } else {
        window->setGeometry(window->x(), window->y(), info.size.width(), info.size.height());
    }
    setEnabled(true);
}

} // namespace Poker::ui
