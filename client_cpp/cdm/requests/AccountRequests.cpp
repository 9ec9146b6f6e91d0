// Senders that act on the player's account: credentials, profile, balances and the fraud
// detector's reports.

#include "cdm/engine/CClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/requests/RequestTypes.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CAttributesInfo.h"
#include "protocol/serialization/CSelfHolder.h"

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
    const std::uint64_t playerId = m_account.playerId();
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

namespace Poker::cdm {

namespace {

// Fields a new account always starts with the same value in.
constexpr const char* kRegisterEmptyTexts[] = {"skinKey",     "callbackParam", "legalState", "legalZipCode",
                                               "legalCity",   "legalAddress",  "notes",      "pendedEmail",
                                               "externalId", "externalSCode"};
constexpr const char* kRegisterZeroIds[] = {"legalCountryId", "playerLevel", "preferedCurrencyId", "cityId"};
constexpr const char* kRegisterZeroCounts[] = {"numRemainingRegistrationSteps", "playerRateFloor", "validationFlags"};
constexpr const char* kRegisterFalseFlags[] = {"affiliate",        "verified",          "lobbyShopActionBlocked",
                                               "isKYCDone",        "isEmailVerified",   "isPANVerified",
                                               "useExternalLogin", "requirePasswordReset", "passwordValidityExpired",
                                               "profileCompleted", "isPhoneNumberVerified", "receivePromos"};
constexpr const char* kRegisterTrueFlags[] = {"sendInfoNotifications", "sendSystemNotifications", "needApprove"};

} // namespace

void CClientDataModel::setRegistrationBonusCode(const CStringUtf8& bonusCode)
{
    vex::base::CCriticalSectionLocker lock(m_lock);
    m_registrationBonusCode = bonusCode;
}

void CClientDataModel::requestRegister(const RegisterInfo& info, const CStringUtf8& password,
                                       std::uint64_t referrerPlayerId, const void* requester)
{
    CStringUtf8 bonusCode, language;
    {
        vex::base::CCriticalSectionLocker lock(m_lock);
        bonusCode = m_registrationBonusCode;
        language = m_locale;
    }
    std::shared_ptr<CMessage> message = newRequest(rtRegister);
    for (const auto& f : registerTextFields())
        setText(*message, f.name, info.*f.member);
    setText(*message, "password", password);
    setId(*message, "countryId", info.countryId);
    setInt(*message, "gender", info.gender);
    setText(*message, "bonusCode", bonusCode.empty() ? info.bonusCode : bonusCode);
    setBool(*message, "pro", info.pro);
    setInt(*message, "proColor", info.proColor);
    setText(*message, "notificationLang", language);
    setUInt(*message, "tfaFlags", info.tfaFlags);
    setInt(*message, "tfaType", info.tfaType);
    setId(*message, "referrerPlayerId", referrerPlayerId);
    CAttributesInfo attributes;
    static_cast<CAttributesMixin&>(attributes) = info.attributes;
    message->fieldHolder<CSelfHolder<CAttributesInfo>>("attributes")->set(attributes);
    for (const char* name : kRegisterEmptyTexts)
        setText(*message, name, CStringUtf8());
    for (const char* name : kRegisterZeroIds)
        setId(*message, name, 0);
    for (const char* name : kRegisterZeroCounts)
        setUInt(*message, name, 0);
    for (const char* name : kRegisterFalseFlags)
        setBool(*message, name, false);
    for (const char* name : kRegisterTrueFlags)
        setBool(*message, name, true);
    setInt(*message, "tfaAttemptsNumber", 0);
    registerAndSend(message, requester);
}

} // namespace Poker::cdm
