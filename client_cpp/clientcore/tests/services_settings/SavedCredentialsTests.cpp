#include "SettingsFixture.h"

#include "base/tests/logging/CaptureAppender.h"

#include "clientcore/services/settings/CCryptContext.h"
#include "clientcore/services/settings/CSavedCredentials.h"
#include "clientcore/services/settings/CSettingsStore.h"

namespace Poker::cc::test {
namespace {

class SavedCredentialsTest : public SettingsFixture {
protected:
    static CSavedCredentials remembered()
    {
        CSavedCredentials c;
        c.m_saveUser = c.m_savePassword = c.m_saveAlphaCode = true;
        c.m_nick = "alice";
        c.m_password = "s3cret";
        c.m_alphaCode = "AB";
        c.m_numericCode = "12";
        c.m_guestNick = "guest7";
        c.m_guestPassword = "gpw";
        c.m_loginToken = "token-1";
        return c;
    }
    static CSavedCredentials loaded(const CryptByteArray* pin = nullptr)
    {
        CSavedCredentials c;
        c.load(pin);
        return c;
    }
};

TEST_F(SavedCredentialsTest, SaveThenLoadGivesTheRememberedFields)
{
    remembered().save();
    const CSavedCredentials c = loaded();
    EXPECT_EQ(c.m_nick, "alice");
    EXPECT_EQ(c.m_password, "s3cret");
    EXPECT_EQ(c.m_alphaCode, "AB");
    EXPECT_EQ(c.m_numericCode, "") << "not asked to be remembered";
    EXPECT_EQ(c.m_guestNick, "guest7");
    EXPECT_EQ(c.m_guestPassword, "gpw");
    EXPECT_EQ(c.m_loginToken, "token-1");
    CSettingsStore store;
    EXPECT_FALSE(store.contains("UserNumericCode"));
    // The password is stored enciphered under the nick and the credentials salt only.
    EXPECT_EQ(store.getEncryptedString("UserPwd", "alice", "fixture-10"), "s3cret");
    EXPECT_EQ(store.getByteArray("UserPwd").indexOf("s3cret"), -1);
}

TEST_F(SavedCredentialsTest, FlagsAndEmptyFieldsRemoveWhatTheyGuard)
{
    remembered().save();
    CSavedCredentials c = remembered();
    c.m_saveUser = false;
    c.m_guestNick.clear();
    c.m_loginToken.clear();
    c.save();
    CSettingsStore store;
    EXPECT_FALSE(store.contains("UserNick"));
    EXPECT_TRUE(store.contains("UserPwd")) << "written under the nick in memory";
    EXPECT_FALSE(store.contains("GuestUserNick"));
    EXPECT_FALSE(store.contains("GuestUserPwd"));
    const CSavedCredentials after = loaded();
    EXPECT_EQ(after.m_nick, "");
    EXPECT_EQ(after.m_password, "") << "no nick remembered, so the password is not read";
    EXPECT_EQ(after.m_loginToken, "token-1") << "an empty token keeps the stored one";

    c = remembered();
    c.m_password.clear();
    c.save();
    EXPECT_FALSE(CSettingsStore().contains("UserPwd")) << "an empty password removes the stored one";
}

TEST_F(SavedCredentialsTest, RenamedUserReEnciphersThePassword)
{
    remembered().save();
    CSavedCredentials c = remembered();
    c.m_nick = "bob";
    c.save();
    EXPECT_EQ(loaded().m_password, "s3cret");
    EXPECT_EQ(CSettingsStore().getEncryptedString("UserPwd", "bob", "fixture-10"), "s3cret");
}

TEST_F(SavedCredentialsTest, PinProtectedTokenNeedsThePinKey)
{
    const CryptByteArray pin = makeRandomKeyText();
    CSavedCredentials c = remembered();
    c.save(&pin);
    CSettingsStore().setByteArray(CSavedCredentials::kPincodeKey, "pin data", -1);
    EXPECT_EQ(loaded(&pin).m_loginToken, "token-1");
    EXPECT_EQ(loaded().m_loginToken, "") << "never read with the default key while a PIN is set";
    const CryptByteArray otherPin = makeRandomKeyText();
    CSavedCredentials wrong;
    wrong.m_loginToken = "unchanged";
    wrong.load(&otherPin);
    EXPECT_EQ(wrong.m_loginToken, "unchanged");
    // Without the PIN data the lenient default read cannot give the token back either.
    CSettingsStore().remove(CSavedCredentials::kPincodeKey);
    EXPECT_NE(loaded().m_loginToken, "token-1");
}

TEST_F(SavedCredentialsTest, WithoutCredentialsSaltPasswordsAreLeftAlone)
{
    remembered().save();
    const QByteArray stored = CSettingsStore().getByteArray("UserPwd");
    CCipherSecrets::reset();
    EXPECT_EQ(loaded().m_password, "");
    remembered().save();
    EXPECT_EQ(CSettingsStore().getByteArray("UserPwd"), stored);
}

TEST_F(SavedCredentialsTest, SecretsNeverReachTheLogEvenAtDebugLevel)
{
    vex::base::logging::test::GlobalLogCapture capture; // every logger at debug level
    const CryptByteArray pin = makeRandomKeyText();
    remembered().save(&pin);
    loaded(&pin);
    CCipherSecrets::reset(); // the failing paths log errors
    remembered().save();
    remembered().save(&pin);
    loaded();
    const std::string log = capture.text();
    EXPECT_NE(log.find("credentials salt"), std::string::npos) << "the failures were logged";
    for (const char* secret : {"s3cret", "gpw", "token-1", "fixture-10", "fixture pass phrase"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    EXPECT_EQ(log.find(std::string(pin.chars(), 32)), std::string::npos);
}

} // namespace
} // namespace Poker::cc::test
