#pragma once

// STAND-IN for the web-API requestor and its response tree (the other half of the network
// services, not built yet). It holds the least the store, purchasing and geo-location services
// need: the JSON tree with its lenient readers, the listener interface, and a requestor that
// numbers requests and hands answers to every listener. Replace with the real requestor when it
// lands; nothing else in the code builds requests on it.

#include "base/CStringUtf8.h"
#include "clientcore/network/store/IWebApiStandInEvents.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Poker::cc {

// A node of a JSON tree. Readers never throw: an absent or malformed member reads as empty, false
// or 0.
class CJsonNode {
public:
    CJsonNode() = default;
    explicit CJsonNode(QJsonValue value) : m_value(std::move(value)) {}

    CJsonNode child(const char* key) const { return CJsonNode(m_value.toObject().value(QLatin1String(key))); }
    bool has(const char* key) const { return m_value.toObject().contains(QLatin1String(key)); }
    // The node's text (numbers and booleans in their JSON spelling).
    vex::base::CStringUtf8 text() const;
    vex::base::CStringUtf8 textOf(const char* key) const { return child(key).text(); }
    bool boolOf(const char* key) const;
    std::uint64_t uint64Of(const char* key) const;
    std::int32_t int32Of(const char* key) const;
    std::size_t size() const { return std::size_t(m_value.toArray().size()); }
    CJsonNode at(std::size_t index) const { return CJsonNode(m_value.toArray().at(qsizetype(index))); }
    bool isObject() const { return m_value.isObject(); }
    const QJsonValue& value() const { return m_value; }

private:
    QJsonValue m_value;
};

// One requestor per configuration key ("webApiUrl", "Api2Url").
class CWebApiStandIn {
public:
    struct Sent {
        int type;
        int id;
        QJsonValue parameters;
    };

    explicit CWebApiStandIn(vex::base::CStringUtf8 baseUrl = {}) : m_baseUrl(std::move(baseUrl)) {}

    void addListener(IWebApiStandInEvents* listener);
    void removeListener(IWebApiStandInEvents* listener);
    bool hasListener(const IWebApiStandInEvents* listener) const;
    const vex::base::CStringUtf8& currentEndpointUrl() const { return m_baseUrl; }
    void setBaseUrl(vex::base::CStringUtf8 url) { m_baseUrl = std::move(url); }

    // {request id, error text}; id 0 when refused.
    std::pair<int, vex::base::CStringUtf8> executeRequest(int type, const QJsonValue& parameters = {},
                                                          std::uint64_t tag1 = 0, std::uint64_t tag2 = 0);
    // Delivers an answer to every listener (the real requestor does this when the reply arrives).
    void finish(int type, int id, bool succeeded, const QJsonObject& answer);

    const std::vector<Sent>& sent() const { return m_sent; }

private:
    vex::base::CStringUtf8 m_baseUrl;
    std::vector<IWebApiStandInEvents*> m_listeners;
    std::vector<Sent> m_sent;
    int m_nextId = 1;
};

} // namespace Poker::cc
