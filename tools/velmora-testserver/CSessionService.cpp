#include "CSessionService.h"

#include "FieldValues.h"

#include "base/CDateTime.h"
#include "base/Clock.h"
#include "cdm/info/ClientInfo.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CCashInfo.h"
#include "protocol/records/CLobbyStateInfo.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <openssl/rand.h>

#include <stdexcept>

namespace velmora::testserver {

using Poker::CMessage;
using vex::base::CStringUtf8;

namespace {

QString textOf(const CMessage& message, const char* field)
{
    const CStringUtf8& value = message.fieldHolder<Poker::CVHolder<CStringUtf8>>(field)->value();
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("session: cannot read " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

QString randomHex(int bytes)
{
    QByteArray raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), bytes) != 1)
        throw std::runtime_error("no random bytes");
    return QString::fromLatin1(raw.toHex());
}

Poker::CCountryInfo countryOf(const QJsonObject& object)
{
    Poker::CCountryInfo country;
    country.id = static_cast<std::uint64_t>(object.value("id").toInteger());
    country.isoCode = utf8(object.value("isoCode").toString());
    country.name = utf8(object.value("name").toString());
    country.isoCode3 = utf8(object.value("isoCode3").toString());
    country.dialCode = static_cast<std::uint32_t>(object.value("dialCode").toInteger());
    country.registrationEnabled = object.value("registrationEnabled").toBool(true);
    country.loginEnabled = object.value("loginEnabled").toBool(true);
    return country;
}

const char* const kDefaultCountries = R"([
    {"id": 40, "isoCode": "AT", "isoCode3": "AUT", "name": "Austria", "dialCode": 43},
    {"id": 276, "isoCode": "DE", "isoCode3": "DEU", "name": "Germany", "dialCode": 49},
    {"id": 250, "isoCode": "FR", "isoCode3": "FRA", "name": "France", "dialCode": 33}])";

} // namespace

const char* defaultMiniConfigXml()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<mini-config>
  <property-str name="ClientTitle" value="Velmora test server"/>
  <property-uint name="ClientAutoLogoutTimeout" value="1200"/>
  <property-bool name="EnableGuests" value="false"/>
  <property-bool name="UseEmailAsLoginAtAuthentication" value="false"/>
  <property-bool name="UsePhoneAsLoginAtAuthentication" value="false"/>
  <custom-options>
    <option name="TfaResendTime" value="60"/>
  </custom-options>
  <rate-table>
    <rate-item level="1" amount-from="0" name="Bronze"/>
  </rate-table>
  <spin-prize-tables/>
  <vpip-limits/>
</mini-config>
)";
}

std::shared_ptr<const CSessionOptions> CSessionOptions::fromJson(const QJsonObject& session)
{
    auto options = std::make_shared<CSessionOptions>();
    options->serverVersion = session.value("serverVersion").toString(options->serverVersion);
    if (session.contains("accounts"))
        options->accounts = std::make_shared<CAccountBook>(
            CAccountBook::fromJson(QJsonDocument(QJsonObject{{"accounts", session.value("accounts")}}).toJson()));
    else if (session.contains("accountsFile"))
        options->accounts =
            std::make_shared<CAccountBook>(CAccountBook::fromJson(readFile(session.value("accountsFile").toString()).toUtf8()));
    else
        options->accounts = std::make_shared<CAccountBook>(CAccountBook::defaults());
    options->miniConfigXml = session.contains("miniConfigFile") ? readFile(session.value("miniConfigFile").toString())
                                                                : session.value("miniConfigXML").toString(defaultMiniConfigXml());
    options->miniConfigVersion = session.value("miniConfigVersion").toInteger(options->miniConfigVersion);
    options->convertersXml = session.value("convertersXML").toString();
    options->convertersVersion = session.value("convertersVersion").toInteger(options->convertersVersion);
    const QJsonArray countries = session.contains("countries")
                                     ? session.value("countries").toArray()
                                     : QJsonDocument::fromJson(kDefaultCountries).array();
    for (const QJsonValue& country : countries)
        options->countries.push_back(countryOf(country.toObject()));
    options->countriesVersion = session.value("countriesVersion").toInteger(options->countriesVersion);
    return options;
}

CSessionService::CSessionService(std::shared_ptr<const CSessionOptions> options,
                                 std::shared_ptr<CSessionDirectory> directory, const Poker::CMessageFactory& factory,
                                 unsigned maxProtocolVersion, Hooks hooks)
    : m_options(std::move(options)), m_directory(std::move(directory)), m_factory(factory),
      m_maxProtocolVersion(maxProtocolVersion), m_hooks(std::move(hooks))
{
    if (m_directory->startedMs == 0)
        m_directory->startedMs = vex::base::getTicks();
    ++m_directory->sessions;
}

CSessionService::~CSessionService()
{
    setAccount(nullptr);
    --m_directory->sessions;
}

void CSessionService::setAccount(const CTestAccount* account)
{
    m_directory->loggedInSessions += (account != nullptr) - (m_account != nullptr);
    m_account = account;
}

std::shared_ptr<CMessage> CSessionService::make(const char* typeName) const
{
    const Poker::CMessageTypeInfo* type = m_factory.messageType(CStringUtf8(typeName));
    if (!type)
        throw std::runtime_error(std::string("the factory has no ") + typeName);
    return m_factory.createInstance(type->id());
}

std::shared_ptr<CMessage> CSessionService::answer(const char* typeName, const CMessage& request) const
{
    std::shared_ptr<CMessage> message = make(typeName);
    message->fieldHolder<Poker::CIdHolder>("srcMsgId")->set(request.id());
    return message;
}

bool CSessionService::onMessage(const CMessage& message)
{
    const std::string type = message.typeName().c_str();
    if (type == "ClientVersion")
        answerHandshake(message);
    else if (type == "SetDeviceLabel")
        checkDeviceLabel(message);
    else if (type == "Login")
        answerLogin(message);
    else if (type == "Logout") {
        setAccount(nullptr);
        answerResult(message, 0);
    } else if (type == "ClientPing")
        answerResult(message, 0);
    else if (type == "GetClientConfig")
        answerConfiguration(message);
    else if (type == "GetCountries")
        answerCountries(message);
    else if (type == "GetUserDetails")
        m_account ? sendUserDetails(&message) : answerResult(message, kRefused, "not logged in");
    else if (type == "GetPlayerBalanceWithTableStacks")
        answerBalance(message);
    else if (type == "GetLobbyState")
        answerLobbyState(message);
    else
        return false;
    return true;
}

void CSessionService::answerHandshake(const CMessage& hello)
{
    const unsigned offered = hello.fieldHolder<Poker::CVHolder<unsigned>>("protocolVersion")->value();
    const unsigned agreed = std::min(offered, m_maxProtocolVersion);
    std::shared_ptr<CMessage> version = make("ServerVersion");
    setField(*version, "version", m_options->serverVersion);
    setField(*version, "protocolVersion", static_cast<double>(agreed));
    m_serverVersionId = version->id();
    m_hooks.send(*version);
    m_hooks.setProtocolVersion(agreed);
}

// The label is "key=value" pairs joined by ";"; its "cpu_v" must be the digest of the
// ServerVersion this connection sent (id and version text), as the client computes it.
void CSessionService::checkDeviceLabel(const CMessage& label)
{
    const QString text = textOf(label, "deviceLabel");
    QString cpuV;
    for (const QString& pair : text.split(';'))
        if (pair.startsWith("cpu_v="))
            cpuV = pair.mid(6);
    const CStringUtf8 expected =
        Poker::cdm::clientInfoDigest(m_serverVersionId, utf8(m_options->serverVersion));
    if (m_serverVersionId == 0 || cpuV != QString::fromUtf8(expected.c_str())) {
        m_hooks.fail(QString("device label: cpu_v is '%1', expected '%2'").arg(cpuV, expected.c_str()));
        return;
    }
    m_deviceLabelChecked = true;
}

void CSessionService::answerLogin(const CMessage& login)
{
    const QString name = textOf(login, "login");
    const QByteArray password = textOf(login, "password").toUtf8();
    const QByteArray secondFactor = textOf(login, "tfaAuth").toUtf8();
    const CAccountBook& book = *m_options->accounts;

    // An automatic login with a saved token: no login name, the token as password.
    if (name.isEmpty()) {
        const auto token = m_directory->loginByToken.find(QString::fromUtf8(password));
        if (token != m_directory->loginByToken.end() && book.find(token->second)) {
            acceptLogin(login, *book.find(token->second));
            return;
        }
        answerLoginResult(login, kRefused, "wrong login or password");
        return;
    }
    switch (book.check(name, password, secondFactor)) {
    case CAccountBook::Verdict::Accepted: acceptLogin(login, *book.find(name)); return;
    case CAccountBook::Verdict::Refused: answerLoginResult(login, kRefused, "wrong login or password"); return;
    case CAccountBook::Verdict::WrongSecondFactor:
        answerLoginResult(login, kRefused, "wrong two-factor code");
        return;
    case CAccountBook::Verdict::SecondFactorNeeded: {
        const CTestAccount& account = *book.find(name);
        std::shared_ptr<CMessage> details = make("TFALoginDetailsMD");
        setField(*details, "tfaType", account.twoFactorType);
        setField(*details, account.twoFactorType == 'S' ? "phone" : "email", account.twoFactorDestination);
        setField(*details, "playerId", static_cast<double>(account.playerId));
        m_hooks.send(*details);
        answerLoginResult(login, kSecondFactorRequired, "two-factor code required");
        return;
    }
    }
}

void CSessionService::answerLoginResult(const CMessage& login, int code, const QString& text)
{
    std::shared_ptr<CMessage> result = answer("LoginResult", login);
    setField(*result, "resultCode", code);
    setField(*result, "text", text);
    m_hooks.send(*result);
}

// Accepted: LoginResult 2 with the player id as its text and a login token in "data", the
// session's AuthState, then the account data (UserDetails).
void CSessionService::acceptLogin(const CMessage& login, const CTestAccount& account)
{
    setAccount(&account);
    const QString token = randomHex(16);
    m_directory->loginByToken[token] = account.login;
    std::shared_ptr<CMessage> result = answer("LoginResult", login);
    setField(*result, "resultCode", kAccepted);
    setField(*result, "text", QString::number(account.playerId));
    setField(*result, "data", QString::fromUtf8(QJsonDocument(QJsonObject{{"Token", token}}).toJson(QJsonDocument::Compact)));
    setField(*result, "playerId", static_cast<double>(account.playerId));
    m_hooks.send(*result);

    std::shared_ptr<CMessage> auth = make("AuthState");
    setField(*auth, "auth", randomHex(16));
    m_hooks.send(*auth);
    sendUserDetails(nullptr);
}

void CSessionService::sendUserDetails(const CMessage* request)
{
    std::shared_ptr<CMessage> details = request ? answer("UserDetails", *request) : make("UserDetails");
    setField(*details, "nickName", m_account->nick);
    setField(*details, "displayName", m_account->nick);
    setField(*details, "eMail", m_account->email);
    setField(*details, "countryId", static_cast<double>(m_account->countryId));
    setField(*details, "tfaType", m_account->twoFactorType);
    setField(*details, "active", true);
    auto* cash = details->fieldHolder<Poker::CVecHolder<Poker::CCashInfo>>("cashInfoList");
    for (const CTestBalance& balance : m_account->balances) {
        Poker::CCashInfo info;
        info.mt = balance.moneyType;
        info.ma = balance.amount;
        info.bma = balance.bonus;
        cash->add(info);
    }
    m_hooks.send(*details);
}

void CSessionService::answerResult(const CMessage& request, int code, const QString& text)
{
    std::shared_ptr<CMessage> result = answer("Result", request);
    setField(*result, "resultCode", code);
    setField(*result, "text", text);
    m_hooks.send(*result);
}

void CSessionService::answerConfiguration(const CMessage& request)
{
    std::shared_ptr<CMessage> configuration = answer("ConfigureClient", request);
    setField(*configuration, "convertersXML", m_options->convertersXml);
    setField(*configuration, "miniConfigXML", m_options->miniConfigXml);
    const CStringUtf8 now = vex::base::utcNowAsString();
    setField(*configuration, "serverUTCTime", QString::fromUtf8(now.c_str()));
    setField(*configuration, "convertersVersion", static_cast<qint64>(m_options->convertersVersion));
    setField(*configuration, "miniConfigVersion", static_cast<qint64>(m_options->miniConfigVersion));
    setField(*configuration, "serverUTCStamp", vex::base::CDateTime::nowSeconds());
    m_hooks.send(*configuration);
}

void CSessionService::answerCountries(const CMessage& request)
{
    std::shared_ptr<CMessage> countries = answer("Countries", request);
    setField(*countries, "version", static_cast<qint64>(m_options->countriesVersion));
    auto* list = countries->fieldHolder<Poker::CVecHolder<Poker::CCountryInfo>>("countries");
    for (const Poker::CCountryInfo& country : m_options->countries)
        list->add(country);
    m_hooks.send(*countries);
}

void CSessionService::answerBalance(const CMessage& request)
{
    if (!m_account) {
        answerResult(request, kRefused, "not logged in");
        return;
    }
    const int moneyType = request.fieldHolder<Poker::CVHolder<int>>("moneyType")->value();
    std::shared_ptr<CMessage> balance = answer("PlayerBalanceWithTableStacks", request);
    for (const CTestBalance& entry : m_account->balances)
        if (entry.moneyType == moneyType) {
            setField(*balance, "balance", static_cast<qint64>(entry.amount));
            setField(*balance, "bonusBalance", static_cast<qint64>(entry.bonus));
        }
    setField(*balance, "tableStacks", static_cast<qint64>(0));
    m_hooks.send(*balance);
}

// The record from protocol 370 on, the separate fields below it; each is written only at the
// versions that carry it.
void CSessionService::answerLobbyState(const CMessage& request)
{
    Poker::CLobbyStateInfo state;
    state.upTime = static_cast<std::int32_t>((vex::base::getTicks() - m_directory->startedMs) / 1000);
    state.numSessions = m_directory->sessions;
    state.loggedInSessions = m_directory->loggedInSessions;
    state.activePlayers = m_directory->loggedInSessions;
    std::shared_ptr<CMessage> lobby = answer("LobbyState", request);
    lobby->fieldHolder<Poker::CSelfHolder<Poker::CLobbyStateInfo>>("lobbyState")->set(state);
    setField(*lobby, "upTime", state.upTime);
    setField(*lobby, "sessions", state.numSessions);
    setField(*lobby, "loggedInSessions", state.loggedInSessions);
    setField(*lobby, "activePlayers", state.activePlayers);
    m_hooks.send(*lobby);
}

void CSessionService::notify(int resultCode, const QString& text)
{
    std::shared_ptr<CMessage> notice = make("NotifyFromServer");
    setField(*notice, "resultCode", resultCode);
    setField(*notice, "message", text);
    m_hooks.send(*notice);
}

} // namespace velmora::testserver
