// Senders of the player's server-side options (key/value settings that follow the player from
// device to device), the responsible-gaming limits and the player statistics.

#include "cdm/engine/CClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "protocol/messages/CMessage.h"
#include "protocol/records/CPlayerOptionInfo.h"
#include "protocol/serialization/CIdListHolder.h"
#include "protocol/serialization/CVecHolder.h"

namespace Poker::cdm {

using vex::base::CStringUtf8;
using namespace request;

namespace {

enum OptionsRequestType : int {
    rtCustomOptionsQuery = 385,
    rtChangePlayerLimits = 412,   // ClientChangePlayerLimits
    rtPlayerLimits = 413,         // GetPlayerLimits
    rtPlayerStatistic = 572,      // PlayerStatisticRequest
    rtPlayersSessionStatistics = 816, // PlayersSessionStatisticRequest
};

// CustomOptionsQuery's operations, by their character codes.
enum class OptionOperation : unsigned { Read = 'G', Set = 'I', Remove = 'R' };

std::vector<CPlayerOptionInfo> keysOnly(const std::vector<CStringUtf8>& keys)
{
    std::vector<CPlayerOptionInfo> options;
    options.reserve(keys.size());
    for (const CStringUtf8& key : keys)
        options.emplace_back(key, CStringUtf8());
    return options;
}

// The one CustomOptionsQuery every option sender builds. The player's id is copied from the
// account store before anything else is locked: no store lock is held while the dispatcher and the
// lobby handle take theirs.
std::uint64_t sendOptionsQuery(CClientDataModel& model, OptionOperation operation,
                                      const std::vector<CPlayerOptionInfo>& options, const void* requester)
{
    const std::uint64_t playerId = model.account().playerId();
    std::shared_ptr<CMessage> message = model.newRequest(rtCustomOptionsQuery);
    setId(*message, "playerId", playerId);
    setUInt(*message, "operation", static_cast<unsigned>(operation));
    auto* list = message->fieldHolder<CVecHolder<CPlayerOptionInfo>>("optionsList");
    for (const CPlayerOptionInfo& option : options)
        list->add(option);
    model.registerAndSend(message, requester);
    return message->id();
}

} // namespace

void CClientDataModel::requestPlayerOptions(const std::vector<CStringUtf8>& keys, const void* requester)
{
    sendOptionsQuery(*this, OptionOperation::Read, keysOnly(keys), requester);
}

void CClientDataModel::requestSetPlayerOption(const CStringUtf8& key, const CStringUtf8& value, const void* requester)
{
    sendOptionsQuery(*this, OptionOperation::Set, {CPlayerOptionInfo(key, value)}, requester);
}

void CClientDataModel::requestSetPlayerOptionInt(const CStringUtf8& key, std::int32_t value, const void* requester)
{
    requestSetPlayerOption(key, CStringUtf8::fromInt32(value), requester);
}

void CClientDataModel::requestSetPlayerOptionUInt(const CStringUtf8& key, std::uint32_t value, const void* requester)
{
    requestSetPlayerOption(key, CStringUtf8::fromUInt32(value), requester);
}

void CClientDataModel::requestSetPlayerOptionInt64(const CStringUtf8& key, std::int64_t value, const void* requester)
{
    requestSetPlayerOption(key, CStringUtf8::fromInt64(value), requester);
}

void CClientDataModel::requestSetPlayerOptionDouble(const CStringUtf8& key, double value, const void* requester)
{
    requestSetPlayerOption(key, CStringUtf8::fromDouble(value), requester);
}

void CClientDataModel::requestSetPlayerOptionBool(const CStringUtf8& key, bool value, const void* requester)
{
    requestSetPlayerOption(key, CStringUtf8(value ? "1" : "0"), requester);
}

std::uint64_t CClientDataModel::requestSavePlayerOptions(const std::vector<CPlayerOptionInfo>& options,
                                                         const void* requester)
{
    return sendOptionsQuery(*this, OptionOperation::Set, options, requester);
}

void CClientDataModel::requestDeletePlayerOption(const CStringUtf8& key, const void* requester)
{
    sendOptionsQuery(*this, OptionOperation::Remove, {CPlayerOptionInfo(key, CStringUtf8())}, requester);
}

void CClientDataModel::requestDeletePlayerOptions(const std::vector<CStringUtf8>& keys, const void* requester)
{
    sendOptionsQuery(*this, OptionOperation::Remove, keysOnly(keys), requester);
}

std::uint64_t CClientDataModel::requestPlayerLimits(int moneyType, const void* requester)
{
    const std::uint64_t playerId = m_account.playerId();
    std::shared_ptr<CMessage> message = newRequest(rtPlayerLimits);
    setId(*message, "playerId", playerId);
    setInt(*message, "moneyType", moneyType);
    registerAndSend(message, requester);
    return message->id();
}

std::uint64_t CClientDataModel::requestChangePlayerLimits(int operation, bool active, int moneyType, std::int64_t value,
                                                          const void* requester, const CStringUtf8& startDate,
                                                          const CStringUtf8& endDate)
{
    std::shared_ptr<CMessage> message = newRequest(rtChangePlayerLimits);
    setInt(*message, "operation", operation);
    setBool(*message, "active", active);
    setInt64(*message, "value", value);
    setInt(*message, "moneyType", moneyType);
    setText(*message, "startDate", startDate);
    setText(*message, "endDate", endDate);
    registerAndSend(message, requester);
    return message->id();
}

void CClientDataModel::requestPlayerStatistic(std::uint64_t playerId, std::uint64_t tableId, std::uint8_t statisticType,
                                              const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtPlayerStatistic);
    setId(*message, "playerId", playerId);
    setId(*message, "tableId", tableId);
    setInt(*message, "playerStatiticType", statisticType);
    // A table's statistics answer goes to the table's models as a message, not to a requester.
    if (tableId == 0)
        registerAndSend(message, requester);
    else
        m_lobby.sendOrHold(message);
}

void CClientDataModel::requestPlayersSessionStatistics(std::uint64_t tableId, const std::vector<std::uint64_t>& playerIds,
                                                       const void* requester)
{
    runLogged("CClientDataModel::requestPlayersSessionStatistics: ", [&] {
        std::shared_ptr<CMessage> message = newRequest(rtPlayersSessionStatistics);
        setId(*message, "tableId", tableId);
        auto* list = message->fieldHolder<CIdListHolder>("playerIds");
        for (const std::uint64_t playerId : playerIds)
            list->add(playerId);
        registerAndSend(message, requester);
    });
}

} // namespace Poker::cdm
