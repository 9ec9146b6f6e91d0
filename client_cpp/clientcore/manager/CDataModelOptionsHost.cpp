#include "clientcore/manager/CDataModelOptionsHost.h"

#include "base/CCriticalSection.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "clientcore/app/CoreConfiguration.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"

#include <memory>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

constexpr int kCustomOptionsQuery = PlayerOptionQuery::kType;

} // namespace

CDataModelOptionsHost::CDataModelOptionsHost(ModelAccess model, const CoreConfiguration& configuration,
                                             const void* requester, SessionsAccess sessions)
    : m_model(std::move(model)), m_configuration(configuration), m_requester(requester), m_sessions(std::move(sessions))
{
}

// The data model builds the queries; the host only chooses whether their answers come back to
// the options manager (the requester) or go unanswered.
void CDataModelOptionsHost::requestSetPlayerOption(const CStringUtf8& key, const CStringUtf8& value)
{
    if (cdm::CClientDataModel* model = m_model())
        model->requestSetPlayerOption(key, value, m_requester);
}

void CDataModelOptionsHost::requestDeletePlayerOption(const CStringUtf8& key)
{
    if (cdm::CClientDataModel* model = m_model())
        model->requestDeletePlayerOption(key, m_requester);
}

void CDataModelOptionsHost::requestSavePlayerOptions(const std::vector<CPlayerOptionInfo>& options, bool withRequester)
{
    if (cdm::CClientDataModel* model = m_model())
        model->requestSavePlayerOptions(options, withRequester ? m_requester : nullptr);
}

void CDataModelOptionsHost::requestDeletePlayerOptions(const std::vector<CStringUtf8>& keys, bool withRequester)
{
    if (cdm::CClientDataModel* model = m_model())
        model->requestDeletePlayerOptions(keys, withRequester ? m_requester : nullptr);
}

void CDataModelOptionsHost::requestPlayerOptions(const std::vector<CStringUtf8>& keys)
{
    if (cdm::CClientDataModel* model = m_model())
        model->requestPlayerOptions(keys, m_requester);
}

bool CDataModelOptionsHost::isLoggedIn() const
{
    const cdm::CClientDataModel* model = m_model();
    return model && model->session().isLoggedIn();
}

std::uint64_t CDataModelOptionsHost::loggedInPlayerId() const
{
    const cdm::CClientDataModel* model = m_model();
    return model && model->session().isLoggedIn() ? model->account().playerId() : 0;
}

bool CDataModelOptionsHost::isLobbySessionEstablished() const
{
    const cdm::CClientDataModel* model = m_model();
    return model && model->session().isConnected() && model->m_clientConfigured.load();
}

std::uint32_t CDataModelOptionsHost::playerLevelFlags() const
{
    const cdm::CClientDataModel* model = m_model();
    return model ? model->ownPlayerLevelInfo().flags : 0;
}

bool CDataModelOptionsHost::isResponsibleGamingAvailable() const
{
    cdm::CClientDataModel* model = m_model();
    if (!model)
        return false;
    vex::base::CCriticalSectionLocker lock(model->miniConfig().m_lock);
    return model->miniConfig().m_enablePlayerResponsibleGaming;
}

const PlayerOptionsSwitches& CDataModelOptionsHost::switches() const
{
    m_switches = {m_configuration.useChatMessagePopups, m_configuration.useChangeCashButtons,
                  m_configuration.useTableFundsToBbConversion, m_configuration.savePlayerChatColorOnServer,
                  m_configuration.useResponsibleGaming};
    return m_switches;
}

void CDataModelOptionsHost::pushNotification(int type, std::uint64_t objectId)
{
    if (cdm::CClientDataModel* model = m_model())
        model->notifications().push(std::make_unique<cdm::CNotification>(type, objectId));
}

std::vector<CStringUtf8> CDataModelOptionsHost::pendingOptionKeys() const
{
    std::vector<CStringUtf8> keys;
    const cdm::CClientDataModel* model = m_model();
    if (!model)
        return keys;
    std::vector<std::shared_ptr<CMessage>> pending;
    model->getPendingRequests(kCustomOptionsQuery, pending);
    for (const std::shared_ptr<CMessage>& request : pending)
        for (const CPlayerOptionInfo& option : cdm::field::list<CPlayerOptionInfo>(*request, "optionsList"))
            keys.push_back(option.key);
    return keys;
}

} // namespace Poker::cc
