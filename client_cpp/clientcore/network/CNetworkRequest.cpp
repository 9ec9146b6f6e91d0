#include "CNetworkRequest.h"

#include <QHttpMultiPart>

namespace Poker::cc {

CNetworkRequest::CNetworkRequest(Kind k, const vex::base::CStringUtf8& u) : kind(k), url(u) {}

CNetworkRequest::~CNetworkRequest() = default;

void CNetworkRequest::addFormDataPart(const QByteArray& name, const QByteArray& value)
{
    if (!m_multiPart)
        m_multiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(QString::fromUtf8(name)));
    part.setBody(value);
    m_multiPart->append(part);
}

QHttpMultiPart* CNetworkRequest::releaseMultiPart()
{
    return m_multiPart.release();
}

} // namespace Poker::cc
