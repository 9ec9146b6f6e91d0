#pragma once

#include <QNetworkProxy>

namespace Poker {
class CHttpEndpoint;
}

namespace Poker::cdm {

// The endpoint as an HTTP proxy (port 8080 when it has none); the platform's default proxy
// for an empty endpoint. The endpoint record itself stays free of Qt.
QNetworkProxy endpointProxy(const CHttpEndpoint& endpoint);

} // namespace Poker::cdm
