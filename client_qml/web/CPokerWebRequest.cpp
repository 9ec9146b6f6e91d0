#include "web/CPokerWebRequest.h"

#include "clientcore/webapi/CWebServicesDataItem.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "clientcore/webapi/WebApiRequestType.h"
#include "web/CPokerWebRequestImpl.h"

#include <QJsonValue>
#include <QVariant>

namespace Poker::ui {

namespace {

cc::CWebServicesRequestor* g_defaultRequestor = nullptr;

vex::base::CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return vex::base::CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A value's text as the variant conversion gives it: nested objects and arrays have none.
void addChildren(cc::CWebServicesDataItem& node, const QJsonObject& object)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        node[utf8(it.key())].value = utf8(it.value().toVariant().toString());
}

} // namespace

CPokerWebRequestRealImpl::CPokerWebRequestRealImpl(CPokerWebRequest& owner, cc::CWebServicesRequestor* requestor)
    : m_owner(owner)
    , m_requestor(requestor)
{
    if (m_requestor)
        m_requestor->addListener(this);
}

CPokerWebRequestRealImpl::~CPokerWebRequestRealImpl()
{
    if (m_requestor)
        m_requestor->removeListener(this);
}

cc::CWebServicesDataItem CPokerWebRequestRealImpl::parameters(const QString& endpoint, const QJsonObject& queryData,
                                                              const QJsonObject& formData)
{
    cc::CWebServicesDataItem tree;
    tree["endpoint"].value = utf8(endpoint);
    addChildren(tree["POST"], formData);
    addChildren(tree["GET"], queryData);
    return tree;
}

bool CPokerWebRequestRealImpl::sendRequest(int method, const QJsonObject& queryData, const QJsonObject& formData)
{
    if (!m_requestor) {
        emit m_owner.performError(QStringLiteral("No web-services requestor"));
        return false;
    }
    const auto result = m_requestor->executeRequest(cc::wrCustomEndpoint, parameters(endpoint, queryData, formData),
                                                    static_cast<std::uint64_t>(method), 0);
    if (result.id == 0) {
        emit m_owner.performError(QString::fromUtf8(result.error.data(), static_cast<qsizetype>(result.error.size())));
        return false;
    }
    m_pendingRequestId = result.id;
    return true;
}

void CPokerWebRequestRealImpl::performRequest()
{
    if (endpoint.isEmpty())
        return;
    m_pendingRequestId = 0;
    if (sendRequest(method, queryData, formData)) {
        running = true;
        emit m_owner.runningChanged();
    }
}

void CPokerWebRequestRealImpl::performGetRequest(const QJsonObject& query)
{
    sendRequest(CPokerWebRequest::RequestGet, query, QJsonObject());
}

void CPokerWebRequestRealImpl::performPostRequest(const QJsonObject& query, const QJsonObject& form)
{
    sendRequest(CPokerWebRequest::RequestPost, query, form);
}

void CPokerWebRequestRealImpl::webServiceRequestDidFinishWithJson(cc::CWebServicesRequestor&, int, int id, bool,
                                                                  const QJsonObject& response)
{
    if (id == 0 || id != m_pendingRequestId)
        return;
    m_pendingRequestId = 0;
    emit m_owner.responceReceived(response);
    // Cleared after the handlers ran, even when one of them sent again.
    running = false;
    emit m_owner.runningChanged();
}

CPokerWebRequest::CPokerWebRequest(QObject* parent)
    : QObject(parent)
    , m_backend(std::make_unique<CPokerWebRequestRealImpl>(*this, g_defaultRequestor))
{
}

CPokerWebRequest::~CPokerWebRequest() = default;

void CPokerWebRequest::setDefaultRequestor(cc::CWebServicesRequestor* requestor)
{
    g_defaultRequestor = requestor;
}

cc::CWebServicesRequestor* CPokerWebRequest::defaultRequestor()
{
    return g_defaultRequestor;
}

QString CPokerWebRequest::endpoint() const { return m_backend->endpoint; }
int CPokerWebRequest::method() const { return m_backend->method; }
QJsonObject CPokerWebRequest::queryData() const { return m_backend->queryData; }
QJsonObject CPokerWebRequest::formData() const { return m_backend->formData; }
bool CPokerWebRequest::running() const { return m_backend->running; }

void CPokerWebRequest::setEndpoint(const QString& endpoint)
{
    if (m_backend->endpoint == endpoint)
        return;
    m_backend->endpoint = endpoint;
    emit endpointChanged();
}

void CPokerWebRequest::setMethod(int method)
{
    if (m_backend->method == method)
        return;
    m_backend->method = method;
    emit methodChanged();
}

void CPokerWebRequest::setQueryData(const QJsonObject& data)
{
    if (m_backend->queryData == data)
        return;
    m_backend->queryData = data;
    emit queryDataChanged();
}

void CPokerWebRequest::setFormData(const QJsonObject& data)
{
    if (m_backend->formData == data)
        return;
    m_backend->formData = data;
    emit formDataChanged();
}

void CPokerWebRequest::performRequest() { m_backend->performRequest(); }
void CPokerWebRequest::performGetRequest(const QJsonObject& queryData) { m_backend->performGetRequest(queryData); }
void CPokerWebRequest::performPostRequest(const QJsonObject& queryData, const QJsonObject& formData)
{
    m_backend->performPostRequest(queryData, formData);
}

} // namespace Poker::ui
