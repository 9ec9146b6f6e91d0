#include "windows/CWindowSizeRegistry.h"

#include <QSettings>

namespace Poker::ui {

namespace {

QString groupOf(const QString& name)
{
    return QStringLiteral("WindowSizes/") + name;
}

} // namespace

CWindowSizeRegistry::CWindowSizeRegistry(const QString& settingsFile, QObject* parent)
    : QObject(parent)
    , m_settings(settingsFile.isEmpty() ? std::make_unique<QSettings>()
                                        : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
{
}

CWindowSizeRegistry::~CWindowSizeRegistry() = default;

CWindowSizeRegistry& CWindowSizeRegistry::global()
{
    static CWindowSizeRegistry registry;
    return registry;
}

bool CWindowSizeRegistry::has(const QString& name) const
{
    return m_settings->contains(groupOf(name) + QStringLiteral("/maximized"));
}

CWindowSizeInfo CWindowSizeRegistry::get(const QString& name) const
{
    CWindowSizeInfo info;
    info.size = QSize(-1, -1);
    if (!has(name))
        return info;
    const QString group = groupOf(name);
    info.isMaximized = m_settings->value(group + QStringLiteral("/maximized")).toBool();
    if (!info.isMaximized)
        info.size = m_settings->value(group + QStringLiteral("/size"), QSize(-1, -1)).toSize();
    return info;
}

void CWindowSizeRegistry::set(const QString& name, const CWindowSizeInfo& info)
{
    if (has(name)) {
        const CWindowSizeInfo old = get(name);
        if (old.isMaximized == info.isMaximized && (info.isMaximized || old.size == info.size))
            return;
    }
    const QString group = groupOf(name);
    m_settings->setValue(group + QStringLiteral("/maximized"), info.isMaximized);
    if (info.isMaximized)
        m_settings->remove(group + QStringLiteral("/size"));
    else
        m_settings->setValue(group + QStringLiteral("/size"), info.size);
    m_settings->sync();
    emit written(name);
}

void CWindowSizeRegistry::remove(const QString& name)
{
    if (!has(name))
        return;
    m_settings->remove(groupOf(name));
    m_settings->sync();
    emit written(name);
}

} // namespace Poker::ui
