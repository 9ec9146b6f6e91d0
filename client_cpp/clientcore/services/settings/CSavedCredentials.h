#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/services/settings/CryptByteArray.h"

namespace Poker::cc {

// The remembered login, kept at the top level of the per-user settings store. Passwords are
// enciphered under the user name and the credentials salt; the login token under the PIN key
// (when the player set a PIN) or the product defaults. Never logs a password or a token.
class CSavedCredentials {
public:
    // The PIN key the application manager holds (a 32-character text and a zero), or null.
    void load(const CryptByteArray* pincodeKey = nullptr);
    void save(const CryptByteArray* pincodeKey = nullptr) const;

    vex::base::CStringUtf8 m_alphaCode;
    vex::base::CStringUtf8 m_numericCode;
    vex::base::CStringUtf8 m_nick;
    vex::base::CStringUtf8 m_password;
    bool m_saveAlphaCode = false;
    bool m_saveNumericCode = false;
    bool m_savePassword = false;
    bool m_saveUser = false;
    vex::base::CStringUtf8 m_guestNick;
    vex::base::CStringUtf8 m_guestPassword;
    vex::base::CStringUtf8 m_loginToken;

    // The key of the PIN data; while it exists the token is PIN-protected.
    static constexpr const char* kPincodeKey = "Pincode";
};

} // namespace Poker::cc
