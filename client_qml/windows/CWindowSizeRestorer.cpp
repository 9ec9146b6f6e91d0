#include "windows/CWindowSizeRestorer.h"

#include "windows/CWindowSizeRegistry.h"

#include <QWindow>

namespace Poker::ui {

CWindowSizeRestorer::CWindowSizeRestorer(CWindowSizeRegistry* registry, QObject* parent)
    : QObject(parent)
    , m_registry(registry ? *registry : CWindowSizeRegistry::global())
{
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
    return m_registry.get(m_name);
}

void CWindowSizeRestorer::setWindowLastSize(const QSize& size, bool isMaximized)
{
    m_registry.set(m_name, CWindowSizeInfo{isMaximized, isMaximized ? QSize(-1, -1) : size});
}

bool CWindowSizeRestorer::hasWindowLastSize() const
{
    return m_registry.has(m_name);
}

void CWindowSizeRestorer::removeWindowLastSize()
{
    m_registry.remove(m_name);
}

void CWindowSizeRestorer::activate(const QString& name, QWindow* window)
{
    if (name != m_name) {
        m_name = name;
        emit nameChanged();
    }
    if (m_name.isEmpty() || !window || !m_registry.has(m_name))
        return;
    const CWindowSizeInfo info = m_registry.get(m_name);
    if (info.isMaximized) {
        window->setVisibility(QWindow::Maximized);
    } else if (info.size.width() < window->minimumWidth() || info.size.height() < window->minimumHeight()) {
        // Smaller than the window allows now (its minimum grew): of no further use.
        m_registry.remove(m_name);
    } else {
        window->setGeometry(window->x(), window->y(), info.size.width(), info.size.height());
    }
    setEnabled(true);
}

} // namespace Poker::ui
