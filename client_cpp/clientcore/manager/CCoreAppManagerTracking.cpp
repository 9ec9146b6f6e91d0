// The core manager's two outside event services: the analytics tag container and the user
// tracking service. Both exist only with their configuration switch; the events carry the player
// id, never the password or the session token.

#include "clientcore/manager/CCoreAppManager.h"

#include "cdm/engine/CClientDataModel.h"
#include "clientcore/services/device/DeviceLabel.h"
#include "clientcore/webapi/CGoogleAnalytics.h"
#include "clientcore/webapi/CWebEngage.h"
#include "protocol/config/CMiniConfig.h"

#include <QCryptographicHash>
#include <QString>
#include <QUrl>

namespace Poker::cc {

namespace {

QString qt(const vex::base::CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void CCoreAppManager::startTracking()
{
    if (!m_dataModel)
        return;
    if (m_configuration.useGoogleAnalytics) {
        const CMiniConfig& config = m_dataModel->miniConfig();
        const QUrl container(qt(config.getCustomOptionString("GoogleAnalyticsContainerURL")));
        const QString debugKey = qt(config.getCustomOptionString("GoogleAnalyticsContainerDebugHeaderKey"));
        if (m_analytics) {
            m_analytics->updateConfiguration(container, debugKey);
        } else {
            CGoogleAnalytics::Session session;
            session.playerId = [this] {
                return m_dataModel && m_dataModel->session().isLoggedIn() ? m_dataModel->account().playerId() : 0;
            };
            m_analytics = std::make_unique<CGoogleAnalytics>(networkClient(), std::move(session), container, debugKey);
        }
    }
    if (m_configuration.useWebengage && !m_webEngage) {
        CWebEngage::Context context;
        context.registration = [this] {
            CWebEngage::Registration registration;
            if (!m_dataModel)
                return registration;
            const cdm::RegisterInfo info = m_dataModel->account().registerInfo();
            registration = {info.firstName.toStdString(), info.familyName.toStdString(), info.eMail.toStdString(),
                            info.phoneNumber.toStdString(), static_cast<char>(info.gender)};
            return registration;
        };
        // The device as the client names it elsewhere: a digest of the machine id, not the id.
        context.clientInfo = [] {
            const vex::base::CStringUtf8 guid = device::readMachineGuid();
            if (guid.empty())
                return std::string();
            return QCryptographicHash::hash(QByteArray(guid.data(), qsizetype(guid.size())), QCryptographicHash::Sha256)
                .toHex()
                .toStdString();
        };
        m_webEngage = std::make_unique<CWebEngage>(networkClient(), std::move(context));
        m_webEngage->configure(QUrl(qt(m_configuration.trackingEventsUrl)), QUrl(qt(m_configuration.trackingUsersUrl)),
                               qt(m_configuration.trackingAuthKey));
        m_webEngage->trackAppStart();
        m_webEngage->trackInstallUpdate(m_installationKind);
    }
}

void CCoreAppManager::stopTracking()
{
    if (!m_configuration.useWebengage || !m_webEngage)
        return;
    if (m_dataModel && m_dataModel->session().isLoggedIn())
        m_webEngage->trackExit(m_dataModel->account().playerId());
    m_webEngage->flush();
    recordStep("tracking events sent");
}

} // namespace Poker::cc
