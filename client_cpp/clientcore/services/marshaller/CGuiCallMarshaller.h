#pragma once

#include "base/CCriticalSection.h"
#include "clientcore/services/marshaller/IGuiCallMarshaller.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <thread>

namespace Poker::cc {

// Lets a worker thread have a call performed on the thread that built the marshaller (the GUI
// thread), waiting for its int result or not. From the owner thread the call runs at once.
// Arguments are 64-bit values; a list ends at its first 0, so callers pass values offset by one.
// Destroy it on the owner thread after the worker threads that use it have finished.
class CGuiCallMarshaller : public QObject {
    Q_OBJECT
public:
    explicit CGuiCallMarshaller(IGuiCallMarshaller* target);
    ~CGuiCallMarshaller() override;

    // The arguments before the first 0 are passed.
    int marshalCall(unsigned methodId, bool blocking, std::initializer_list<std::uint64_t> arguments);
    int marshalCall(unsigned methodId, bool blocking) { return marshalCall(methodId, blocking, {}); }

public slots:
    int invokeMarshalledMethod();
    void invokeMarshalledMethodQueued();

private:
    struct PendingCall {
        unsigned methodId;
        QList<std::uint64_t> arguments;
    };

    std::thread::id m_ownerThreadId;
    IGuiCallMarshaller* m_target;
    vex::base::CCriticalSection m_lock; // guards m_pendingCalls only
    std::deque<PendingCall> m_pendingCalls;
};

} // namespace Poker::cc
