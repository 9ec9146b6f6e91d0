#include "clientcore/manager/CDataModelOptionsHost.h"

#include "base/CCriticalSection.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/requests/RequestFields.h"
#include "clientcore/app/CoreConfiguration.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CVecHolder.h"

#include <memory>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

constexpr int kCustomOptionsQuery = PlayerOptionQuery::kType;
constexpr unsigned kRead = PlayerOptionQuery::kRead;
constexpr unsigned kSave = PlayerOptionQuery::kSave;
constexpr unsigned kDelete = PlayerOptionQuery::kDelete;

std::vector<CPlayerOptionInfo> keysOnly(const std::vector<CStringUtf8>& keys)
{
    std::vector<CPlayerOptionInfo> options;
    options.reserve(keys.size());
    for (const CStringUtf8& key : keys)
        options.emplace_back(key, CStringUtf8());
    return options;
}

} // namespace

CDataModelOptionsHost::CDataModelOptionsHost(ModelAccess model, const CoreConfiguration& configuration,
                                             const void* requester, SessionsAccess sessions)
    : m_model(std::move(model)), m_configuration(configuration), m_requester(requester), m_sessions(std::move(sessions))
{
}

void CDataModelOptionsHost::sendQuery(unsigned operation, const std::vector<CPlayerOptionInfo>& options,
                                      bool withRequester)
{
    cdm::CClientDataModel* model = m_model();
    if (!model)
        return;
    std::shared_ptr<CMessage> message = model->newRequest(kCustomOptionsQuery);
    cdm::request::setId(*message, "playerId", model->account().playerId());
    cdm::request::setUInt(*message, "operation", operation);
    auto* list = message->fieldHolder<CVecHolder<CPlayerOptionInfo>>("optionsList");
    for (const CPlayerOptionInfo& option : options)
        list->add(option);
    model->registerAndSend(message, withRequester ? m_requester : nullptr);
}

void CDataModelOptionsHost::requestSetPlayerOption(const CStringUtf8& key, const CStringUtf8& value)
{
    sendQuery(kSave, {CPlayerOptionInfo(key, value)}, true);
}

void CDataModelOptionsHost::requestDeletePlayerOption(const CStringUtf8& key)
{
    sendQuery(kDelete, keysOnly({key}), true);
}

void CDataModelOptionsHost::requestSavePlayerOptions(const std::vector<CPlayerOptionInfo>& options, bool withRequester)
{
    sendQuery(kSave, options, withRequester);
}

void CDataModelOptionsHost::requestDeletePlayerOptions(const std::vector<CStringUtf8>& keys, bool withRequester)
{
    sendQuery(kDelete, keysOnly(keys), withRequester);
}

void CDataModelOptionsHost::requestPlayerOptions(const std::vector<CStringUtf8>& keys)
{
    sendQuery(kRead, keysOnly(keys), true);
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
