// Endpoint choice of the web-API requestor: ping, fail-over along the group, pending requests.
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "clientcore/webapi/WebApiLog.h"
#include "clientcore/webapi/WebApiText.h"
#include "protocol/config/CHttpEndpoint.h"

namespace Poker::cc {

using vex::base::CStringUtf8;
using namespace webapi;

namespace {

CStringUtf8 withSlash(CStringUtf8 url)
{
    if (!url.empty() && !url.endsWith("/"))
        url.append('/');
    return url;
}

bool sameBaseUrl(const CStringUtf8& a, const CStringUtf8& b)
{
    return asciiLower(withSlash(a).view()) == asciiLower(withSlash(b).view());
}

bool isOkAnswer(const CStringUtf8& text)
{
    const std::string lower = asciiLower(text.view());
    return lower == "ok" || lower.ends_with("\nok");
}

} // namespace

void CWebServicesRequestor::report(IWebApiEnvironment::Level level, const char* text, const char* key, const CStringUtf8& value)
{
    m_environment.report(level, "Web API issue", {{"text", CStringUtf8(text)}, {key, value}});
}

void CWebServicesRequestor::initialize()
{
    const CStringUtf8 configured = m_environment.configuredUrl(m_defaultUrlOptionName);
    if (configured.empty() || configured == m_baseUrl)
        return;
    const bool pingNeeded = m_pingInProgress || m_currentEndpoint.url.empty() ||
                            (m_currentEndpoint.pinged && !m_currentEndpoint.available);
    m_endpoints = m_environment.endpointGroup(m_endpointGroupName);
    const CWebApiEndpoint* chosen = nullptr;
    bool currentListed = false;
    CStringUtf8 listText;
    for (const CWebApiEndpoint& endpoint : m_endpoints) {
        if (sameBaseUrl(endpoint.url, m_baseUrl))
            chosen = &endpoint;
        if (!m_currentEndpoint.url.empty() && sameBaseUrl(m_currentEndpoint.url, endpoint.url))
            currentListed = true;
        if (!listText.empty())
            listText.append('|');
        listText.append(endpoint.url);
    }
    if (!chosen && !m_endpoints.empty())
        chosen = &m_endpoints.front();
    if (!currentListed) {
        if (chosen && !chosen->url.empty()) {
            m_currentEndpoint = *chosen;
            m_baseUrl = chosen->url;
        } else if (!m_currentEndpoint.url.empty()) {
            m_currentEndpoint = {};
        }
    }
    if (m_baseUrl.empty())
        m_baseUrl = configured;
    m_baseUrl = withSlash(m_baseUrl);
    if (!m_baseUrl.empty())
        qCInfo(lcWebApi).noquote() << "Initialize with default server: " + qt(m_baseUrl) + ", endpoints: " + qt(listText);
    if (pingNeeded && !m_currentEndpoint.url.empty())
        pingCurrentEndpoint();
    else if (!m_baseUrl.empty())
        startWorking("No pingable endpoint, start working");
}

void CWebServicesRequestor::startWorking(const char* reportText)
{
    m_pingInProgress = false;
    m_environment.endpointActivated(m_endpointGroupName, m_baseUrl);
    qCInfo(lcWebApi).noquote() << "Start working with: " + qt(m_baseUrl);
    report(IWebApiEnvironment::Info, reportText, "URL", m_baseUrl);
    executePendingRequests();
}

void CWebServicesRequestor::pingCurrentEndpoint()
{
    m_baseUrl = withSlash(m_currentEndpoint.url);
    if (m_currentEndpoint.url.empty() || m_currentEndpoint.pingPath.empty()) {
        startWorking("No pingable endpoint, start working");
        return;
    }
    qCInfo(lcWebApi).noquote() << "Send ping request to endpoint: " + qt(m_currentEndpoint.url);
    report(IWebApiEnvironment::Info, "Send ping request to endpoint", "URL", m_currentEndpoint.url);
    m_pingInProgress = true;
    m_currentEndpoint.pinged = false;
    m_currentEndpoint.available = false;
    auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::Get, makeOptionUrl(m_currentEndpoint.url, m_currentEndpoint.pingPath));
    request->preparedRequest.setPriority(QNetworkRequest::HighPriority);
    request->tag = m_pingTag = ++m_lastTag;
    if (m_networkClient.executeRequest(std::move(request), this, false, false, true, true) == CNetworkClient::ExecuteResult::Refused)
        onPingFinished(false, {});
}

bool CWebServicesRequestor::isPingReply(const CNetworkRequest& request) const
{
    return m_pingInProgress && request.tag == m_pingTag &&
           request.url == makeOptionUrl(m_currentEndpoint.url, m_currentEndpoint.pingPath);
}

void CWebServicesRequestor::onPingFinished(bool succeeded, const CStringUtf8& text)
{
    const bool ok = succeeded && isOkAnswer(text);
    qCInfo(lcWebApi).noquote() << "Ping request completed for endpoint: " + qt(m_currentEndpoint.url) +
                                      ", succeeded: " + (ok ? "1" : "0");
    qCDebug(lcWebApi).noquote() << "Ping response: " + qt(maskSensitiveValues(text)).left(128);
    m_currentEndpoint.pinged = true;
    m_currentEndpoint.available = ok;
    auto found = m_endpoints.end();
    for (auto it = m_endpoints.begin(); it != m_endpoints.end(); ++it)
        if (it->url == m_currentEndpoint.url && it->pingPath == m_currentEndpoint.pingPath) {
            it->pinged = true;
            it->available = ok;
            found = it;
            break;
        }
    m_environment.setEndpointState(m_endpointGroupName, m_currentEndpoint);
    if (ok) {
        startWorking("Ping request succeeded, start working");
        return;
    }
    if (found != m_endpoints.end() && found + 1 != m_endpoints.end()) {
        m_currentEndpoint = *(found + 1);
        qCInfo(lcWebApi).noquote() << "Ping request failed, switch to next endpoint: " + qt(m_currentEndpoint.url);
        report(IWebApiEnvironment::Warning, "Ping request failed, switch to next endpoint", "URL", m_currentEndpoint.url);
        pingCurrentEndpoint();
        return;
    }
    if (!m_endpoints.empty())
        m_currentEndpoint = m_endpoints.front();
    m_baseUrl = withSlash(m_currentEndpoint.url);
    m_pingInProgress = false;
    m_environment.endpointActivated(m_endpointGroupName, m_baseUrl);
    qCInfo(lcWebApi).noquote() << "All the ping requests failed, start working with default server: " + qt(m_currentEndpoint.url);
    report(IWebApiEnvironment::Error, "All ping requests failed, start usage of default URL", "server", m_currentEndpoint.url);
    executePendingRequests();
}

void CWebServicesRequestor::executePendingRequests()
{
    std::vector<Pending> taken = std::move(m_pendingRequests);
    m_pendingRequests.clear();
    if (m_baseUrl.empty())
        return;
    for (const Pending& pending : taken) {
        qCInfo(lcWebApi).noquote() << "Execute pending request with type: " + QString::number(pending.type);
        sendRequest(pending.id, pending.type, pending.parameters, pending.extra1, pending.extra2);
    }
}

} // namespace Poker::cc
