#include "cdm/connection/EndpointProxy.h"

#include "protocol/config/CHttpEndpoint.h"

namespace Poker::cdm {

QNetworkProxy endpointProxy(const CHttpEndpoint& endpoint)
{
    if (endpoint.isEmpty())
        return QNetworkProxy();
    return QNetworkProxy(QNetworkProxy::HttpProxy,
                         QString::fromUtf8(endpoint.m_host.data(), static_cast<qsizetype>(endpoint.m_host.size())),
                         static_cast<quint16>(endpoint.proxyPort()), QString(), QString());
}

} // namespace Poker::cdm
