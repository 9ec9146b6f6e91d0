#include "clientcore/services/marshaller/CGuiCallMarshaller.h"

#include <QMetaObject>

namespace Poker::cc {

using vex::base::CCriticalSectionLocker;

CGuiCallMarshaller::CGuiCallMarshaller(IGuiCallMarshaller* target)
    : m_ownerThreadId(std::this_thread::get_id()), m_target(target)
{
}

CGuiCallMarshaller::~CGuiCallMarshaller()
{
    m_target = nullptr;
    CCriticalSectionLocker locker(m_lock);
    m_pendingCalls.clear(); // dropped without being performed
}

int CGuiCallMarshaller::marshalCall(unsigned methodId, bool blocking, std::initializer_list<std::uint64_t> arguments)
{
    QList<std::uint64_t> list;
    for (std::uint64_t value : arguments) {
        if (value == 0)
            break;
        list.append(value);
    }
    if (std::this_thread::get_id() == m_ownerThreadId)
        return m_target ? m_target->handleMarshalledCall(methodId, list) : 0;
    {
        CCriticalSectionLocker locker(m_lock);
        m_pendingCalls.push_back({methodId, std::move(list)});
    }
    if (!blocking) {
        QMetaObject::invokeMethod(this, &CGuiCallMarshaller::invokeMarshalledMethodQueued, Qt::QueuedConnection);
        return 0;
    }
    int result = 0;
    QMetaObject::invokeMethod(this, &CGuiCallMarshaller::invokeMarshalledMethod, Qt::BlockingQueuedConnection,
                              &result);
    return result;
}

int CGuiCallMarshaller::invokeMarshalledMethod()
{
    PendingCall call;
    {
        CCriticalSectionLocker locker(m_lock);
        if (m_pendingCalls.empty())
            return 0;
        call = std::move(m_pendingCalls.front());
        m_pendingCalls.pop_front();
    }
    return m_target ? m_target->handleMarshalledCall(call.methodId, call.arguments) : 0;
}

void CGuiCallMarshaller::invokeMarshalledMethodQueued() { invokeMarshalledMethod(); }

} // namespace Poker::cc
