#include "windows/CTableFormsLayoutManager.h"

#include "windows/CTableFormLayout.h"
#include "windows/CWindowEventsCatcher.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QtDebug>

namespace Poker::ui {

namespace {

bool isUsable(const QQuickWindow* window)
{
    return window && window->visibility() != QWindow::Minimized && !(window->windowStates() & Qt::WindowMinimized);
}

QQuickWindow* windowOf(QObject* table)
{
    auto* item = qobject_cast<QQuickItem*>(table);
    return item ? item->window() : nullptr;
}

// The saved place must still lie on the window's screen (a monitor may have gone).
bool fitsScreen(const QQuickWindow& window, const QRect& position)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (area.width() < frame.width() || area.height() < frame.height())
        return false;
    if (!(area.top() < position.top() && position.top() <= area.bottom()))
        return false;
    const bool leftInside = position.left() >= area.left() && position.left() < area.right();
    const bool rightInside = position.right() > area.left() && position.right() < area.right();
    return leftInside || rightInside;
}

} // namespace

CTableFormsLayoutManager::CTableFormsLayoutManager(Environment environment, const QString& settingsFile, QObject* parent)
    : QObject(parent)
    , m_environment(std::move(environment))
    , m_settings(settingsFile.isEmpty() ? std::make_unique<QSettings>()
                                        : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
{
    reloadLayouts();
}

CTableFormsLayoutManager::~CTableFormsLayoutManager()
{
    qDeleteAll(m_layouts);
}

QString CTableFormsLayoutManager::prefix() const
{
    return QStringLiteral("PlayerSpecificOptions/%1/TablesLayouts").arg(m_environment.playerId());
}

int CTableFormsLayoutManager::findLayoutIndex(const QString& name) const
{
    for (int i = 0; i < m_layouts.size(); ++i)
        if (layoutAt(i)->name() == name)
            return i;
    return -1;
}

CTableFormLayout* CTableFormsLayoutManager::layoutAt(int index) const
{
    return static_cast<CTableFormLayout*>(m_layouts.at(index));
}

void CTableFormsLayoutManager::reloadLayouts()
{
    for (QObject* layout : std::as_const(m_layouts))
        layout->deleteLater();
    m_layouts.clear();
    if (m_environment.isAuthorized()) {
        m_settings->beginGroup(prefix());
        const QStringList names = m_settings->childGroups();
        m_settings->endGroup();
        for (const QString& name : names) {
            auto* layout = new CTableFormLayout(name);
            loadLayout(*layout);
            if (layout->positions.isEmpty())
                delete layout;
            else
                m_layouts.append(layout);
        }
    }
    emit layoutsListChanged();
}

void CTableFormsLayoutManager::loadLayout(CTableFormLayout& layout)
{
    layout.positions.clear();
    layout.windowStates.clear();
    const QString group = prefix() + QLatin1Char('/') + layout.name() + QLatin1Char('/');
    for (int i = 0;; ++i) {
        const QString key = group + QString::number(i) + QLatin1Char('/');
        auto has = [&](const char* name) { return m_settings->contains(key + QLatin1String(name)); };
        if (!has("x") || !has("y") || !has("w") || !has("h"))
            break;
        auto read = [&](const char* name) { return m_settings->value(key + QLatin1String(name), 0).toInt(); };
        const QRect rect(read("x"), read("y"), read("w"), read("h"));
        if (rect.width() <= 0 || rect.height() <= 0)
            break;
        layout.positions.append(rect);
        layout.windowStates.append({m_settings->value(key + QStringLiteral("m"), false).toBool(),
                                    m_settings->value(key + QStringLiteral("f"), false).toBool()});
    }
}

void CTableFormsLayoutManager::saveLayouts()
{
    if (!m_environment.isAuthorized())
        return;
    const QString root = prefix();
    m_settings->remove(root);
    for (QObject* object : std::as_const(m_layouts)) {
        const auto* layout = static_cast<CTableFormLayout*>(object);
        for (int i = 0; i < layout->positions.size(); ++i) {
            const QString key = root + QLatin1Char('/') + layout->name() + QLatin1Char('/') + QString::number(i) + QLatin1Char('/');
            const QRect& r = layout->positions.at(i);
            m_settings->setValue(key + QStringLiteral("x"), r.x());
            m_settings->setValue(key + QStringLiteral("y"), r.y());
            m_settings->setValue(key + QStringLiteral("w"), r.width());
            m_settings->setValue(key + QStringLiteral("h"), r.height());
            m_settings->setValue(key + QStringLiteral("m"), layout->windowStates.at(i).maximized);
            m_settings->setValue(key + QStringLiteral("f"), layout->windowStates.at(i).fullScreen);
        }
    }
    m_settings->sync();
}

void CTableFormsLayoutManager::recordTable(CTableFormLayout& layout, QObject* table)
{
    QQuickWindow* window = windowOf(table);
    if (!isUsable(window))
        return;
    const QRect geometry = window->geometry();
    if (!geometry.isValid() || geometry.isEmpty())
        return;
    const Qt::WindowStates states = window->windowStates();
    layout.positions.append(geometry);
    layout.windowStates.append({states.testFlag(Qt::WindowMaximized), states.testFlag(Qt::WindowFullScreen)});
    qDebug() << "**** CTableFormLayout: appended table pos" << geometry;
}

bool CTableFormsLayoutManager::appendLayout(const QString& name, bool checkExisting)
{
    if (name.isEmpty())
        return false;
    const int existing = findLayoutIndex(name);
    if (existing >= 0) {
        if (checkExisting) {
            emit confirmLayoutOverwrite(name, QString());
            return false;
        }
        deleteLayoutByIndex(existing);
    }
    auto* layout = new CTableFormLayout(name);
    for (QObject* table : m_environment.openedTables())
        recordTable(*layout, table);
    if (layout->positions.isEmpty()) {
        delete layout;
        return true;
    }
    m_layouts.append(layout);
    saveLayouts();
    emit layoutsListChanged();
    return true;
}

void CTableFormsLayoutManager::placeTable(QObject* table, const QRect& position, bool maximized, bool fullScreen,
                                          bool& tableDone, bool& positionUsed)
{
    tableDone = positionUsed = false;
    if (!position.isValid() || position.isNull() || position.isEmpty()) {
        positionUsed = true;
        return;
    }
    QQuickWindow* window = windowOf(table);
    if (!isUsable(window)) {
        tableDone = true;
        return;
    }
    qDebug() << "**** CTableFormLayout: apply table pos" << position;
    if (fullScreen) {
        window->showFullScreen();
        tableDone = positionUsed = true;
        return;
    }
    const QRect before = window->geometry();
    if (window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        window->showNormal();
    } else {
        window->raise();
        window->requestActivate();
    }
    window->setGeometry(position);
    if (maximized) {
        window->showMaximized();
        tableDone = positionUsed = true;
        return;
    }
    if (!window->screen()) {
        tableDone = positionUsed = true;
        return;
    }
    if (!fitsScreen(*window, position)) {
        window->setGeometry(before);
        positionUsed = true;
        return;
    }
    const QVariant catcher = window->property("windowEventsCatcher");
    if (auto* events = qobject_cast<CWindowEventsCatcher*>(catcher.value<QObject*>()))
        events->setMovedOrResizedByUser(true);
    tableDone = positionUsed = true;
}

bool CTableFormsLayoutManager::applyLayoutByIndex(int index)
{
    if (index < 0 || index >= m_layouts.size())
        return false;
    const CTableFormLayout* layout = layoutAt(index);
    QPointer<QWindow> focus = QGuiApplication::focusWindow();
    QList<QObject*> tables = m_environment.openedTables();
    for (int i = 0; i < tables.size(); ++i) {
        if (focus && windowOf(tables[i]) == focus) {
            tables.move(i, 0);
            break;
        }
    }
    qsizetype t = 0;
    qsizetype p = 0;
    while (t < tables.size() && p < layout->positions.size()) {
        bool tableDone = false;
        bool positionUsed = false;
        const auto& state = layout->windowStates.at(p);
        placeTable(tables.at(t), layout->positions.at(p), state.maximized, state.fullScreen, tableDone, positionUsed);
        t += tableDone ? 1 : 0;
        p += positionUsed ? 1 : 0;
    }
    if (focus) {
        // The table that had the focus stays in front.
        focus->raise();
        focus->requestActivate();
    }
    return true;
}

bool CTableFormsLayoutManager::applyLayoutByName(const QString& name)
{
    return applyLayoutByIndex(findLayoutIndex(name));
}

bool CTableFormsLayoutManager::renameLayoutByIndex(int index, const QString& newName, bool checkExisting)
{
    if (index < 0 || index >= m_layouts.size() || newName.isEmpty())
        return false;
    CTableFormLayout* layout = layoutAt(index);
    if (layout->name() == newName)
        return true;
    const int other = findLayoutIndex(newName);
    if (other >= 0 && checkExisting) {
        emit confirmLayoutOverwrite(layout->name(), newName);
        return false;
    }
    layout->setName(newName);
    if (other >= 0) {
        deleteLayoutByIndex(other);
    } else {
        saveLayouts();
        emit layoutsListChanged();
    }
    return true;
}

bool CTableFormsLayoutManager::renameLayoutByName(const QString& name, const QString& newName, bool checkExisting)
{
    const int index = findLayoutIndex(name);
    return index >= 0 && renameLayoutByIndex(index, newName, checkExisting);
}

bool CTableFormsLayoutManager::deleteLayoutByIndex(int index)
{
    if (index < 0 || index >= m_layouts.size())
        return false;
    m_layouts.takeAt(index)->deleteLater();
    saveLayouts();
    emit layoutsListChanged();
    return true;
}

bool CTableFormsLayoutManager::deleteLayoutByName(const QString& name)
{
    return deleteLayoutByIndex(findLayoutIndex(name));
}

} // namespace Poker::ui
