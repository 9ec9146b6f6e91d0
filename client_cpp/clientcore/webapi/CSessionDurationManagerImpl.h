#pragma once

#include "clientcore/webapi/CSessionDurationManager.h"

#include <QObject>
#include <QPointer>

namespace Poker::cc {

// The session-duration manager of the application: answers go to the limit model that asked last
// (held through a guarded pointer) or to the application's own sink; at the limit it closes what
// table windows it can and logs out once none is left or the grace time is over.
class CSessionDurationManagerImpl : public CSessionDurationManager {
public:
    static constexpr std::int64_t kAutoLogoutGraceSeconds = 600;

    using CSessionDurationManager::CSessionDurationManager;
    ~CSessionDurationManagerImpl() override;

    void setLimitModel(QObject* model) { m_limitModel = model; }
    bool canCloseTableNow(std::uint64_t tableId, std::int32_t entryIndex);

protected:
    IQueuedNotificationSink* requester() override;
    void onSessionLimitReached() override;

private:
    QPointer<QObject> m_limitModel;
};

} // namespace Poker::cc
