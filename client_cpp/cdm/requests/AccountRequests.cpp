// Senders that act on the player's account: credentials, profile, balances and the fraud
// detector's reports.

#include "cdm/engine/CClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/requests/RequestTypes.h"
#include "protocol/messages/CMessage.h"

namespace Poker::cdm {

using vex::base::CStringUtf8;
using namespace request;

void CClientDataModel::requestResendActivationCode(const CStringUtf8& nick, const CStringUtf8& password,
                                                   const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtResendActivationCode);
    setText(*message, "nick", nick);
    setText(*message, "password", password);
    registerAndSend(message, requester);
}

void CClientDataModel::requestChangePassword(const CStringUtf8& oldPassword, const CStringUtf8& newPassword,
                                             const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtChangePassword);
    setText(*message, "oldPassword", oldPassword);
    setText(*message, "newPassword", newPassword);
    registerAndSend(message, requester);
}

void CClientDataModel::requestAcceptTermsOfUse(std::uint64_t termsId, const void* requester)
{
    if (!m_lobby.isConnected() || isRequestPending(rtPlayerAcceptTermsOfUse))
        return;
    std::shared_ptr<CMessage> message = newRequest(rtPlayerAcceptTermsOfUse);
    setId(*message, "playerId", 0);
    setId(*message, "termsId", termsId);
    registerAndSend(message, requester);
}

void CClientDataModel::requestDeleteUser(const void* requester)
{
    const std::uint64_t playerId = m_stores.load()->playerId();
    std::shared_ptr<CMessage> message = newRequest(rtDeleteUser);
    setId(*message, "playerId", playerId);
    registerAndSend(message, requester);
}

void CClientDataModel::requestUserDetails(const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtUserDetails);
    setId(*message, "playerId", 0);
    registerAndSend(message, requester);
}

void CClientDataModel::requestChangeMailingAddress(const CStringUtf8& firstName, const CStringUtf8& lastName,
                                                   const CStringUtf8& address, const CStringUtf8& city,
                                                   const CStringUtf8& zipCode, std::uint64_t countryId,
                                                   const CStringUtf8& state, const CStringUtf8& phoneNumber,
                                                   const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtChangeMailingAddress);
    setText(*message, "firstName", firstName);
    setText(*message, "lastName", lastName);
    setText(*message, "address", address);
    setText(*message, "city", city);
    setText(*message, "zipCode", zipCode);
    setId(*message, "countryId", countryId);
    setText(*message, "state", state);
    setText(*message, "phoneNumber", phoneNumber);
    registerAndSend(message, requester);
}

void CClientDataModel::requestChangeNotificationDetails(const CStringUtf8& language, bool sendInfo, bool sendSystem,
                                                        const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtChangeNotificationDetails);
    setText(*message, "notificationLang", language.empty() ? CStringUtf8("en") : language);
    setBool(*message, "sendInfoNotifications", sendInfo);
    setBool(*message, "sendSystemNotifications", sendSystem);
    registerAndSend(message, requester);
}

void CClientDataModel::requestChangePreferredCurrency(std::uint64_t preferredCurrencyId, const void* requester)
{
    const CStringUtf8 prefix = CStringUtf8("CClientDataModel::requestChangePreferredCurrency( ")
                                   .append(preferredCurrencyId)
                                   .append(" ): ");
    runLogged(prefix, [&] {
        std::shared_ptr<CMessage> message = newRequest(rtChangePreferredCurrency);
        setId(*message, "preferredCurrencyId", preferredCurrencyId);
        registerAndSend(message, requester);
    });
}

void CClientDataModel::requestBalance(const void* requester)
{
    registerAndSend(newRequest(rtBalance), requester);
}

void CClientDataModel::requestPlayerBalanceWithTableStacks(int moneyType, const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtPlayerBalanceWithTableStacks);
    setId(*message, "playerId", 0);
    setInt(*message, "moneyType", moneyType);
    registerAndSend(message, requester);
}

void CClientDataModel::requestAddPlayMoney(const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtAddPlayMoney);
    setInt(*message, "moneyType", 'P');
    registerAndSend(message, requester);
}

void CClientDataModel::requestRefreshExternalPlayerBalances(const void* requester)
{
    registerAndSend(newRequest(rtRefreshExternalPlayerBalances), requester);
}

void CClientDataModel::requestProhibitedProcessesDetected(int detectionType, const CStringUtf8& processName,
                                                          const void* requester)
{
    runLogged("CClientDataModel::requestProhibitedProcessesDetected: ", [&] {
        std::shared_ptr<CMessage> message = newRequest(rtProhibitedProcessesDetected);
        setInt(*message, "prohibitedProcessDetectedType", detectionType);
        setText(*message, "processName", processName);
        registerAndSend(message, requester);
    });
}

void CClientDataModel::requestUpdatePlayerProcess(const std::vector<CStringUtf8>& processNames, const void* requester)
{
    runLogged("CClientDataModel::requestUpdatePlayerProcess : ", [&] {
        std::shared_ptr<CMessage> message = newRequest(rtUpdatePlayerProcess);
        appendTexts(*message, "processesNames", processNames);
        registerAndSend(message, requester);
    });
}

} // namespace Poker::cdm
