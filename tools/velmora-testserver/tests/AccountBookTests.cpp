#include "CAccountBook.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora::testserver {
namespace {

using Verdict = CAccountBook::Verdict;

// The default accounts, as the program has them compiled in. The hashes in accounts.json
// were made with Python: hashlib.pbkdf2_hmac('sha256', secret, bytes.fromhex(salt), 10000).
TEST(AccountBook, DefaultAccountsLogIn)
{
    const CAccountBook book = CAccountBook::defaults();
    struct Case {
        const char* login;
        const char* password;
        const char* code;
        Verdict verdict;
    };
    const Case cases[] = {
        {"alice", "alice-pass", "", Verdict::Accepted},
        {"alice", "alice-pass", "123", Verdict::Accepted}, // no second factor asked of alice
        {"alice", "Alice-pass", "", Verdict::Refused},
        {"alice", "", "", Verdict::Refused},
        {"Alice", "alice-pass", "", Verdict::Refused}, // logins match exactly
        {"mallory", "alice-pass", "", Verdict::Refused},
        {"bob", "bob-pass", "", Verdict::SecondFactorNeeded},
        {"bob", "bob-pass", "246810", Verdict::Accepted},
        {"bob", "bob-pass", "246811", Verdict::WrongSecondFactor},
        {"bob", "alice-pass", "246810", Verdict::Refused}, // the code alone is not enough
    };
    for (const Case& c : cases)
        EXPECT_EQ(book.check(c.login, c.password, c.code), c.verdict) << c.login << " / " << c.password << " / " << c.code;

    const CTestAccount* bob = book.find("bob");
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->playerId, 1002u);
    EXPECT_EQ(bob->twoFactorType, 'E');
    EXPECT_EQ(book.find("alice")->balances.size(), 2u);
}

TEST(AccountBook, MadeSecretsVerifyAndAreSalted)
{
    const CStoredSecret first = CStoredSecret::make("carol-pass");
    const CStoredSecret second = CStoredSecret::make("carol-pass");
    EXPECT_TRUE(first.matches("carol-pass"));
    EXPECT_FALSE(first.matches("carol-pass "));
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.hash, second.hash);
    const QJsonObject json = first.toJson();
    EXPECT_EQ(json.value("kdf").toString(), "pbkdf2-sha256");
    EXPECT_EQ(json.value("iterations").toInt(), 10000);
}

TEST(AccountBook, MalformedDocumentsAreRefused)
{
    const char* const documents[] = {
        "not json",
        R"({"accounts": [{"playerId": 1, "password": {}}]})",                           // no login
        R"({"accounts": [{"login": "x", "password": {"kdf": "pbkdf2-sha256"}}]})",        // no player id
        R"({"accounts": [{"login": "x", "playerId": 1, "password": "x-pass"}]})",         // plain text
        R"({"accounts": [{"login": "x", "playerId": 1, "password": {"kdf": "pbkdf2-sha256", "iterations": 10,
            "salt": "0011223344556677", "hash": "00"}}]})",                               // weak and short
    };
    for (const char* document : documents)
        EXPECT_THROW(CAccountBook::fromJson(document), std::runtime_error) << document;
}

} // namespace
} // namespace velmora::testserver
