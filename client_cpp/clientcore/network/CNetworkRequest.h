#pragma once

#include "base/CStringUtf8.h"

#include <QByteArray>
#include <QNetworkRequest>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QHttpMultiPart;

namespace Poker::cc {

// One HTTP request handed to CNetworkClient. The client owns it from executeRequest on and
// passes it back to the receiver with every report.
class CNetworkRequest {
public:
    enum Kind : std::int32_t { Get = 0, Post = 1 };

    CNetworkRequest(Kind kind, const vex::base::CStringUtf8& url);
    ~CNetworkRequest();
    CNetworkRequest(const CNetworkRequest&) = delete;
    CNetworkRequest& operator=(const CNetworkRequest&) = delete;

    // Appends a form-data part; the first call creates the multipart body.
    void addFormDataPart(const QByteArray& name, const QByteArray& value);
    void addRawHeader(const QByteArray& name, const QByteArray& value) { rawHeaders.emplace_back(name, value); }
    void setBody(const QByteArray& bytes) { body = bytes; }
    void setBody(const vex::base::CStringUtf8& text) { body = QByteArray(text.data(), qsizetype(text.size())); }

    // Hands the multipart body over to whoever sends it (the reply becomes its owner).
    QHttpMultiPart* releaseMultiPart();

    Kind kind;
    vex::base::CStringUtf8 url;
    // GET only: when set, the body is written to this file instead of being reported as text.
    vex::base::CStringUtf8 fileName;
    std::uint64_t tag = 0;
    bool isPending = false;
    QNetworkRequest preparedRequest;
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> rawHeaders;

private:
    std::unique_ptr<QHttpMultiPart> m_multiPart;
};

} // namespace Poker::cc
