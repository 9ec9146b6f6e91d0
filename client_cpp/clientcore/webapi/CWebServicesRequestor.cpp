#include "clientcore/webapi/CWebServicesRequestor.h"

#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/webapi/IWebServicesRequestorEvents.h"
#include "clientcore/webapi/WebApiLog.h"
#include "clientcore/webapi/WebApiRequestTable.h"
#include "clientcore/webapi/WebApiText.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <atomic>

namespace Poker::cc {

using vex::base::CStringUtf8;
using namespace webapi;

namespace {

// Shared by every requestor of the process.
std::int32_t g_lastRequestId = 0;

std::int32_t takeRequestId()
{
    const std::int32_t next = std::int32_t(std::uint32_t(g_lastRequestId) + 1u);
    g_lastRequestId = next == 0 ? 1 : next;
    return g_lastRequestId;
}

// Replaces (or adds) one query item and gives back the fully encoded URL.
CStringUtf8 setUrlQueryItem(const CStringUtf8& url, const QString& name, QString value)
{
    QUrl parsed(qt(url));
    QUrlQuery query(parsed);
    query.removeAllQueryItems(name);
    // Values are plain text: a "%" or "+" in them is a character, not an escape.
    value.replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('+'), QLatin1String("%2B"));
    query.addQueryItem(name, value);
    parsed.setQuery(query);
    return utf8(parsed.toString(QUrl::FullyEncoded));
}

CStringUtf8 setUrlQueryItem(const CStringUtf8& url, const CStringUtf8& name, const CStringUtf8& value)
{
    return setUrlQueryItem(url, qt(name), qt(value));
}

QStringList names(const char* list) { return QString::fromLatin1(list ? list : "").split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Fills the placeholders of a path; parameter values are percent-encoded so that they cannot add
// path segments, except the custom endpoint, which is a path by design.
CStringUtf8 fillPath(const char* pattern, const CWebServicesDataItem& parameters, std::uint64_t extra1, std::uint64_t extra2)
{
    const std::string_view text(pattern);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += text[i];
            continue;
        }
        const std::string name(text.substr(i + 1, close - i - 1));
        if (name == "x1")
            out += std::to_string(extra1);
        else if (name == "x2")
            out += std::to_string(extra2);
        else if (name == "store")
            out += "app-store";
        else if (name == "endpoint")
            out += parameters.child("endpoint").value.toStdString();
        else
            out += QUrl::toPercentEncoding(qt(parameters.child(utf8(name)).value)).toStdString();
        i = close;
    }
    return utf8(out);
}

} // namespace

void CWebServicesRequestor::setLastRequestId(std::int32_t id) { g_lastRequestId = id; }

CWebServicesRequestor::CWebServicesRequestor(CNetworkClient& client, IWebApiEnvironment& environment,
                                             CStringUtf8 defaultUrlOptionName, CStringUtf8 endpointGroupName,
                                             std::int32_t urlKind)
    : m_networkClient(client)
    , m_environment(environment)
    , m_defaultUrlOptionName(std::move(defaultUrlOptionName))
    , m_endpointGroupName(std::move(endpointGroupName))
    , m_urlKind(urlKind)
{
    initialize();
}

CWebServicesRequestor::~CWebServicesRequestor()
{
    // Requests still running finish without a receiver.
    m_networkClient.cancelAllOf(this);
}

void CWebServicesRequestor::addListener(IWebServicesRequestorEvents* listener)
{
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CWebServicesRequestor::removeListener(IWebServicesRequestorEvents* listener)
{
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
}

CStringUtf8 CWebServicesRequestor::urlKindName() const
{
    return m_urlKind > 1 ? "Api2Url" : m_urlKind == 1 ? "webApiUrl" : "ServicesURL";
}

// The web API's kinds carry the player's credentials in their URLs; they go over https only.
bool CWebServicesRequestor::isInsecureForKind() const
{
    return m_urlKind > 0 && !asciiLower(m_baseUrl.view()).starts_with("https://");
}

CWebServicesRequestor::Result CWebServicesRequestor::executeRequest(int type, std::uint64_t extra1, std::uint64_t extra2)
{
    return executeRequest(type, CWebServicesDataItem(), extra1, extra2);
}

CWebServicesRequestor::Result CWebServicesRequestor::executeRequest(int type, const CWebServicesDataItem& parameters,
                                                                    std::uint64_t extra1, std::uint64_t extra2)
{
    if (m_baseUrl.empty())
        return {0, translate("error-message.url-not-configured", urlKindName().toStdString())};
    if (requestPath(type, parameters, extra1, extra2).empty())
        return {0, translate("error-message.web-service.unknown-request-type", std::to_string(type))};
    if (m_urlKind > 0 && m_environment.clientId().empty())
        return {0, translate("error-message.web-service.clientId-not-found")};
    if (isInsecureForKind()) {
        qCWarning(lcWebApi).noquote() << "Refused request of type" << type << "to a base URL without https:" << qt(m_baseUrl);
        report(IWebApiEnvironment::Error, "Refused request to a base URL without https", "URL", m_baseUrl);
        return {0, translate("error-message.web-service.insecure-url", urlKindName().toStdString())};
    }
    const std::int32_t id = takeRequestId();
    if (m_pingInProgress)
        m_pendingRequests.push_back({type, parameters, extra1, extra2, id});
    else
        sendRequest(id, type, parameters, extra1, extra2);
    return {id, {}};
}

CStringUtf8 CWebServicesRequestor::requestPath(int type, const CWebServicesDataItem& parameters, std::uint64_t extra1,
                                               std::uint64_t extra2) const
{
    const RequestRow* row = requestRow(type);
    if (!row)
        return {};
    const char* pattern = row->path;
    if (row->pathApi2 && m_urlKind > 1)
        pattern = row->pathApi2;
    else if (row->pathExtra2 && extra2 != 0)
        pattern = row->pathExtra2;
    else if (row->pathExtra1 && extra1 != 0)
        pattern = row->pathExtra1;
    CStringUtf8 path = fillPath(pattern, parameters, extra1, extra2);
    if (row->query == Query::PathAll && !path.empty())
        for (const auto& [key, node] : parameters.children)
            path = setUrlQueryItem(path, key, node.value);
    return path;
}

CStringUtf8 CWebServicesRequestor::decoratedUrl(CStringUtf8 url) const
{
    // The decoration adds "auth" and the device id: never onto a URL that travels in clear.
    if (asciiLower(url.view()).starts_with("https://"))
        url = m_environment.decorateUrl(url);
    if (m_urlKind > 0) {
        if (m_urlKind > 1) {
            const CStringUtf8 language = m_environment.language();
            url = setUrlQueryItem(url, "language", language.empty() ? CStringUtf8("en") : language);
        }
        url = setUrlQueryItem(url, m_urlKind > 1 ? "client" : "clientId", m_environment.clientId());
    }
    return url;
}

std::unique_ptr<CNetworkRequest> CWebServicesRequestor::buildRequest(int type, const CWebServicesDataItem& parameters,
                                                                     std::uint64_t extra1, std::uint64_t extra2,
                                                                     bool& multipart) const
{
    const RequestRow& row = *requestRow(type);
    CStringUtf8 url = m_baseUrl;
    url.append(requestPath(type, parameters, extra1, extra2));
    url = decoratedUrl(url);
    if (row.query == Query::Named)
        for (const QString& name : names(row.queryNames))
            url = setUrlQueryItem(url, name, qt(parameters.child(utf8(name)).value));
    const CWebServicesDataItem& queryItems = row.query == Query::GetChildren ? parameters.child("GET") : parameters;
    if (row.query == Query::All || row.query == Query::GetChildren)
        for (const auto& [key, node] : queryItems.children)
            url = setUrlQueryItem(url, key, node.value);

    const bool post = row.method == Method::Post || (row.method == Method::ByExtra1 && extra1 != 0);
    auto request = std::make_unique<CNetworkRequest>(post ? CNetworkRequest::Post : CNetworkRequest::Get, url);
    int parts = 0;
    auto addPart = [&](const CStringUtf8& name, const CStringUtf8& text) {
        request->addFormDataPart(bytes(name), bytes(text));
        ++parts;
    };
    switch (row.body) {
    case Body::FormAll:
    case Body::Multipart:
        for (const auto& [key, node] : parameters.children)
            addPart(key, node.value);
        break;
    case Body::FormRoot:
        addPart(row.bodyNames, parameters.value);
        break;
    case Body::FormNamed:
        for (const QString& name : names(row.bodyNames))
            addPart(utf8(name), parameters.child(utf8(name)).value);
        break;
    case Body::JsonApi: {
        CStringUtf8 body("{ \"data\": {\"attributes\": ");
        request->setBody(body.append(parameters.toString()).append(" } }"));
        request->addRawHeader("Content-Type", "application/vnd.api+json");
        break;
    }
    case Body::PostChildren:
        if (post)
            for (const auto& [key, node] : parameters.child("POST").children)
                addPart(key, node.value);
        break;
    case Body::None:
        break;
    }
    multipart = row.body == Body::Multipart || (row.body != Body::JsonApi && parts > 0);
    return request;
}

void CWebServicesRequestor::sendRequest(std::int32_t id, int type, const CWebServicesDataItem& parameters,
                                        std::uint64_t extra1, std::uint64_t extra2)
{
    bool multipart = false;
    std::unique_ptr<CNetworkRequest> request = buildRequest(type, parameters, extra1, extra2, multipart);
    qCInfo(lcWebApi).noquote() << "Execute request with ID: " + QString::number(id) + ", URL: " +
                                      qt(maskSensitiveValues(request->url));
    request->tag = ++m_lastTag;
    const std::uint64_t tag = request->tag;
    m_requestsInFlight[tag] = {type, id};
    const auto outcome = m_networkClient.executeRequest(std::move(request), this, multipart, false, true, false);
    if (outcome == CNetworkClient::ExecuteResult::Refused) {
        // The client drops a refused request without a word: its listeners still get their answer.
        const InFlight entry = m_requestsInFlight[tag];
        m_requestsInFlight.erase(tag);
        finishRequest(entry, false, {});
    }
}

namespace {

// Where a masked value ends: the nearest "&", backslash-u or double quote, else the end.
std::size_t valueEnd(std::string_view text, std::size_t from)
{
    std::size_t end = text.size();
    for (std::string_view stop : {std::string_view("&"), std::string_view("\\u"), std::string_view("\"")})
        end = std::min(end, std::min(text.find(stop, from), text.size()));
    return end;
}

void maskEveryValueAfter(std::string& text, std::string_view key)
{
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
        const std::size_t from = at + key.size();
        const std::size_t end = valueEnd(text, from);
        if (end > from)
            text.replace(from, end - from, "...");
        at = from;
    }
}

} // namespace

CStringUtf8 CWebServicesRequestor::maskSensitiveValues(const CStringUtf8& source)
{
    std::string text = source.toStdString();
    maskEveryValueAfter(text, "auth=");
    maskEveryValueAfter(text, "deviceId=");
    // Secret members of JSON bodies, string values only (numbers carry no secrets here).
    static const QRegularExpression member(
        QStringLiteral(R"re("(token|accessToken|access_token|refreshToken|refresh_token|password|auth|deviceId)"(\s*:\s*)"(?:[^"\\]|\\.)*")re"),
        QRegularExpression::CaseInsensitiveOption);
    QString masked = QString::fromStdString(text);
    masked.replace(member, QStringLiteral("\"\\1\"\\2\"...\""));
    return utf8(masked);
}

CStringUtf8 CWebServicesRequestor::loggableBody(const CStringUtf8& text)
{
    const CStringUtf8 masked = maskSensitiveValues(text);
    if (masked.size() <= kLoggedBodyLimit)
        return masked;
    std::size_t cut = kLoggedBodyLimit;
    while (cut > 0 && (static_cast<unsigned char>(masked.data()[cut]) & 0xC0) == 0x80)
        --cut; // not inside a UTF-8 sequence
    CStringUtf8 out(masked.data(), cut);
    return out.append("... (").append(std::to_string(masked.size()).c_str()).append(" bytes)");
}

} // namespace Poker::cc
