#pragma once

#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace Poker::cc::test {

// The real data model without a worker thread: the test runs its passes (runPass) itself.
inline cdm::CClientDataModel::Options manualPasses()
{
    cdm::CClientDataModel::Options options;
    options.startWorker = false;
    return options;
}

// The real data model with its worker thread, passing quickly.
inline cdm::CClientDataModel::Options fastPasses()
{
    cdm::CClientDataModel::Options options;
    options.passSleep = std::chrono::milliseconds(1);
    options.maxIdleWait = std::chrono::milliseconds(5);
    return options;
}

// A catalogue message of the type; fields are set with the setters below.
inline std::shared_ptr<CMessage> makeMessage(int type)
{
    return CMessageFactory::instance().createInstance(type);
}

inline void setInt(CMessage& message, const char* field, int value)
{
    message.fieldHolder<CVHolder<int>>(field)->set(value);
}

inline void setText(CMessage& message, const char* field, const char* value)
{
    message.fieldHolder<CVHolder<vex::base::CStringUtf8>>(field)->set(vex::base::CStringUtf8(value));
}

inline void setId(CMessage& message, const char* field, std::uint64_t value)
{
    message.fieldHolder<CIdHolder>(field)->set(value);
}

inline void push(cdm::CClientDataModel& model, int type)
{
    cdm::postNotification(model.notifications(), type);
}

} // namespace Poker::cc::test
