#include "clientcore/app/CForegroundQueueBase.h"

#include <algorithm>

namespace Poker::gui {

CForegroundQueueBase::CForegroundQueueBase() = default;
CForegroundQueueBase::~CForegroundQueueBase() = default;

CForegroundQueueBase::Entries::iterator CForegroundQueueBase::findEntry(QObject* form)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [form](const Entry& entry) { return entry.form && entry.form.data() == form; });
}

bool CForegroundQueueBase::hasPendingTimer(QObject* form) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [form](const Entry& entry) { return entry.form.data() == form && entry.delay; });
}

void CForegroundQueueBase::bringToFront(QObject* form)
{
    activateForm(form, m_activateApplication);
    if (m_activateApplication && !isFormActive(form, false))
        blinkForm(form, true);
}

void CForegroundQueueBase::pushForm(QObject* form)
{
    if (!form)
        return;
    auto own = findEntry(form);
    if (own == m_entries.end()) {
        m_entries.push_back({QPointer<QObject>(form), nullptr});
        own = std::prev(m_entries.end());
    }
    const auto inFront = std::find_if(m_entries.begin(), m_entries.end(), [this](const Entry& entry) {
        return entry.form && isFormActive(entry.form.data(), false);
    });
    if (inFront == m_entries.end()) {
        bringToFront(form);
        return;
    }
    if (inFront == own)
        return;
    blinkForm(form, true);
    const std::uint32_t delay = bringToFrontDelayMs();
    if (delay == 0 || own->delay)
        return;
    own->delay = std::make_unique<scl::CTimerRecord>(this, -1);
    own->delay->start(static_cast<int>(std::min<std::uint32_t>(delay, INT32_MAX)), false);
}

void CForegroundQueueBase::onTimer(scl::CTimerRecord* timer)
{
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [timer](const Entry& e) { return e.delay.get() == timer; });
    if (entry == m_entries.end())
        return;
    entry->delay.reset(); // the record lets its Qt timer go once this call has returned
    if (entry->form)
        bringToFront(entry->form.data());
}

void CForegroundQueueBase::popForm(QObject* form)
{
    m_entries.remove_if([](const Entry& entry) { return !entry.form; });
    const auto entry = findEntry(form);
    if (entry == m_entries.end())
        return;
    QPointer<QObject> next;
    if (isFormActive(form, true)) {
        const auto after = std::next(entry);
        if (after != m_entries.end()) {
            next = after->form;
        } else {
            const auto first = std::find_if(m_entries.begin(), m_entries.end(),
                                            [form](const Entry& e) { return e.form.data() != form; });
            if (first != m_entries.end())
                next = first->form;
        }
    }
    m_entries.erase(entry);
    if (next)
        bringToFront(next.data());
}

} // namespace Poker::gui
