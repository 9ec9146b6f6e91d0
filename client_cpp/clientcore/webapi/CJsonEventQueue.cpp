#include "clientcore/webapi/CJsonEventQueue.h"

#include "clientcore/app/WebClientUrl.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"

namespace Poker::cc {

void CJsonEventQueue::push(vex::base::CStringUtf8 document)
{
    while (m_documents.size() >= kMaxWaiting)
        m_documents.pop_front();
    m_documents.push_back(std::move(document));
}

bool CJsonEventQueue::isSecureTarget(const QUrl& url)
{
    if (url.isEmpty() || !url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

void CJsonEventQueue::flush(CNetworkClient& client, INetworkClientEvents* receiver, const QUrl& url, const Headers& headers)
{
    if (!isSecureTarget(url)) {
        m_documents.clear();
        return;
    }
    const QByteArray target = url.toString(QUrl::FullyEncoded).toUtf8();
    try {
        while (!m_documents.empty()) {
            auto request = std::make_unique<CNetworkRequest>(
                CNetworkRequest::Post, vex::base::CStringUtf8(target.constData(), std::size_t(target.size())));
            for (const auto& [name, value] : headers)
                request->addRawHeader(name, value);
            request->addRawHeader("Content-Type", "application/json");
            request->setBody(m_documents.front());
            m_documents.pop_front();
            client.executeRequest(std::move(request), receiver, false, false, false, false);
        }
    } catch (const std::exception&) {
        // Analytics never disturb the application: what was taken out is gone.
    }
}

} // namespace Poker::cc
