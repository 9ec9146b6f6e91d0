#include "cdm/stores/CConnectionQualityMeter.h"

#include "base/Clock.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageTypeInfo.h"
#include "protocol/serialization/CIdHolder.h"

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;

const std::set<int>& CConnectionQualityMeter::timedMessageTypes()
{
    static const std::set<int> types{277, 6, 42, 15, 44, 13, 307, 161, 11, 0, 14, 9, 10};
    return types;
}

CConnectionQualityMeter::CConnectionQualityMeter(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(&vex::base::getTicks))
{
}

void CConnectionQualityMeter::onMessageSent(const CMessage& message)
{
    if (!timedMessageTypes().contains(message.typeId()))
        return;
    const std::int64_t now = m_clock();
    CCriticalSectionLocker lock(m_lock);
    m_queue.push_back({now, -1, message.id()});
}

void CConnectionQualityMeter::onMessageReceived(const CMessage& message)
{
    if (!message.type().hasField("srcMsgId"))
        return;
    onAnswer(message.fieldHolder<CIdHolder>("srcMsgId")->value());
}

void CConnectionQualityMeter::onAnswer(std::uint64_t requestId)
{
    const std::int64_t now = m_clock();
    CCriticalSectionLocker lock(m_lock);
    m_disconnected.store(false);
    // Walk from the oldest: entries out of the window go, the request's own entry gets its
    // delay and ends the walk; newer entries are left for later answers.
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        const std::int64_t age = now - it->sentMs;
        if (age >= kWindowMs) {
            it = m_queue.erase(it);
            continue;
        }
        if (it->messageId == requestId) {
            it->delayMs = age;
            return;
        }
        ++it;
    }
}

void CConnectionQualityMeter::onDisconnected()
{
    CCriticalSectionLocker lock(m_lock);
    m_disconnected.store(true);
}

int CConnectionQualityMeter::level() const
{
    if (m_disconnected.load())
        return 4;
    const std::int64_t now = m_clock();
    std::int64_t sumMs = 0;
    std::int64_t counted = 0;
    {
        CCriticalSectionLocker lock(m_lock);
        for (const Entry& entry : m_queue) {
            const std::int64_t age = now - entry.sentMs;
            if (age >= kWindowMs)
                continue;
            sumMs += entry.delayMs >= 0 ? entry.delayMs : age;
            ++counted;
        }
    }
    const std::uint64_t averageMs =
        counted == 0 ? kNoMeasurementMs : static_cast<std::uint64_t>(sumMs / counted);
    for (int level = 0; level < 4; ++level)
        if (kThresholdsMs[level] >= averageMs)
            return level;
    return 4;
}

} // namespace Poker::cdm
