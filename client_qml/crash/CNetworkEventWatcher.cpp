#include "crash/CNetworkEventWatcher.h"

namespace Poker::cc {

void CNetworkEventWatcher::onReplyFinished(QNetworkReply* reply)
{
    if (m_callback)
        m_callback(reply);
}

} // namespace Poker::cc
