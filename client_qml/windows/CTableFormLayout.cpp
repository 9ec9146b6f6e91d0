#include "windows/CTableFormLayout.h"

namespace Poker::ui {

CTableFormLayout::CTableFormLayout(const QString& name)
    : m_name(name)
{
}

void CTableFormLayout::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

} // namespace Poker::ui
