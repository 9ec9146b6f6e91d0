#include "SettingsFixture.h"

#include "clientcore/services/settings/CCryptContext.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <QFile>

#include <string>
#include <vector>

namespace Poker::cc::test {
namespace {

using vex::base::CStringUtf8;

class SettingsStoreTest : public SettingsFixture {};

std::vector<std::string> names(const std::vector<CStringUtf8>& groups)
{
    std::vector<std::string> result;
    for (const CStringUtf8& group : groups)
        result.push_back(group.toStdString());
    return result;
}

TEST_F(SettingsStoreTest, TypedValuesRoundTripAndMissingKeysGiveDefaults)
{
    {
        CSettingsStore store;
        store.setBool("Options/autoMuckOption", true);
        store.setInt("Options/count", -7);
        store.setInt64("Options/big", 0x123456789ALL);
        store.setDouble("Options/ratio", 0.25);
        store.setString("Options/name", "J\xc3\xa9r\xc3\xb4me");
        store.setByteArray("Options/bytes", "ab\0cd", 5);
        store.setByteArray("Options/zeroEnded", "xyz\0tail", -1);
    }
    CSettingsStore store;
    EXPECT_TRUE(store.getBool("Options/autoMuckOption", false));
    EXPECT_EQ(store.getInt("Options/count", 0), -7);
    EXPECT_EQ(store.getUInt("Options/count", 0), static_cast<std::uint32_t>(-7));
    EXPECT_EQ(store.getInt64("Options/big", 0), 0x123456789ALL);
    EXPECT_EQ(store.getDouble("Options/ratio", 0), 0.25);
    EXPECT_EQ(store.getString("Options/name"), "J\xc3\xa9r\xc3\xb4me");
    EXPECT_EQ(store.getByteArray("Options/bytes"), QByteArray("ab\0cd", 5));
    EXPECT_EQ(store.getByteArray("Options/zeroEnded"), QByteArray("xyz"));

    EXPECT_EQ(store.getInt("Options/missing", 42), 42);
    EXPECT_EQ(store.getString("Options/missing", "fallback"), "fallback");
    EXPECT_TRUE(store.getByteArray("Options/missing").isEmpty());
    EXPECT_FALSE(store.hasValue("Options/missing"));
    EXPECT_FALSE(store.contains("options/autoMuckOption")) << "keys are case-sensitive";
    EXPECT_EQ(store.getInt("Options/name", 5), 0) << "a value that does not convert reads as zero";

    store.remove("Options");
    EXPECT_FALSE(store.contains("Options/count"));
}

TEST_F(SettingsStoreTest, IniFileIsWrittenWhenTheStoreGoes)
{
    const std::string file = path("Client.ini");
    {
        CSettingsStore store(file.c_str());
        store.setInt("Connection/LobbyClientPort", 8443);
    }
    ASSERT_TRUE(QFile::exists(QString::fromStdString(file)));
    QSettings reader(QString::fromStdString(file), QSettings::IniFormat);
    EXPECT_EQ(reader.value("Connection/LobbyClientPort").toInt(), 8443);
}

TEST_F(SettingsStoreTest, ChildGroupsWalkTheGivenPath)
{
    CSettingsStore store;
    store.setInt("Filters/Tables/selectedGroup", 1);
    store.setInt("Filters/Tournaments/x", 1);
    store.setInt("Filters//Deep/y", 1); // an empty group name between two separators
    store.setInt("Sounds/master/enabled", 1);
    struct Case {
        const char* path;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", {"Filters", "Sounds"}},
        {"Filters", {"Deep", "Tables", "Tournaments"}},
        {"Filters/", {"Deep", "Tables", "Tournaments"}},
        {"Filters/Tables", {}},
        {"filters", {}},
        {"Nowhere/Tables", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(store.childGroups(c.path)), c.expected) << "path \"" << c.path << '"';
    EXPECT_EQ(names(store.childGroups("")), (std::vector<std::string>{"Filters", "Sounds"}))
        << "the store is back at its root after a walk";
}

TEST_F(SettingsStoreTest, EncipheredStringsRoundTripAndFailQuietly)
{
    CSettingsStore store;
    EXPECT_TRUE(store.setEncryptedString("LastSessionAuth", "session text"));
    EXPECT_EQ(store.getByteArray("LastSessionAuth").size(), 28 + 12);
    EXPECT_EQ(store.getEncryptedString("LastSessionAuth"), "session text");
    EXPECT_TRUE(store.setEncryptedString("UserPwd", "pw", "nick", "salt"));
    EXPECT_EQ(store.getEncryptedString("UserPwd", "nick", "salt"), "pw");

    // Damaged bytes read as empty and stay stored.
    QByteArray damaged = store.getByteArray("LastSessionAuth");
    damaged[20] = static_cast<char>(damaged[20] ^ 0x40);
    store.setByteArray("Damaged", damaged.constData(), damaged.size());
    CSettingsStore strictRead;
    const CStringUtf8 read = strictRead.getEncryptedString("Damaged");
    EXPECT_NE(read, "session text");
    EXPECT_TRUE(store.hasValue("Damaged"));

    // A plaintext that is not UTF-8 reads as empty.
    const CryptByteArray notUtf8 = CCryptContext(nullptr, nullptr, true).encipherTo("\xff\xfe", 2);
    store.setByteArray("NotText", notUtf8.data(), static_cast<qsizetype>(notUtf8.size()));
    EXPECT_EQ(store.getEncryptedString("NotText"), "");

    // An empty value removes the key and reports false.
    EXPECT_FALSE(store.setEncryptedString("UserPwd", ""));
    EXPECT_FALSE(store.contains("UserPwd"));
}

TEST_F(SettingsStoreTest, WithoutConfiguredSecretsEncipheringFailsAndWritesNothing)
{
    CCipherSecrets::reset();
    CSettingsStore store;
    EXPECT_FALSE(store.setEncryptedString("LastSessionAuth", "session text"));
    EXPECT_FALSE(store.contains("LastSessionAuth"));
    EXPECT_EQ(store.getEncryptedString("LastSessionAuth"), "");
}

} // namespace
} // namespace Poker::cc::test
