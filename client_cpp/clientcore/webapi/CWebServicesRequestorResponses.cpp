// Answers of the web-API requestor: success rules, result trees per type, delivery.
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "clientcore/webapi/IWebServicesRequestorEvents.h"
#include "clientcore/webapi/WebApiLog.h"
#include "clientcore/webapi/WebApiRequestTable.h"
#include "clientcore/webapi/WebApiText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Poker::cc {

using vex::base::CStringUtf8;
using namespace webapi;

namespace {

using Item = CWebServicesDataItem;

Item node(const QJsonObject& object, const char* key) { return Item::fromJsonMember(object, QLatin1String(key)); }

// The member "data", and its "attributes" object when it has one.
struct Payload {
    explicit Payload(const QJsonObject& o) : object(o), data(o.value(QLatin1String("data")))
    {
        const QJsonValue attributes = data.toObject().value(QLatin1String("attributes"));
        a = data.isObject() && attributes.isObject() ? attributes.toObject() : data.toObject();
    }
    bool hasData() const { return object.contains(QLatin1String("data")); }
    bool hasErrors() const { return object.value(QLatin1String("errors")).isArray(); }

    const QJsonObject& object;
    QJsonValue data;
    QJsonObject a;
};

void collectErrorDetails(const QJsonObject& object, Item& dataTree, Item& result)
{
    CStringUtf8 details;
    bool first = true;
    for (const QJsonValue& element : object.value(QLatin1String("errors")).toArray()) {
        const QJsonObject error = element.toObject();
        if (!element.isObject() || !error.contains(QLatin1String("detail")))
            continue;
        if (!first)
            details.append('\n');
        first = false;
        details.append(utf8(error.value(QLatin1String("detail")).toString()));
    }
    dataTree["error"] = Item(details);
    result["data"] = dataTree;
}

// The failure of a row whose shape did not come: the error details when the answer has them.
bool errors(const Payload& p, Item& result)
{
    if (p.hasErrors()) {
        Item dataTree;
        collectErrorDetails(p.object, dataTree, result);
    }
    return false;
}

void copyMembers(Item& target, const QJsonObject& from, std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    for (const auto& [to, key] : pairs)
        target[to] = node(from, key);
}

// Backslashes before quotes, control-letter escapes and single quotes doubled up, so that the text
// survives being put into a script string.
CStringUtf8 bannerText(const QJsonObject& object)
{
    QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    text.replace(QLatin1String("\\\""), QLatin1String("\\\\\""));
    for (const char c : {'r', 'n', 't', 'v', 'f', 'a', '0'})
        text.replace(QString(QLatin1Char('\\')) + QLatin1Char(c), QString(QLatin1String("\\\\")) + QLatin1Char(c));
    text.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return utf8(text);
}

} // namespace

bool CWebServicesRequestor::parseResponse(int type, const QJsonObject& object, CWebServicesDataItem& result)
{
    const RequestRow* row = requestRow(type);
    if (!row || row->extraction == Extraction::Raw) {
        result.setError(-1, translate("error-message.web-service.unknown-request-type", std::to_string(type)));
        return false;
    }
    const Payload p(object);
    Item dataTree;
    switch (row->extraction) {
    case Extraction::CanChange:
        if (!p.data.isObject())
            return false;
        copyMembers(dataTree, p.data.toObject(), {{"canChange", "canChange"}, {"remainingPoints", "remainingPoints"},
                                                  {"receivedPoints", "receivedPoints"}, {"requiredPoints", "requiredPoints"}});
        result["data"] = dataTree;
        return true;
    case Extraction::Nickname:
        if (!p.data.isObject())
            return false;
        copyMembers(dataTree, p.data.toObject(), {{"available", "available"}, {"validationCode", "validationCode"}});
        result["data"] = dataTree;
        return true;
    case Extraction::DataNotObject:
        if (p.data.isObject())
            return false;
        result["data"] = node(object, "data");
        return true;
    case Extraction::Count:
        result["data"] = node(object, "count");
        return true;
    case Extraction::Nothing:
        return true;
    case Extraction::Data:
        result["data"] = node(object, "data");
        return true;
    case Extraction::Messages:
        result["data"] = node(object, "messages");
        return asciiLower(node(object, "success").value.view()) == "true";
    case Extraction::Chance:
        if (!p.data.isArray())
            return false;
        if (object.contains(QLatin1String("messageId")))
            result["messageId"] = node(object, "messageId");
        result["data"] = node(object, "data");
        return true;
    case Extraction::LatLong:
        if (p.hasData() && p.data.isObject()) {
            copyMembers(dataTree, p.a, {{"canLogin", "success"}, {"region", "region"}, {"error", "message"}});
            result["data"] = dataTree;
            return true;
        }
        if (p.hasErrors()) {
            dataTree["canLogin"] = Item("false");
            collectErrorDetails(object, dataTree, result);
        }
        return false;
    case Extraction::ErrorsOnly:
        return !p.hasErrors() || errors(p, result);
    case Extraction::Purchase:
        if (!p.hasData() || !p.data.isObject())
            return errors(p, result);
        copyMembers(dataTree, p.a, {{"success", "success"}, {"productId", "product-id"}});
        result["data"] = dataTree;
        return true;
    case Extraction::Balances:
        if (!p.data.isArray())
            return errors(p, result);
        dataTree["balances"] = node(object, "data");
        result["data"] = dataTree;
        return true;
    case Extraction::LoginData:
        if (!p.hasData())
            return errors(p, result);
        dataTree["data"] = node(object, "data");
        result["data"] = dataTree;
        return true;
    case Extraction::Items:
    case Extraction::Banners:
        if (!p.data.isArray())
            return errors(p, result);
        dataTree["items"] = node(object, "data");
        result["data"] = dataTree;
        return true;
    case Extraction::Tfa:
        if (!p.data.isObject())
            return errors(p, result);
        copyMembers(dataTree, p.a, {{"time-to-next-send", "time-to-next-send"}, {"is-valid", "is-valid"}});
        result["data"] = dataTree;
        return true;
    case Extraction::DataOrArray:
        if (!p.data.isObject() && !p.data.isArray())
            return errors(p, result);
        result["data"] = node(object, "data");
        return true;
    case Extraction::ErrorsOrData:
        if (p.hasErrors())
            return errors(p, result);
        result["data"] = node(object, "data");
        return true;
    case Extraction::Products:
        if (!p.data.isArray())
            return errors(p, result);
        dataTree["products"] = node(object, "data");
        if (object.value(QLatin1String("included")).isArray())
            dataTree["included"] = node(object, "included");
        result["data"] = dataTree;
        return true;
    case Extraction::Unparsed:
    case Extraction::Raw:
        break;
    }
    return false;
}

bool CWebServicesRequestor::isSuccessfulResponse(CNetworkClient& client, const CNetworkRequest& request, const CStringUtf8& text)
{
    const auto entry = m_requestsInFlight.find(request.tag);
    if (&client != &m_networkClient || (entry != m_requestsInFlight.end() && entry->second.type == wrGameEnvironmentSettings))
        return asciiLower(text.view()) == "ok:0:success";
    const std::string_view view = text.view();
    const auto blank = [](char c) { return c == 9 || c == 10 || c == 11 || c == 13 || c == 32; };
    std::size_t first = 0, last = view.size();
    while (first < last && blank(view[first]))
        ++first;
    while (last > first && blank(view[last - 1]))
        --last;
    return last - first >= 1 && view[first] == '{' && view[last - 1] == '}';
}

void CWebServicesRequestor::onRequestStarted(CNetworkClient& client, const CNetworkRequest& request)
{
    const auto entry = m_requestsInFlight.find(request.tag);
    if (&client != &m_networkClient || entry == m_requestsInFlight.end())
        return;
    const InFlight started = entry->second;
    for (IWebServicesRequestorEvents* listener : std::vector(m_listeners))
        listener->webServiceRequestDidStart(*this, started.type, started.id);
}

void CWebServicesRequestor::onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                                              const CStringUtf8& text)
{
    if (&client != &m_networkClient)
        return;
    if (isPingReply(request)) {
        onPingFinished(succeeded, text);
        return;
    }
    const auto entry = m_requestsInFlight.find(request.tag);
    if (entry == m_requestsInFlight.end())
        return;
    const InFlight finished = entry->second;
    m_requestsInFlight.erase(entry);
    finishRequest(finished, succeeded, text);
}

void CWebServicesRequestor::finishRequest(const InFlight& entry, bool succeeded, const CStringUtf8& text)
{
    // Bodies may hold personal data: the information line (which also becomes a crash-report
    // breadcrumb) carries none; the masked, shortened body goes to the debug channel only.
    qCInfo(lcWebApi).noquote() << "Complete request with ID: " + QString::number(entry.id) + ", succeeded: " +
                                      (succeeded ? "1" : "0") + ", response bytes: " + QString::number(text.size());
    qCDebug(lcWebApi).noquote() << "Response of request " + QString::number(entry.id) + ": " + qt(loggableBody(text));
    const int type = entry.type;
    CWebServicesDataItem result;
    QJsonObject raw;
    bool success = succeeded;
    const QJsonDocument document = QJsonDocument::fromJson(bytes(text));
    if (type == wrCustomEndpoint) {
        raw = document.isObject() ? document.object()
                                  : QJsonObject{{"errors", QJsonArray{QJsonObject{{"detail", qt(text)}}}}};
    } else if (success && type != wrGameEnvironmentSettings) {
        success = document.isObject();
        raw = document.object();
        if (success && raw.contains(QLatin1String("code"))) {
            const int code = raw.value(QLatin1String("code")).toInt(0);
            if (code != 0) {
                result.setError(code, utf8(raw.value(QLatin1String("error")).toVariant().toString()));
                success = false;
            } else {
                result.setError(0, {});
                success = parseResponse(type, raw, result);
            }
        } else if (success && type > wrFriendsCount) {
            result.setError(0, {});
            success = parseResponse(type, raw, result);
        }
        if (type == wrBannerPlaces && success)
            m_environment.setBannerText(bannerText(raw));
    }
    if (!success && type != wrCustomEndpoint && result.isEmpty()) {
        result.setError(-1, text);
        CWebServicesDataItem data;
        data.setError(-1, text);
        result["data"] = data;
    }
    deliver(type, entry.id, success, result, raw);
}

void CWebServicesRequestor::deliver(int type, std::int32_t id, bool succeeded, const CWebServicesDataItem& result,
                                    const QJsonObject& raw)
{
    // A copy: listeners may come and go while they are called.
    for (IWebServicesRequestorEvents* listener : std::vector(m_listeners)) {
        if (type != wrCustomEndpoint && !listener->needsRawJsonResponse())
            listener->webServiceRequestDidFinish(*this, type, id, succeeded, result);
        else
            listener->webServiceRequestDidFinishWithJson(*this, type, id, succeeded, raw);
    }
}

} // namespace Poker::cc
