#pragma once

#include "CAccountBook.h"

#include "base/CStringUtf8.h"
#include "protocol/records/CCountryInfo.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Poker {
class CMessage;
class CMessageFactory;
} // namespace Poker

namespace velmora::testserver {

// What the session road of a scenario serves, from the script's "session" object:
//   "serverVersion": text                  the ServerVersion "version" (default velmora-testserver)
//   "accounts": [...] | "accountsFile": p  the accounts (default: the compiled-in accounts.json)
//   "miniConfigXML" | "miniConfigFile", "miniConfigVersion", "convertersXML", "convertersVersion"
//                                          what ConfigureClient carries (default: a small document)
//   "countries": [{"id", "isoCode", "name", ...}], "countriesVersion"   the Countries answer
struct CSessionOptions {
    QString serverVersion = "velmora-testserver";
    std::shared_ptr<const CAccountBook> accounts;
    QString miniConfigXml;
    std::int64_t miniConfigVersion = 1;
    QString convertersXml;
    std::int64_t convertersVersion = 0;
    std::vector<Poker::CCountryInfo> countries;
    std::int64_t countriesVersion = 1;

    // std::runtime_error on a malformed object or an unreadable file.
    static std::shared_ptr<const CSessionOptions> fromJson(const QJsonObject& session);
};

// Login tokens the server issued, shared by every connection of one server (its thread only).
struct CSessionDirectory {
    std::map<QString, QString> loginByToken;
    std::int64_t startedMs = 0; // monotonic, for the lobby's up time
    int sessions = 0;           // open connections with the session road
    int loggedInSessions = 0;
};

// The server side of the session road on one connection: the handshake, login with the
// accounts (right and wrong password, the two-factor prompt and answer, saved tokens),
// the client configuration, the countries, the account data, the lobby statistics and
// keep-alive answers.
// The device label's "cpu_v" is checked against the ServerVersion this connection sent.
class CSessionService {
public:
    struct Hooks {
        std::function<void(Poker::CMessage&)> send;
        std::function<void(const QString&)> fail;
        std::function<void(unsigned)> setProtocolVersion;
    };

    // Login answer codes the road uses.
    enum ResultCode : int { kAccepted = 2, kRefused = 3, kSecondFactorRequired = 10 };

    CSessionService(std::shared_ptr<const CSessionOptions> options, std::shared_ptr<CSessionDirectory> directory,
                    const Poker::CMessageFactory& factory, unsigned maxProtocolVersion, Hooks hooks);
    ~CSessionService();
    CSessionService(const CSessionService&) = delete;
    CSessionService& operator=(const CSessionService&) = delete;

    // Answers what the road knows; false for anything else (the script may handle it).
    bool onMessage(const Poker::CMessage& message);

    bool loggedIn() const { return m_account != nullptr; }
    // The logged-in account; null before a login and after a logout.
    const CTestAccount* account() const { return m_account; }
    bool deviceLabelChecked() const { return m_deviceLabelChecked; }
    // Sends NotifyFromServer with the code and text (the forced-disconnect notice).
    void notify(int resultCode, const QString& text);

private:
    std::shared_ptr<Poker::CMessage> make(const char* typeName) const;
    std::shared_ptr<Poker::CMessage> answer(const char* typeName, const Poker::CMessage& request) const;
    void answerHandshake(const Poker::CMessage& hello);
    void checkDeviceLabel(const Poker::CMessage& label);
    void answerLogin(const Poker::CMessage& login);
    void acceptLogin(const Poker::CMessage& login, const CTestAccount& account);
    void answerLoginResult(const Poker::CMessage& login, int code, const QString& text);
    void sendUserDetails(const Poker::CMessage* request);
    void answerResult(const Poker::CMessage& request, int code, const QString& text = {});
    void answerConfiguration(const Poker::CMessage& request);
    void answerCountries(const Poker::CMessage& request);
    void answerBalance(const Poker::CMessage& request);
    void answerLobbyState(const Poker::CMessage& request);
    void setAccount(const CTestAccount* account);

    std::shared_ptr<const CSessionOptions> m_options;
    std::shared_ptr<CSessionDirectory> m_directory;
    const Poker::CMessageFactory& m_factory;
    unsigned m_maxProtocolVersion;
    Hooks m_hooks;
    std::uint64_t m_serverVersionId = 0;
    bool m_deviceLabelChecked = false;
    const CTestAccount* m_account = nullptr;
};

// The configuration document ConfigureClient carries when the scenario names none.
const char* defaultMiniConfigXml();

} // namespace velmora::testserver
