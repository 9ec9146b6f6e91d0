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
    // with an empty or invalid url the documents are dropped.
    void flush(CNetworkClient& client, INetworkClientEvents* receiver, const QUrl& url, const Headers& headers);
    std::size_t size() const { return m_documents.size(); }
    const std::deque<vex::base::CStringUtf8>& documents() const { return m_documents; }

private:
    std::deque<vex::base::CStringUtf8> m_documents;
};

} // namespace Poker::cc
