// The last sizes of named windows, kept as one text under "FormLastSizes".
#include "formsmanager/CPokerFormsManager.h"

#include "clientcore/services/settings/CSettingsStore.h"
#include "formsmanager/FormLastSizes.h"

namespace Poker::models {

namespace {

constexpr const char* kSettingsKey = "FormLastSizes";

} // namespace

void CPokerFormsManager::loadWindowLastSizes()
{
    const Poker::cc::CSettingsStore store;
    m_windowLastSizes = parseFormLastSizes(QString::fromUtf8(store.getString(kSettingsKey).c_str()));
}

void CPokerFormsManager::saveWindowLastSizes() const
{
    Poker::cc::CSettingsStore store;
    store.setString(kSettingsKey, vex::base::CStringUtf8(formatFormLastSizes(m_windowLastSizes).toUtf8().constData()));
}

Poker::ui::CWindowSizeInfo CPokerFormsManager::windowLastSize(const QString& name) const
{
    return m_windowLastSizes.value(name, Poker::ui::CWindowSizeInfo{false, QSize()});
}

void CPokerFormsManager::setWindowLastSize(const QString& name, const QSize& size, bool isMaximized)
{
    const auto stored = m_windowLastSizes.constFind(name);
    if (stored != m_windowLastSizes.cend() &&
        ((stored->isMaximized && isMaximized) || (!isMaximized && stored->size == size)))
        return;
    m_windowLastSizes.insert(name, {isMaximized, isMaximized ? QSize() : size});
    saveWindowLastSizes();
}

void CPokerFormsManager::removeWindowLastSize(const QString& name)
{
    m_windowLastSizes.remove(name);
    saveWindowLastSizes();
}

} // namespace Poker::models
