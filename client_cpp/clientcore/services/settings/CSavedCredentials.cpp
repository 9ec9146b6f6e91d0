#include "clientcore/services/settings/CSavedCredentials.h"

#include "base/EException.h"
#include "base/logging/CLogger.h"
#include "clientcore/services/settings/CCipherSecrets.h"
#include "clientcore/services/settings/CCryptContext.h"
#include "clientcore/services/settings/CSettingsStore.h"

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

VEX_LOG_CATEGORY(logger, "CC.SavedCredentials")

// A text field that is written when its flag is set and removed otherwise.
struct FlaggedText {
    const char* flagKey;
    const char* textKey;
    bool CSavedCredentials::*flag;
    CStringUtf8 CSavedCredentials::*text;
};

constexpr FlaggedText kFlaggedTexts[] = {
    {"SaveAlphaCode", "UserAlphaCode", &CSavedCredentials::m_saveAlphaCode, &CSavedCredentials::m_alphaCode},
    {"SaveNumericCode", "UserNumericCode", &CSavedCredentials::m_saveNumericCode, &CSavedCredentials::m_numericCode},
    {"SaveUser", "UserNick", &CSavedCredentials::m_saveUser, &CSavedCredentials::m_nick},
};

// The credentials salt, or empty (logged) when the installation provides none.
CryptByteArray credentialsSalt()
{
    CryptByteArray salt = CCipherSecrets::credentialsSalt();
    if (salt.empty())
        VEX_LOG_ERROR(logger(), "No credentials salt configured: saved passwords are neither read nor written");
    return salt;
}

CStringUtf8 readPassword(const CSettingsStore& store, const char* key, const CStringUtf8& owner,
                         const CryptByteArray& salt)
{
    if (salt.empty())
        return {};
    return store.getEncryptedString(key, owner.c_str(), salt.chars());
}

// Writes an enciphered password; without a salt the stored value is left as it is.
void writePassword(CSettingsStore& store, const char* key, const CStringUtf8& password, const CStringUtf8& owner,
                   const CryptByteArray& salt)
{
    if (!salt.empty())
        store.setEncryptedString(key, password, owner.c_str(), salt.chars());
}

} // namespace

void CSavedCredentials::load(const CryptByteArray* pincodeKey)
{
    CSettingsStore store;
    m_alphaCode.clear();
    m_numericCode.clear();
    m_nick.clear();
    m_password.clear();
    for (const FlaggedText& field : kFlaggedTexts)
        this->*field.flag = store.getBool(field.flagKey, false);
    m_savePassword = store.getBool("SavePwd", false);
    for (const FlaggedText& field : kFlaggedTexts) {
        if (this->*field.flag)
            this->*field.text = store.getString(field.textKey);
    }
    const bool needSalt = (m_savePassword && !m_nick.empty()) || store.hasValue("GuestUserNick");
    const CryptByteArray salt = needSalt ? credentialsSalt() : CryptByteArray();
    if (m_savePassword && !m_nick.empty())
        m_password = readPassword(store, "UserPwd", m_nick, salt);

    m_guestNick.clear();
    m_guestPassword.clear();
    m_guestNick = store.getString("GuestUserNick");
    if (!m_guestNick.empty())
        m_guestPassword = readPassword(store, "GuestUserPwd", m_guestNick, salt);

    if (pincodeKey && !pincodeKey->empty()) {
        const QByteArray bytes = store.getByteArray("UserLoginToken");
        if (bytes.isEmpty())
            return;
        const CCryptContext context(pincodeKey->chars(), nullptr, true);
        const CryptByteArray token = context.decipherToText(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (!token.empty()) {
            try {
                m_loginToken = CStringUtf8(token.chars());
            } catch (const vex::base::EException&) {
                VEX_LOG_WARN(logger(), "The saved login token is not valid text; ignored");
            }
        }
    } else if (store.contains(kPincodeKey)) {
        // The token is PIN-protected but the PIN key is not held: the default key would only give
        // garbage (the older layout has no integrity check), which must not reach the server.
        m_loginToken.clear();
    } else {
        m_loginToken = store.getEncryptedString("UserLoginToken");
    }
}

void CSavedCredentials::save(const CryptByteArray* pincodeKey) const
{
    CSettingsStore store;
    for (const FlaggedText& field : kFlaggedTexts)
        store.setBool(field.flagKey, this->*field.flag);
    store.setBool("SavePwd", m_savePassword);
    for (const FlaggedText& field : kFlaggedTexts) {
        if (this->*field.flag)
            store.setString(field.textKey, this->*field.text);
        else
            store.remove(field.textKey);
    }

    const bool needSalt = (m_savePassword && !m_nick.empty()) || !m_guestNick.empty();
    const CryptByteArray salt = needSalt ? credentialsSalt() : CryptByteArray();
    if (m_savePassword && !m_nick.empty())
        writePassword(store, "UserPwd", m_password, m_nick, salt);
    else
        store.remove("UserPwd");

    if (m_guestNick.empty()) {
        store.remove("GuestUserNick");
        store.remove("GuestUserPwd");
    } else {
        store.setString("GuestUserNick", m_guestNick);
        writePassword(store, "GuestUserPwd", m_guestPassword, m_guestNick, salt);
    }

    if (m_loginToken.empty())
        return; // an empty token keeps the stored one; the application manager removes it itself
    if (pincodeKey && !pincodeKey->empty()) {
        const CCryptContext context(pincodeKey->chars(), nullptr, true);
        const CryptByteArray token = context.encipherTo(m_loginToken.c_str(), m_loginToken.size());
        if (!token.empty())
            store.setByteArray("UserLoginToken", token.data(), static_cast<qsizetype>(token.size()));
        else
            VEX_LOG_ERROR(logger(), "The login token could not be enciphered under the PIN key; not saved");
    } else if (!store.setEncryptedString("UserLoginToken", m_loginToken)) {
        VEX_LOG_ERROR(logger(), "The login token could not be enciphered; not saved");
    }
}

} // namespace Poker::cc
