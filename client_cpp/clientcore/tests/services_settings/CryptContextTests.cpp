#include "SettingsFixture.h"

#include "clientcore/services/settings/CCryptContext.h"

#include <QByteArray>

#include <set>
#include <string>

namespace Poker::cc::test {
namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

std::string text(const CryptByteArray& bytes) { return std::string(bytes.chars(), bytes.size()); }

CryptByteArray decipher(const CCryptContext& context, const QByteArray& value)
{
    return context.decipherTo(value.constData(), static_cast<std::size_t>(value.size()));
}

// Pass phrase "pass phrase one", salt "salt one", initialisation vector 000102030405060708090a0b,
// plaintext "abc". Computed outside the code under test:
//   PD=$(printf %s "pass phrase one" | openssl md5 -r | cut -c1-32)     # eb2c7eb66d5d7e942aeb4b0f15844007
//   SD=$(printf %s "salt one" | openssl md5 -r | cut -c1-32)            # d9598bb82f83f5e6d5e839ab5811b9ef
//   openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt hexpass:$PD -kdfopt hexsalt:$SD
//       -kdfopt iter:1000 PBKDF2                   # 52a5fc44...32d844ac
//   printf abc | openssl enc -aes-256-ctr -K $KEY -iv 000102030405060708090a0b00000002 | xxd -p   # 6b7d83
//   tag: python3 cryptography AESGCM(key).encrypt(iv, b"abc", None)[-16:]   # 03fac60e...9d9035b0
const QByteArray kGcmVector = hex("000102030405060708090a0b"
                                  "03fac60e82d37746706dfddc9d9035b0"
                                  "6b7d83");

// The older layout of "legacy secret" under the same pass phrase and salt:
//   key and vector = EVP_BytesToKey(AES-256-CBC, SHA-1, salt "D9598BB8", data $PD, 10 iterations),
//   by a ten-line python loop checked against `openssl enc -P -md sha1` at one iteration:
//   key ea1c888e4515ab224473565d7353dcbbf27bcab27065770f45ced1dc687b584d
//   iv  a59e49e58e52b9c10733888ce36fabd9
//   printf 'legacy secret' | openssl enc -aes-256-cfb -K <key> -iv <iv> | xxd -p
const QByteArray kLegacyVector = hex("308c86e18c42fe850fd7454e13");

class CryptContextTest : public SettingsFixture {};

TEST_F(CryptContextTest, FixedVectorsOfBothLayoutsDecipher)
{
    const CCryptContext strict("pass phrase one", "salt one", true);
    const CCryptContext lenient("pass phrase one", "salt one", false);
    EXPECT_EQ(text(decipher(strict, kGcmVector)), "abc");
    EXPECT_EQ(text(decipher(lenient, kLegacyVector)), "legacy secret");
    EXPECT_TRUE(decipher(strict, kLegacyVector).empty()) << "the older layout needs the fallback";
}

TEST_F(CryptContextTest, TamperedGcmValueIsRefused)
{
    const CCryptContext strict("pass phrase one", "salt one", true);
    for (int offset : {0, 11, 12, 27, 28, 30}) { // vector, tag, ciphertext
        QByteArray tampered = kGcmVector;
        tampered[offset] = static_cast<char>(tampered[offset] ^ 0x01);
        EXPECT_TRUE(decipher(strict, tampered).empty()) << "bit flipped at offset " << offset;
    }
    EXPECT_TRUE(decipher(CCryptContext("pass phrase two", "salt one", true), kGcmVector).empty());
    EXPECT_TRUE(decipher(CCryptContext("pass phrase one", "salt two", true), kGcmVector).empty());
}

TEST_F(CryptContextTest, RoundTripUsesAFreshVectorEachTime)
{
    const CCryptContext context("pass phrase one", "salt one", true);
    const CryptByteArray first = context.encipherTo("abc", 3);
    const CryptByteArray second = context.encipherTo("abc", 3);
    ASSERT_EQ(first.size(), 31u);
    EXPECT_FALSE(first == second);
    EXPECT_EQ(text(context.decipherTo(first.data(), first.size())), "abc");
    EXPECT_EQ(text(context.decipherTo(second.data(), second.size())), "abc");
    const CryptByteArray asText = context.decipherToText(first.data(), first.size());
    ASSERT_EQ(asText.size(), 4u);
    EXPECT_EQ(asText.data()[3], 0);
}

TEST_F(CryptContextTest, ShortAndEmptyGcmValuesFallBackToTheOlderLayoutOnlyWhenAllowed)
{
    const QByteArray value27(27, 'x');
    const QByteArray value28 = kGcmVector.left(28); // a GCM value of an empty plaintext
    for (const QByteArray& value : {value27, value28}) {
        EXPECT_TRUE(decipher(CCryptContext("p", "s", true), value).empty());
        EXPECT_EQ(decipher(CCryptContext("p", "s", false), value).size(), static_cast<std::size_t>(value.size()));
    }
}

TEST_F(CryptContextTest, NullAndEmptyTextsSelectTheConfiguredDefaults)
{
    const CCryptContext nullContext(nullptr, nullptr, true);
    const CryptByteArray value = nullContext.encipherTo("abc", 3);
    ASSERT_FALSE(value.empty());
    EXPECT_EQ(text(CCryptContext("", "", true).decipherTo(value.data(), value.size())), "abc");
    EXPECT_EQ(text(CCryptContext("fixture pass phrase of forty characters!", "fixture salt of thirty-six chars, ok",
                                 true)
                       .decipherTo(value.data(), value.size())),
              "abc");
}

TEST_F(CryptContextTest, WithoutConfiguredDefaultsNothingFallsBackToABuiltInKey)
{
    const CryptByteArray value = CCryptContext(nullptr, nullptr, true).encipherTo("abc", 3);
    CCipherSecrets::reset();
    const CCryptContext noDefaults(nullptr, nullptr, false);
    EXPECT_FALSE(noDefaults.isValid());
    EXPECT_TRUE(noDefaults.encipherTo("abc", 3).empty());
    EXPECT_TRUE(noDefaults.decipherTo(value.data(), value.size()).empty());
    EXPECT_TRUE(CCryptContext("given", nullptr, false).encipherTo("abc", 3).empty()) << "salt default missing";
    EXPECT_TRUE(CCryptContext("given", "given salt", false).isValid());
}

TEST_F(CryptContextTest, MissingOrIncompleteSecretsFileIsRefused)
{
    QString error;
    EXPECT_FALSE(CCipherSecrets::loadFile(QString::fromStdString(path("absent.ini")), &error));
    EXPECT_TRUE(error.contains("cannot be read"));
    {
        QSettings partial(QString::fromStdString(path("partial.ini")), QSettings::IniFormat);
        partial.setValue("Cipher/DefaultPassPhrase", "only this one");
    }
    EXPECT_FALSE(CCipherSecrets::loadFile(QString::fromStdString(path("partial.ini")), &error));
    EXPECT_TRUE(error.contains("Cipher/DefaultSalt"));
    EXPECT_FALSE(error.contains("only this one")) << "errors never quote a secret";
}

TEST_F(CryptContextTest, InputsLongerThanTheOldWorkingBufferAreHandled)
{
    const std::string longPass(5000, 'p');
    const std::string longPlain(5000, 'q');
    const CCryptContext context(longPass.c_str(), "salt", true);
    const CryptByteArray value = context.encipherTo(longPlain.data(), longPlain.size());
    ASSERT_EQ(value.size(), longPlain.size() + 28);
    EXPECT_EQ(text(context.decipherTo(value.data(), value.size())), longPlain);
}

TEST(RandomKeyText, IsThirtyTwoCharactersOfTheSetAndAZero)
{
    const std::string alphabet = "0123456789!#$%*+-=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const CryptByteArray key = makeRandomKeyText();
        ASSERT_EQ(key.size(), 33u);
        EXPECT_EQ(key.data()[32], 0);
        const std::string chars(key.chars(), 32);
        EXPECT_EQ(chars.find_first_not_of(alphabet), std::string::npos) << chars;
        seen.insert(chars);
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST(CryptByteArrayTest, MoveLeavesTheSourceEmptyAndAssignCopies)
{
    CryptByteArray a("secret", 6);
    CryptByteArray b(std::move(a));
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(std::string(b.chars(), b.size()), "secret");
    b.assign(QByteArray("xy"));
    EXPECT_EQ(std::string(b.chars(), b.size()), "xy");
    b.assign(QByteArray());
    EXPECT_TRUE(b.empty());
}

} // namespace
} // namespace Poker::cc::test
