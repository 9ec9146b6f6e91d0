#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::testserver {

// A secret as the accounts file keeps it: never the text, only a salted PBKDF2-HMAC-SHA256
// hash ({"kdf": "pbkdf2-sha256", "iterations": N, "salt": hex, "hash": hex}).
struct CStoredSecret {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;

    // True when `secret` hashes to the stored hash (compared in constant time).
    bool matches(const QByteArray& secret) const;
    // A fresh random salt (16 bytes) and the hash of `secret`.
    static CStoredSecret make(const QByteArray& secret, int iterations = 10000);
    QJsonObject toJson() const;
};

struct CTestBalance {
    int moneyType = '_';
    std::int64_t amount = 0;
    std::int64_t bonus = 0;
};

struct CTestAccount {
    QString login;
    std::uint64_t playerId = 0;
    QString nick;
    QString email;
    std::uint64_t countryId = 0;
    CStoredSecret password;
    // Two-factor accounts: the channel letter ('E' e-mail, 'S' SMS, 'G' authenticator app),
    // where the code went (shown to the player) and the code's hash.
    int twoFactorType = '_';
    QString twoFactorDestination;
    std::optional<CStoredSecret> twoFactorCode;
    std::vector<CTestBalance> balances;
};

// The accounts the test server logs players in with, read from JSON (see accounts.json).
class CAccountBook {
public:
    enum class Verdict { Accepted, Refused, SecondFactorNeeded, WrongSecondFactor };

    // The accounts compiled into the program from accounts.json.
    static CAccountBook defaults();
    // std::runtime_error naming the account and the field on a malformed document.
    static CAccountBook fromJson(const QByteArray& json);

    const CTestAccount* find(const QString& login) const;
    // An unknown login and a wrong password get the same verdict, as a real service answers.
    Verdict check(const QString& login, const QByteArray& password, const QByteArray& secondFactor) const;
    std::size_t size() const { return m_accounts.size(); }

private:
    std::vector<CTestAccount> m_accounts;
};

} // namespace velmora::testserver
