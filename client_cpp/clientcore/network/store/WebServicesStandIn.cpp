#include "clientcore/network/store/WebServicesStandIn.h"

#include <QJsonDocument>

#include <algorithm>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), std::size_t(bytes.size()));
}

QString qtext(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

CStringUtf8 CJsonNode::text() const
{
    switch (m_value.type()) {
    case QJsonValue::String:
        return utf8(m_value.toString());
    case QJsonValue::Bool:
        return m_value.toBool() ? "true" : "false";
    case QJsonValue::Double: {
        const double number = m_value.toDouble();
        if (number == double(qint64(number)))
            return utf8(QString::number(qint64(number)));
        return utf8(QString::number(number, 'g', 17));
    }
    default:
        return {};
    }
}

bool CJsonNode::boolOf(const char* key) const
{
    QString value = qtext(textOf(key));
    for (QChar& c : value)
        if (c >= 'A' && c <= 'Z')
            c = c.toLower();
    return value == QLatin1String("true");
}

std::uint64_t CJsonNode::uint64Of(const char* key) const
{
    bool ok = false;
    const qulonglong value = qtext(textOf(key)).toULongLong(&ok);
    return ok ? value : 0;
}

std::int32_t CJsonNode::int32Of(const char* key) const
{
    bool ok = false;
    const int value = qtext(textOf(key)).toInt(&ok);
    return ok ? value : 0;
}

void CWebApiStandIn::addListener(IWebApiStandInEvents* listener)
{
    if (listener && !hasListener(listener))
        m_listeners.push_back(listener);
}

void CWebApiStandIn::removeListener(IWebApiStandInEvents* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

bool CWebApiStandIn::hasListener(const IWebApiStandInEvents* listener) const
{
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

std::pair<int, CStringUtf8> CWebApiStandIn::executeRequest(int type, const QJsonValue& parameters, std::uint64_t,
                                                                  std::uint64_t)
{
    if (m_baseUrl.empty())
        return {0, "error-message.url-not-configured"};
    const int id = m_nextId;
    m_nextId = m_nextId == 2147483647 ? 1 : m_nextId + 1;
    m_sent.push_back({type, id, parameters});
    return {id, {}};
}

void CWebApiStandIn::finish(int type, int id, bool succeeded, const QJsonObject& answer)
{
    const CJsonNode response(answer);
    const auto listeners = m_listeners;
    for (auto* listener : listeners)
        if (hasListener(listener))
            listener->webServiceRequestDidFinish(*this, type, id, succeeded, response);
}

} // namespace Poker::cc
