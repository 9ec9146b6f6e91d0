#include "clientcore/webapi/CCoreAppIpAddressLocationDetector.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/webapi/WebApiText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcCountry, "CC.CoreAppIpAddressLocationDetector")

namespace Poker::cc {

using vex::base::CStringUtf8;
using namespace webapi;

CCoreAppIpAddressLocationDetector::CCoreAppIpAddressLocationDetector(cdm::CClientDataModel& dataModel, CNetworkClient& client,
                                                                     const QString& serviceUrl, Reporter reporter)
    : m_dataModel(dataModel), m_client(client), m_reporter(std::move(reporter))
{
    QUrl url(serviceUrl);
    url.setPath(QStringLiteral("/json/"));
    url.setQuery(QStringLiteral("fields=status,country,countryCode"));
    m_queryUrl = url.toString(QUrl::FullyEncoded);
    // The first step runs from the event loop; the context object drops it when this goes first.
    QTimer::singleShot(0, this, [this] { firstStep(); });
}

CCoreAppIpAddressLocationDetector::~CCoreAppIpAddressLocationDetector() { m_client.cancelAllOf(this); }

void CCoreAppIpAddressLocationDetector::firstStep()
{
    CSettingsStore settings;
    m_countryIsoCode = settings.getString("CountryIsoCode");
    m_countryName = settings.getString("CountryName");
    if (!m_countryIsoCode.empty() || !m_countryName.empty())
        postCountry();
    // The answer steers the proxy choice: it is asked over https only.
    if (QUrl(m_queryUrl).scheme() != QLatin1String("https")) {
        fail(utf8(QStringLiteral("Refused service URL without https: ") + m_queryUrl));
        return;
    }
    qDebug().noquote() << "CoreAppIpAddressLocationDetector: send request to:" << m_queryUrl;
    qCInfo(lcCountry).noquote() << "Send request to: " + m_queryUrl;
    m_client.executeRequest(std::make_unique<CNetworkRequest>(CNetworkRequest::Get, utf8(m_queryUrl)), this, false, false,
                            true, true);
}

void CCoreAppIpAddressLocationDetector::onRequestFinished(CNetworkClient& client, const CNetworkRequest&, bool succeeded,
                                                          const CStringUtf8& text)
{
    if (&client != &m_client)
        return;
    if (succeeded) {
        qDebug().noquote() << "CoreAppIpAddressLocationDetector: request succeeded, info:" << qt(text);
        qCInfo(lcCountry).noquote() << "Request succeeded:" << qt(text);
        const QJsonObject answer = QJsonDocument::fromJson(bytes(text)).object();
        if (asciiLower(answer.value(QLatin1String("status")).toString().toStdString()) == "success") {
            const CStringUtf8 previousIso = m_countryIsoCode;
            const CStringUtf8 previousName = m_countryName;
            m_countryIsoCode = utf8(answer.value(QLatin1String("countryCode")).toString());
            m_countryName = utf8(answer.value(QLatin1String("country")).toString());
            if (!m_countryIsoCode.empty() || !m_countryName.empty()) {
                if (m_countryIsoCode == previousIso && m_countryName == previousName)
                    return;
                CSettingsStore settings;
                settings.setString("CountryIsoCode", m_countryIsoCode);
                settings.setString("CountryName", m_countryName);
                postCountry();
                return;
            }
        }
    }
    fail(text);
}

void CCoreAppIpAddressLocationDetector::fail(const CStringUtf8& text)
{
    qWarning().noquote() << "CoreAppIpAddressLocationDetector: request failed, info:" << qt(text);
    qCCritical(lcCountry).noquote() << "Request failed:" << qt(text);
    if (m_reporter)
        m_reporter(text);
}

void CCoreAppIpAddressLocationDetector::postCountry()
{
    auto n = std::make_unique<cdm::CNotification>(cdm::ntCountryDetected);
    n->setParam("countryIsoCode", m_countryIsoCode);
    n->setParam("countryName", m_countryName);
    m_dataModel.notifications().push(std::move(n));
}

} // namespace Poker::cc
