#include "cdm/engine/Handlers.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/records/CCashInfo.h"
#include "protocol/records/CPlayerFeatureInfo.h"
#include "protocol/records/CPlayerLevelInfo.h"
#include "protocol/records/CPlayerStatisticInfo.h"
#include "protocol/serialization/CAttributesInfo.h"

#include <optional>

namespace Poker::cdm::handlers {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

namespace {

// "cashInfoList" of UserDetails is the balance only up to this protocol version.
constexpr int kLastCashInfoVersion = 449;
constexpr int kPlayerStatisticResponse = 573;
constexpr int kPlayerBalanceWithTableStacks = 283;
constexpr int kPlayerSecurityPermissions = 715;
constexpr std::int32_t kLobbyChatPermission = 94;

// The registration record's fields as UserDetails names them beyond those registration sends
// too, one table per holder kind.
template <class T>
using FieldOf = RegisterInfoField<T>;
constexpr FieldOf<CStringUtf8> kDetailTextFields[] = {
    {"bonusCode", &RegisterInfo::bonusCode},   {"notes", &RegisterInfo::notes},
    {"pendedEmail", &RegisterInfo::pendedEmail}, {"notificationLang", &RegisterInfo::notificationLang},
    {"externalId", &RegisterInfo::externalId}, {"primaryDocumentKey", &RegisterInfo::primaryDocumentKey},
};
constexpr FieldOf<std::uint64_t> kIdFields[] = {
    {"countryId", &RegisterInfo::countryId}, {"cityId", &RegisterInfo::cityId},
    {"stateId", &RegisterInfo::stateId},     {"avatar", &RegisterInfo::avatar},
    {"playerLevel", &RegisterInfo::playerLevel}, {"preferedCurrencyId", &RegisterInfo::preferedCurrencyId},
};
constexpr FieldOf<std::int32_t> kIntFields[] = {
    {"gender", &RegisterInfo::gender}, {"proColor", &RegisterInfo::proColor},
    {"tfaType", &RegisterInfo::tfaType}, {"tfaAttemptsNumber", &RegisterInfo::tfaAttemptsNumber},
};
constexpr FieldOf<std::uint32_t> kUIntFields[] = {
    {"playerRateFloor", &RegisterInfo::playerRateFloor}, {"tfaFlags", &RegisterInfo::tfaFlags},
    {"numRemainingRegistrationSteps", &RegisterInfo::numRemainingRegistrationSteps},
};
constexpr FieldOf<bool> kFlagFields[] = {
    {"needApprove", &RegisterInfo::needApprove},
    {"affiliate", &RegisterInfo::affiliate},
    {"pro", &RegisterInfo::pro},
    {"verified", &RegisterInfo::verified},
    {"sendInfoNotifications", &RegisterInfo::sendInfoNotifications},
    {"sendSystemNotifications", &RegisterInfo::sendSystemNotifications},
    {"profileCompleted", &RegisterInfo::profileCompleted},
    {"isPhoneNumberVerified", &RegisterInfo::isPhoneNumberVerified},
    {"receivePromos", &RegisterInfo::receivePromos},
};

RegisterInfo registerInfoOf(const CMessage& message)
{
    RegisterInfo info;
    for (const auto& f : registerTextFields())
        info.*f.member = field::text(message, f.name);
    for (const auto& f : kDetailTextFields)
        info.*f.member = field::text(message, f.name);
    for (const auto& f : kIdFields)
        info.*f.member = field::id(message, f.name);
    for (const auto& f : kIntFields)
        info.*f.member = field::int32(message, f.name);
    for (const auto& f : kUIntFields)
        info.*f.member = field::uint32(message, f.name);
    for (const auto& f : kFlagFields)
        info.*f.member = field::flag(message, f.name);
    info.attributes = field::record<CAttributesInfo>(message, "attributes");
    return info;
}

// The first money type of the balances, when any came.
std::optional<std::int32_t> applyCashList(CClientDataModel& model, const CMessage& message)
{
    std::optional<std::int32_t> first;
    for (const CCashInfo& cash : field::list<CCashInfo>(message, "cashInfoList")) {
        model.account().setBalance(cash.mt, cash.ma, cash.bma);
        if (!first)
            first = cash.mt;
    }
    return first;
}

// Some services log in with the e-mail address or the phone number instead of the nick name;
// the stored login follows what the server now says they are.
void followLoginName(CClientDataModel& model, const RegisterInfo& info)
{
    if (model.session().login().empty())
        return;
    bool byEmail = false;
    bool byPhone = false;
    {
        CCriticalSectionLocker lock(model.miniConfig().m_lock);
        byEmail = model.miniConfig().m_useEmailAsLoginAtAuthentication;
        byPhone = model.miniConfig().m_usePhoneAsLoginAtAuthentication;
    }
    if (byEmail && !info.eMail.empty())
        model.session().setLogin(info.eMail);
    else if (byPhone && !info.phoneNumber.empty())
        model.session().setLogin(info.phoneNumber);
}

} // namespace

void onUserDetails(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const bool firstOnConnection = !model.m_userDetailsReceived;
    const RegisterInfo info = registerInfoOf(*message);
    model.account().setRegisterInfo(info);
    model.m_userDetailsReceived = true;
    std::optional<std::int32_t> moneyType;
    if (model.serverProtocolVersion() <= kLastCashInfoVersion)
        moneyType = applyCashList(model, *message);
    model.account().setPlayerRate(static_cast<std::int32_t>(field::uint32(*message, "playerRate")));
    model.account().setLobbyShopActionBlocked(field::flag(*message, "lobbyShopActionBlocked"));
    model.account().setGroupActivityAssigned(field::flag(*message, "isGroupActivityAssigned"));
    if (moneyType)
        model.requestPlayerBalanceWithTableStacks(*moneyType, nullptr);
    followLoginName(model, info);
    for (const CPlayerStatisticInfo& statistic :
         field::list<CPlayerStatisticInfo>(*message, "playerStatisticsByGameTypes"))
        model.account().setPlayerStatistic(statistic);
    for (const CPlayerFeatureInfo& feature : field::list<CPlayerFeatureInfo>(*message, "playerFeatures"))
        model.account().setPlayerFeature(feature);
    auto changed = std::make_unique<CNotification>(ntAccountChanged);
    changed->setIntParam(firstOnConnection ? 1 : 0);
    changed->setParamInt("wasReconnect", firstOnConnection && model.m_prevUserDetailsReceived ? 1 : 0);
    model.pushNotification(std::move(changed));
}

void onPlayerFeatureStatus(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    model.account().setPlayerFeature(field::record<CPlayerFeatureInfo>(*message, "playerFeature"));
    model.pushNotification(std::make_unique<CNotification>(ntAccountChanged));
}

void onPlayerLevels(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    model.replacePlayerLevels(field::list<CPlayerLevelInfo>(*message, "levels"));
}

// Only the player's own statistics outside a table are the account's; others are the
// requester's business (it sees the answer in ntResponse).
void onPlayerStatisticAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                             const std::shared_ptr<CMessage>& response, const void*)
{
    if (response->typeId() != kPlayerStatisticResponse || field::id(*request, "tableId") != 0 ||
        field::id(*request, "playerId") != model.account().playerId())
        return;
    for (const CPlayerStatisticInfo& statistic :
         field::list<CPlayerStatisticInfo>(*response, "playerStatisticsByGameTypes"))
        model.account().setPlayerStatistic(statistic);
    model.pushNotification(std::make_unique<CNotification>(ntPlayerStatistic));
}

void onBalanceWithTableStacksAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                                    const std::shared_ptr<CMessage>& response, const void*)
{
    if (response->typeId() != kPlayerBalanceWithTableStacks)
        return;
    const std::int32_t moneyType = field::int32(*request, "moneyType");
    const std::int64_t balance = field::int64(*response, "balance");
    const std::int64_t tableStacks = field::int64(*response, "tableStacks");
    model.account().setBalance(moneyType, balance, field::int64(*response, "bonusBalance"));
    model.account().setTableStacks(moneyType, tableStacks);
    if (!model.session().hasStartBalance(moneyType))
        model.session().setStartBalance(moneyType, balance + tableStacks);
    for (const CCashInfo& cash : field::list<CCashInfo>(*response, "cashInfoList"))
        model.account().setTableStacks(cash.mt, cash.ma);
    model.pushNotification(std::make_unique<CNotification>(ntAccountChanged, CStringUtf8("tableStacks")));
}

void onPermissionsAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                         const std::shared_ptr<CMessage>& response, const void*)
{
    if (response->typeId() != kPlayerSecurityPermissions)
        return;
    const std::uint32_t itemType = field::uint32(*request, "itemType");
    const std::uint64_t itemId = field::id(*request, "itemId");
    const std::vector<unsigned>& granted = field::list<unsigned>(*response, "permissions");
    model.account().setPermissions(std::vector<std::int32_t>(granted.begin(), granted.end()), itemType, itemId);
    auto updated = std::make_unique<CNotification>(ntSecurityPermissionsUpdated, itemId);
    updated->setParamUInt("itemType", itemType);
    model.pushNotification(std::move(updated));
    if (itemType != 0)
        return;
    // Compared with the subscription of this connection, not with the permissions kept from the
    // last one: after a reconnect the same grant has to subscribe again.
    const bool canChat = model.account().hasPermission(kLobbyChatPermission, 0, 0);
    if (canChat && !model.isLobbyChatSubscribed())
        model.requestSubscribeToLobbyChat(nullptr);
    else if (!canChat && model.isLobbyChatSubscribed())
        model.requestUnsubscribeFromLobbyChat(nullptr);
}

} // namespace Poker::cdm::handlers
