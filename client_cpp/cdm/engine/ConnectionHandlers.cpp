#include "cdm/engine/Handlers.h"

#include "base/CDateTime.h"
#include "base/logging/CLogger.h"
#include "base/xml/CXmlElem.h"
#include "cdm/connection/CServerCB.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/converters/CValueTextConverter.h"

namespace Poker::cdm::handlers {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

namespace {

VEX_LOG_CATEGORY(s_logger, "CDM.Handlers")

// From this protocol version on the server's clock comes as a stamp with a fraction.
constexpr int kServerStampVersion = 432;

// The converters and the client configuration, each only when its document is not empty; a
// document that does not parse raises and leaves what was loaded before it.
void loadConfiguration(CClientDataModel& model, const CMessage& message)
{
    const CStringUtf8& converters = field::text(message, "convertersXML");
    if (!converters.empty()) {
        const std::int64_t version = field::int64(message, "convertersVersion");
        const vex::base::xml::CXmlDocument document(converters);
        CValueTextConverter::reloadAllFromXml(vex::base::xml::rootElement(document));
        CCriticalSectionLocker lock(model.miniConfig().m_lock);
        model.miniConfig().m_convertersVersion = version;
    }
    const CStringUtf8& configuration = field::text(message, "miniConfigXML");
    if (!configuration.empty()) {
        const vex::base::xml::CXmlDocument document(configuration);
        model.miniConfig().loadFromXml(vex::base::xml::rootElement(document), field::int64(message, "miniConfigVersion"));
    }
}

// Local UTC time minus the server's, in seconds.
double serverTimeOffset(const CClientDataModel& model, const CMessage& message)
{
    if (model.serverProtocolVersion() < kServerStampVersion)
        return vex::base::timeDiff(vex::base::utcNowAsString(), field::text(message, "serverUTCTime"));
    return vex::base::CDateTime::nowSeconds() - 0.1 - field::real(message, "serverUTCStamp");
}

void configure(CClientDataModel& model, CServerCB& server, const CMessage& message)
{
    loadConfiguration(model, message);
    const double offset = serverTimeOffset(model, message);
    {
        CCriticalSectionLocker lock(model.miniConfig().m_lock);
        model.miniConfig().m_serverTimeOffset = offset;
    }
    model.session().setConnected(true);
    model.m_clientConfigured = true;
    if (!server.isLoggedIn())
        model.sendAutomaticLogin(server, model.sessionAuth(), false);
    model.pushNotification(std::make_unique<CNotification>(ntClientConfigured));
}

} // namespace

void onConnectionOpened(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>&)
{
    model.m_prevAuthStateReceived = model.m_authStateReceived.load();
    model.m_authStateReceived = false;
    model.m_prevUserDetailsReceived = model.m_userDetailsReceived.load();
    model.m_userDetailsReceived = false;
    model.sendClientVersion(server);
}

void onConnectionClosed(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>&)
{
    model.connectionQuality().onDisconnected();
    model.onConnectionClosed();
}

void onAuthState(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const CStringUtf8 oldAuth = model.sessionAuth();
    const bool hadAuth = model.m_authStateReceived;
    const CStringUtf8 auth = field::text(*message, "auth");
    model.setSessionAuth(auth);
    model.m_authStateReceived = true;
    auto changed = std::make_unique<CNotification>(ntAuthStateChanged, auth);
    changed->setParam("oldAuth", oldAuth);
    changed->setParamInt("wasReconnect", !hadAuth && model.m_prevAuthStateReceived ? 1 : 0);
    model.pushNotification(std::move(changed));
}

void onConfigureClient(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message)
{
    if (server != &model.lobby()) {
        VEX_LOG_INFO(s_logger(), "ConfigureClient is not from Lobby - skip");
        return;
    }
    try {
        configure(model, *server, *message);
    } catch (const std::exception&) {
        // A connection whose very first configuration fails is useless: drop it, so that the
        // next one starts over. Later failures keep the configuration already applied.
        if (!model.m_clientConfigured) {
            VEX_LOG_INFO(s_logger(), "Before server->disconnect() due to exception. gs server=" << server->toString());
            server->disconnect();
        }
        throw;
    }
}

void onCustomTextMessage(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    auto text = std::make_unique<CNotification>(ntCustomTextMessage, field::id(*message, "tableId"));
    text->setIntParam(field::int32(*message, "type"));
    text->setTag(field::text(*message, "message"));
    model.pushNotification(std::move(text));
}

void onChangePasswordAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                            const std::shared_ptr<CMessage>& response, const void*)
{
    if (response->typeId() != kResult || field::int32(*response, "resultCode") != 0)
        return;
    model.session().setPassword(field::text(*request, "newPassword"));
}

} // namespace Poker::cdm::handlers
