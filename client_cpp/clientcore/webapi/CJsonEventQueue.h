#pragma once

#include "base/CStringUtf8.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <deque>

namespace Poker::cc {

class CNetworkClient;
class INetworkClientEvents;

// Event documents waiting to be posted: at most kMaxWaiting, the oldest dropped first. A flush
// posts each one as its own request; nothing is retried and no answer is read.
class CJsonEventQueue {
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    static constexpr std::size_t kMaxWaiting = 101;

    void push(vex::base::CStringUtf8 document);
    // Posts every waiting document to url with the headers and "Content-Type: application/json";
    // with a url that `isSecureTarget` refuses the documents are dropped.
    void flush(CNetworkClient& client, INetworkClientEvents* receiver, const QUrl& url, const Headers& headers);
    // Events carry the player's id and keys of the services: they go over https only, or in
    // plain http to this machine itself (a loopback host).
    static bool isSecureTarget(const QUrl& url);
    std::size_t size() const { return m_documents.size(); }
    const std::deque<vex::base::CStringUtf8>& documents() const { return m_documents; }

private:
    std::deque<vex::base::CStringUtf8> m_documents;
};

} // namespace Poker::cc
