// The lobby's tables list, for some game types or all of them. A list equal to one already on its
// way is not asked for again while that one is younger than the list's update interval.

#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/CServerCB.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <algorithm>

namespace Poker::cdm {

using namespace request;

namespace {

constexpr int kGetTablesList = 15;
// From this version on the list names several game types, before it one or all.
constexpr int kGameTypeListVersion = 621;
constexpr std::int32_t kDefaultUpdateInterval = 30; // seconds

// The game types a request asks for as the server reads them: 0 alone means all.
std::vector<int> askedTypes(const std::vector<int>& gameTypes, int protocolVersion)
{
    if (protocolVersion < kGameTypeListVersion)
        return {gameTypes.size() == 1 ? gameTypes.front() : 0};
    // A 0 anywhere asks for all types.
    if (std::find(gameTypes.begin(), gameTypes.end(), 0) != gameTypes.end())
        return {};
    return gameTypes;
}

std::vector<int> typesOf(const CMessage& request, int protocolVersion)
{
    if (protocolVersion < kGameTypeListVersion)
        return {request.fieldHolder<CVHolder<int>>("gameType")->value()};
    return request.fieldHolder<CVecHolder<int>>("gameTypes")->elements();
}

} // namespace

bool CClientDataModel::requestTablesList(const std::vector<int>& gameTypes, bool force, const void* requester)
{
    if (!m_lobby.isServerVersionReceived())
        return false;
    const int version = m_serverProtocolVersion;
    const std::vector<int> types = askedTypes(gameTypes, version);
    return runLogged(senderPrefix("requestTablesList", {gameTypes.size()}), [&] {
        std::shared_ptr<CMessage> message = newRequest(kGetTablesList);
        if (version < kGameTypeListVersion) {
            setInt(*message, "gameType", types.front());
        } else {
            auto* list = message->fieldHolder<CVecHolder<int>>("gameTypes");
            for (const int type : types)
                list->add(type);
        }
        if (!force)
            for (const auto& [pending, age] : m_dispatcher->getPendingRequestsWithAge(kGetTablesList))
                if (typesOf(*pending, version) == types &&
                    age < m_miniConfig->getCustomOptionInt("TablesListUpdateInterval", kDefaultUpdateInterval))
                    return;
        setBool(*message, "showPlayNowChildTables", false);
        registerAndSend(message, requester);
    });
}

bool CClientDataModel::requestTablesListForGameType(int gameType, bool force, const void* requester)
{
    return requestTablesList({gameType}, force, requester);
}

} // namespace Poker::cdm
