#pragma once

#include "clientcore/services/timers/CTimerRecord.h"
#include "clientcore/services/timers/ITimerEvents.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <list>
#include <memory>

namespace Poker::gui {

// Brings queued forms (table windows that need the player) to the front one at a time: a form
// that asks while another queued form is in front blinks and comes to the front after a delay,
// or when the form in front leaves the queue. The window operations are left to the subclass.
class CForegroundQueueBase : public scl::ITimerEvents {
public:
    CForegroundQueueBase();
    ~CForegroundQueueBase() override;
    CForegroundQueueBase(const CForegroundQueueBase&) = delete;
    CForegroundQueueBase& operator=(const CForegroundQueueBase&) = delete;

    void pushForm(QObject* form);
    void popForm(QObject* form);
    void setActivateApplication(bool activate) { m_activateApplication = activate; }
    std::size_t entryCount() const { return m_entries.size(); }
    // True while the form waits for its delayed bring-to-front.
    bool hasPendingTimer(QObject* form) const;

    // The delay of a waiting form ran out: bring it to the front (it stays queued).
    void onTimer(scl::CTimerRecord* timer) override;
    void onTimerReleased(scl::CTimerRecord*) override {}

protected:
    virtual bool isFormActive(QObject* form, bool checkChildMessageBoxes) = 0;
    virtual void activateForm(QObject* form, bool activateApplication) = 0;
    virtual void blinkForm(QObject* form, bool doBlink) = 0;
    // Milliseconds after which a waiting form is brought to the front anyway; 0 means never.
    virtual std::uint32_t bringToFrontDelayMs() = 0;

private:
    struct Entry {
        QPointer<QObject> form;
        std::unique_ptr<scl::CTimerRecord> delay; // deleting it stops it
    };
    using Entries = std::list<Entry>;

    Entries::iterator findEntry(QObject* form);
    void bringToFront(QObject* form);

    Entries m_entries;
    bool m_activateApplication = true;
};

} // namespace Poker::gui
