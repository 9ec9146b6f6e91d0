#pragma once

#include "base/CCriticalSection.h"

#include <deque>
#include <memory>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {

// A list of shared messages with its own lock; each connection has an outgoing and an
// incoming one.
class CMessageQueue {
public:
    ~CMessageQueue() { clear(); }

    void push(std::shared_ptr<CMessage> message)
    {
        if (!message)
            return;
        vex::base::CCriticalSectionLocker lock(m_lock);
        m_messages.push_back(std::move(message));
    }
    std::shared_ptr<CMessage> front() const
    {
        vex::base::CCriticalSectionLocker lock(m_lock);
        return m_messages.empty() ? nullptr : m_messages.front();
    }
    std::shared_ptr<CMessage> popFront()
    {
        vex::base::CCriticalSectionLocker lock(m_lock);
        if (m_messages.empty())
            return nullptr;
        std::shared_ptr<CMessage> message = std::move(m_messages.front());
        m_messages.pop_front();
        return message;
    }
    bool isEmpty() const
    {
        vex::base::CCriticalSectionLocker lock(m_lock);
        return m_messages.empty();
    }
    std::size_t count() const
    {
        vex::base::CCriticalSectionLocker lock(m_lock);
        return m_messages.size();
    }
    void clear()
    {
        vex::base::CCriticalSectionLocker lock(m_lock);
        m_messages.clear();
    }

private:
    mutable vex::base::CCriticalSection m_lock;
    std::deque<std::shared_ptr<CMessage>> m_messages;
};

} // namespace Poker::cdm
