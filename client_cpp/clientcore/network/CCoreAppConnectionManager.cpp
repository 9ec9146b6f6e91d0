#include "clientcore/network/CCoreAppConnectionManager.h"

#include "base/system/CCrashReportMessage.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"
#include "clientcore/services/notifications/IAppManagerLink.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/services/timers/CTimerRecord.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/config/CMiniConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcConnection, "CC.ConnectionManager")

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

constexpr const char* kInfoData = "InfoData";
constexpr const char* kInfoData2 = "InfoData2";
constexpr const char* kInfoData4 = "InfoData4";

QString qt(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), std::size_t(bytes.size()));
}

CStringUtf8 withSemicolons(const CStringUtf8& text)
{
    return utf8(qt(text).replace('\n', ';'));
}

// An INI value with commas is read back as a list of texts; the address lists are one text.
CStringUtf8 addressText(const CSettingsStore& ini, const char* key, const CStringUtf8& defaultValue)
{
    const QVariant value = ini.getValue(key);
    if (!value.isValid())
        return defaultValue;
    if (value.typeId() == QMetaType::QStringList)
        return utf8(value.toStringList().join(','));
    return utf8(value.toString());
}

const char* orNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

CCoreAppConnectionManager::CCoreAppConnectionManager(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump,
                                                     CNetworkClient* networkClient, CConnectionConfig config)
    : m_dataModel(dataModel), m_config(std::move(config)), m_sink(dataModel, pump, false),
      m_networkClient(networkClient)
{
    m_endpoints.setClientIniPath(CCoreSimpleAppManager::contentFolderPath() + "Client.ini");
    m_endpoints.setEndpointsEncryption(m_config.endpointsEncryptionHash, m_config.endpointsEncryptionSalt);
    m_proxies.setEndpointsEncryption(m_config.endpointsEncryptionHash, m_config.endpointsEncryptionSalt);
    m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    m_sink.subscribe(this);
}

CCoreAppConnectionManager::~CCoreAppConnectionManager()
{
    m_sink.unsubscribe();
    m_stableTimer.reset();
    if (m_networkClient)
        m_networkClient->cancelAllOf(this);
}

// ---- "Client.ini" ----

CStringUtf8 CCoreAppConnectionManager::decodeAddressSetting(const CStringUtf8& text)
{
    if (text.empty())
        return text;
    const QByteArray raw(text.data(), qsizetype(text.size()));
    const auto decoded = QByteArray::fromBase64Encoding(raw, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return text;
    const QString asText = QString::fromUtf8(*decoded);
    // Bytes that are not UTF-8 give no address at all.
    if (asText.toUtf8() != *decoded)
        return {};
    return utf8(asText);
}

CStringUtf8 CCoreAppConnectionManager::readAddressSetting(const CSettingsStore& ini, const char* key,
                                                          const CStringUtf8& defaultValue)
{
    return addressText(ini, key, defaultValue);
}

CCoreAppConnectionManager::Texts CCoreAppConnectionManager::splitAddressList(const CStringUtf8& text)
{
    const QString value = qt(text);
    QStringList pieces;
    if (value.contains(','))
        pieces = value.split(',');
    else if (value.contains('|'))
        pieces = value.split('|');
    else
        pieces = {value};
    Texts result;
    for (const QString& piece : pieces)
        result.push_back(utf8(piece));
    return result;
}

std::vector<CHttpEndpoint> CCoreAppConnectionManager::readLobbyEndpoints(const CConnectionConfig& config,
                                                                        const Texts* addresses, int* port)
{
    CSettingsStore ini(CCoreSimpleAppManager::contentFolderPath() + "Client.ini");
    Texts list;
    if (addresses) {
        list = *addresses;
    } else {
        const CStringUtf8 value = decodeAddressSetting(
            addressText(ini, "Connection/LobbyAddress", CStringUtf8(config.defaultLobbyHost.c_str())));
        list = splitAddressList(value);
        if (list.empty())
            list.push_back(CStringUtf8(config.defaultLobbyHost.c_str()));
    }
    const int lobbyPort = int(ini.getUInt("Connection/LobbyClientPort", 443));
    if (port)
        *port = lobbyPort;
    const CStringUtf8 path = ini.getString("Connection/LobbyWsURI", CStringUtf8(config.lobbyWsURI.c_str()));
    const CStringUtf8 pingUri = ini.getString("Connection/PingURI");
    const bool webSocket = ini.getBool("Connection/EnableWebSockets", config.enableWebSocketFrameDistiler);
    const bool json = ini.getBool("Connection/EnableJson", false);
    const bool secure = !CLocalConnectionSettings::instance().enableSimpleSocket;

    std::vector<CHttpEndpoint> endpoints;
    std::vector<CStringUtf8> hostTexts;
    for (const CStringUtf8& address : list) {
        const CStringUtf8 host = utf8(qt(address).trimmed());
        if (host.empty())
            continue;
        CHttpEndpoint endpoint(host, lobbyPort, path, pingUri, webSocket, json, secure);
        if (endpoint.isEmpty() ||
            std::find(hostTexts.begin(), hostTexts.end(), endpoint.m_host) != hostTexts.end())
            continue;
        hostTexts.push_back(endpoint.m_host);
        endpoints.push_back(endpoint);
    }
    return endpoints;
}

// ---- start ----

void CCoreAppConnectionManager::initializeConnection()
{
    m_initialized = true;
    int port = 443;
    m_endpoints.setAddresses(readLobbyEndpoints(m_config, nullptr, &port));
    m_endpoints.m_defaultPort = port;

    CSettingsStore store;
    const auto hash = orNull(m_config.endpointsEncryptionHash);
    const auto salt = orNull(m_config.endpointsEncryptionSalt);
    const CStringUtf8 info = store.getEncryptedString(kInfoData, hash, salt);
    if (!info.empty() && CCoreAppServerAddressesManager::isStampFresh(kInfoData, store)) {
        const QString text = qt(info);
        const qsizetype tab = text.indexOf('\t');
        const CStringUtf8 frontend = tab < 0 ? CStringUtf8() : utf8(text.mid(tab + 1));
        if (!frontend.empty()) {
            m_endpoints.mergeAddressList(frontend, false);
            qCInfo(lcConnection).noquote() << "Endpoints loaded:" << qt(withSemicolons(frontend));
        }
    }
    const CStringUtf8 additional = store.getEncryptedString(kInfoData4, hash, salt);
    if (!additional.empty() && CCoreAppServerAddressesManager::isStampFresh(kInfoData4, store)) {
        Texts hosts;
        for (const QString& piece : qt(additional).split('|'))
            hosts.push_back(utf8(piece));
        addAdditionalEndpoints(hosts);
        m_endpoints.m_additionalObtained = false;
        qCInfo(lcConnection).noquote() << "Additional hosts loaded:" << qt(withSemicolons(additional));
    }
    store.remove(kInfoData4);
    store.remove(CCoreAppServerAddressesManager::stampKey(kInfoData4).c_str());

    if (m_endpoints.restoreCurrentAddress(kInfoData2)) {
        qCInfo(lcConnection).noquote() << "Restored latest actual address:" << qt(endpointText());
    } else {
        m_endpoints.selectNextAddress(true);
        qCInfo(lcConnection).noquote() << "Actual address set:" << qt(endpointText());
    }
    CSettingsStore().remove(kInfoData2);
    CSettingsStore().remove(CCoreAppServerAddressesManager::stampKey(kInfoData2).c_str());

    initializeProxies();
    if (!m_proxyForConnection) {
        qCInfo(lcConnection).noquote() << "Initialize connection with server:" << qt(endpointText());
        pingOrConnect();
        return;
    }
    qCInfo(lcConnection).noquote() << "Initialize connection with server:" << qt(endpointText())
                                   << ", proxy server:" << qt(proxyText());
    applyProxy(!m_config.useAutoUpdate);
    if (!m_proxyPingPending)
        pingOrConnect();
}

CHttpEndpoint CCoreAppConnectionManager::currentEndpoint() const
{
    if (!m_endpoints.current().isEmpty())
        return m_endpoints.current();
    const auto configured = readLobbyEndpoints(m_config);
    return configured.empty() ? m_endpoints.current() : configured.front();
}

// ---- steps ----

void CCoreAppConnectionManager::defer(void (CCoreAppConnectionManager::*step)())
{
    QPointer<CCoreAppConnectionManager> self(this);
    QTimer::singleShot(0, this, [self, step] {
        if (self)
            (self.data()->*step)();
    });
}

void CCoreAppConnectionManager::pingOrConnect()
{
    m_disconnectCount = 0;
    m_endpointPingPending = m_endpoints.current().hasPingURI();
    defer(m_endpointPingPending ? &CCoreAppConnectionManager::sendEndpointPing
                                : &CCoreAppConnectionManager::connectCurrentEndpoint);
}

void CCoreAppConnectionManager::connectCurrentEndpoint()
{
    qCInfo(lcConnection).noquote() << "Start connection to:" << qt(endpointText());
    if (!m_networkClient->isNetworkReachable())
        postLobbyDisconnected();
    connectToLobby(m_endpoints.current());
}

void CCoreAppConnectionManager::sendEndpointPing()
{
    qCInfo(lcConnection).noquote() << "Send ping request to endpoint:" << qt(endpointText());
    auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::Get, m_endpoints.current().pingUrl());
    CNetworkRequest* sent = request.get();
    const auto result = m_networkClient->executeRequest(std::move(request), this, false, false, true, true);
    if (result == CNetworkClient::ExecuteResult::Pending && sent->isPending)
        postLobbyDisconnected();
}

void CCoreAppConnectionManager::connectToLobby(const CHttpEndpoint& endpoint)
{
    m_dataModel->connectToLobby(endpoint);
}

void CCoreAppConnectionManager::resetLobbyEndpoint()
{
    m_dataModel->resetLobbyEndpoint();
}

void CCoreAppConnectionManager::postNotification(int type, const char* tag)
{
    m_dataModel->notifications().push(std::make_unique<cdm::CNotification>(type, CStringUtf8(tag)));
}

void CCoreAppConnectionManager::postLobbyDisconnected()
{
    postNotification(cdm::ntDisconnected, "lobby");
}

void CCoreAppConnectionManager::report(int level, const char* text, bool withProxy, const char* issue) const
{
    vex::base::system::CCrashReportMessage message(level);
    message << issue;
    message.addExtra("text", text);
    if (std::string_view(issue) == "Connection issue")
        message.addExtra("server", endpointText());
    if (withProxy)
        message.addExtra("proxy", proxyText());
}

// ---- replies ----

void CCoreAppConnectionManager::onRequestFinished(CNetworkClient& client, const CNetworkRequest& request,
                                                  bool succeeded, const CStringUtf8& text)
{
    if (&client != m_networkClient)
        return;
    if (request.tag == kLookupTag) {
        onLookupReply(succeeded, text);
        return;
    }
    bool takenAsEndpointPing = false;
    if (m_endpointPingPending && request.url == m_endpoints.current().pingUrl()) {
        takenAsEndpointPing = true;
        onEndpointPingReply(succeeded, text);
    }
    if (m_proxyPingPending && request.url == CStringUtf8(m_config.proxyTestUrl.c_str()))
        onProxyPingReply(succeeded, text, takenAsEndpointPing);
}

void CCoreAppConnectionManager::onEndpointPingReply(bool succeeded, const CStringUtf8& text)
{
    const QString answer = qt(text).toLower();
    const bool ok = succeeded && (answer == QLatin1String("ok") || answer.endsWith(QLatin1String("\nok")));
    qCInfo(lcConnection).noquote() << "Ping request completed for endpoint:" << qt(endpointText())
                                   << ", response:" << qt(text).left(128);
    if (ok) {
        m_endpointPingPending = false;
        qCInfo(lcConnection).noquote() << "Start connection to:" << qt(endpointText());
        report(0, "Endpoint ping request succeeded, start connection");
        connectToLobby(m_endpoints.current());
        return;
    }
    m_endpoints.setCurrentWorking(false);
    report(1, "Endpoint ping request failed");
    if (m_endpoints.selectNextAddress(false)) {
        qCInfo(lcConnection).noquote() << "Ping request failed, switch to another endpoint:" << qt(endpointText());
        report(1, "Switch to another endpoint and ping");
        pingOrConnect();
        return;
    }
    if (m_endpoints.m_additionalObtained) {
        onAllPingsFailed();
        return;
    }
    if (requestAdditionalServers(true, CStringUtf8(m_config.additionalServersLookupUrl.c_str()),
                                 [this](const Texts& found) { onAdditionalServersAfterPings(found); })) {
        qCInfo(lcConnection) << "All ping requests failed, try to get additional frontend servers";
        report(1, "Get additional frontend servers");
        return;
    }
    report(1, "Cannot request additional frontend servers");
    onAllPingsFailed();
}

void CCoreAppConnectionManager::onAllPingsFailed()
{
    m_endpointPingPending = false;
    m_endpoints.setAllWorking(true);
    postLobbyDisconnected();
    if (tryProxy())
        return;
    m_endpoints.selectNextAddress(true);
    qCInfo(lcConnection).noquote() << "All ping requests failed, start connection to default server:"
                                   << qt(endpointText());
    report(2, "All ping requests failed, start connection to default server");
    connectToLobby(m_endpoints.current());
}

// ---- notifications ----

void CCoreAppConnectionManager::handleNotification(Ntf n)
{
    switch (n->type()) {
    case cdm::ntConnected:
        onLobbyConnected(n);
        break;
    case cdm::ntDisconnected:
        onLobbyDisconnected(n);
        break;
    case cdm::ntClientConfigured:
        onClientConfigured();
        break;
    case cdm::ntCountryDetected:
        if (n->hasParam("countryIsoCode") || n->hasParam("countryName"))
            setDetectedCountry(n->getParam("countryIsoCode").toStdString(), n->getParam("countryName").toStdString());
        updateWebViewProxy();
        break;
    default:
        break;
    }
}

void CCoreAppConnectionManager::onLobbyConnected(Ntf n)
{
    if (n->tag() != "lobby" || n->getParam("address") != endpointText())
        return;
    m_stableTimer = std::make_unique<scl::CTimerRecord>(this, -1);
    // Three keep-alive intervals without a drop make the connection stable.
    m_stableTimer->start(3000 * m_dataModel->pingInterval(), false);
}

void CCoreAppConnectionManager::onTimer(scl::CTimerRecord* record)
{
    if (!m_stableTimer || record != m_stableTimer.get() || !m_dataModel->session().isConnected())
        return;
    m_stableTimer.reset();
    m_disconnectCount = 0;
    m_proxiesExhausted = false;
    m_endpoints.setCurrentWorking(true);
    qCInfo(lcConnection).noquote() << "Detected stable connection to:" << qt(endpointText());
    if (m_proxyForConnection)
        report(0, "Detected stable connection with proxy", true);
    else
        report(0, "Detected stable direct connection");
}

void CCoreAppConnectionManager::onLobbyDisconnected(Ntf n)
{
    m_stableTimer.reset();
    const bool atCurrent = n->tag() == "lobby" && n->getParam("address") == endpointText();
    if (n->getIntParam("firstDisconnect") != 0) {
        if (auto* link = IAppManagerLink::instance()) {
            if (atCurrent) {
                if (m_config.useGoogleAnalytics)
                    link->trackException("Lobby server disconnected", false);
                if (m_config.useWebengage)
                    link->trackApplicationFailure("Lobby server disconnected");
            } else if (n->tag() != "lobby" && n->getIntParam("referenceCount") > 0 && m_config.useWebengage) {
                link->trackApplicationFailure("Game server disconnected");
            }
        }
    }
    if (m_endpointPingPending || m_proxyPingPending || !atCurrent || !m_networkClient->isNetworkReachable())
        return;
    if (m_disconnectCount == 0)
        m_firstDisconnectTime = m_clock();
    ++m_disconnectCount;
    const bool tooMany = m_disconnectCount >= kDisconnectLimit;
    const bool tooLong = m_firstDisconnectTime.isValid() &&
                         double(m_firstDisconnectTime.msecsTo(m_clock())) / 1000.0 >= kDisconnectSeconds &&
                         !m_lookupPending;
    if (!tooMany && !tooLong)
        return;

    resetLobbyEndpoint();
    m_proxiesExhausted = false;
    m_endpoints.setCurrentWorking(false);
    if (m_endpoints.addresses().size() > 1 && m_endpoints.selectNextAddress(false)) {
        qCInfo(lcConnection).noquote() << "Disconnections limit reached, use next endpoint:" << qt(endpointText());
        report(1, "Disconnections limit reached, use next endpoint");
        pingOrConnect();
        return;
    }
    if (!m_endpoints.m_additionalObtained) {
        if (requestAdditionalServers(true, CStringUtf8(m_config.additionalServersLookupUrl.c_str()),
                                     [this](const Texts& found) { onAdditionalServersAfterDisconnections(found); })) {
            qCInfo(lcConnection) << "Disconnections limit reached, getting additional frontend servers";
            report(1, "Disconnections limit reached, get additional frontend servers");
            m_disconnectCount = 0;
            return;
        }
        report(1, "Disconnections limit reached, cannot request additional frontend servers");
    }
    useAnotherEndpoint();
}

void CCoreAppConnectionManager::useAnotherEndpoint()
{
    m_disconnectCount = 0;
    m_endpoints.setAllWorking(true);
    if (tryProxy())
        return;
    if (m_endpoints.addresses().size() > 1 && m_endpoints.selectNextAddress(true)) {
        qCInfo(lcConnection).noquote() << "Disconnections limit reached, use another endpoint:" << qt(endpointText());
        report(2, "Disconnections limit reached, use another endpoint");
        pingOrConnect();
        return;
    }
    qCInfo(lcConnection).noquote() << "Disconnections limit reached, no more endpoints. Continue connection to:"
                                   << qt(endpointText());
    report(2, "Disconnections limit reached, no more endpoints. Continue connection.");
    connectToLobby(m_endpoints.current());
}

// ---- client configuration ----

CStringUtf8 CCoreAppConnectionManager::buildUpdatePart() const
{
    const CMiniConfig& configuration = m_dataModel->miniConfig();
    QString text;
    const auto updateUrls = configuration.getCustomOptionUrls("UpdateURL", {});
    if (!updateUrls.empty()) {
        for (const auto& [url, ping] : updateUrls)
            text += qt(url) + '\n' + qt(ping) + '|';
        return utf8(text);
    }
    const auto group = configuration.getEndpointPairs("update");
    if (!group.empty()) {
        for (const auto& [url, second] : group) {
            const CStringUtf8 ping = second.empty() ? CStringUtf8() : makeOptionUrl(url, second);
            text += qt(makeOptionUrl(url, {})) + '\n' + qt(ping) + '|';
        }
        return utf8(text);
    }
    std::vector<CStringUtf8> endpoints;
    {
        vex::base::CCriticalSectionLocker lock(configuration.m_lock);
        endpoints = configuration.m_reservedEndpoints;
    }
    for (const CStringUtf8& address : endpoints)
        text += qt(address) + '|';
    return utf8(text);
}

void CCoreAppConnectionManager::onClientConfigured()
{
    // Connected elsewhere (a server named on the command line): what is remembered between runs
    // belongs to the configured endpoints and stays as it is.
    if (!m_initialized)
        return;
    QString info = qt(buildUpdatePart());
    const CHttpEndpoint keptCurrent = m_endpoints.current();
    const auto keptList = m_endpoints.addresses();
    const auto keptAdditional = m_endpoints.additional();
    const bool keptObtained = m_endpoints.m_additionalObtained;

    m_endpoints.setAddresses(readLobbyEndpoints(m_config));
    QString frontend;
    for (const auto& [url, second] : m_dataModel->miniConfig().getEndpointPairs("frontendUrl"))
        frontend += qt(url) + '\n' + qt(second) + '|';
    if (!frontend.isEmpty()) {
        info += '\t' + frontend;
        m_endpoints.mergeAddressList(utf8(frontend), true);
    }
    for (const CHttpEndpoint& endpoint : keptAdditional)
        m_endpoints.addAddress(endpoint);
    for (const CHttpEndpoint& endpoint : keptList)
        m_endpoints.setWorking(endpoint, endpoint.m_isAvailable);
    m_endpoints.m_additionalObtained = keptObtained;
    m_endpoints.setCurrentAddress(keptCurrent);

    CSettingsStore store;
    const std::string stamp = CCoreAppServerAddressesManager::stampKey(kInfoData);
    if (info.isEmpty() || !store.setEncryptedString(kInfoData, utf8(info), orNull(m_config.endpointsEncryptionHash),
                                                    orNull(m_config.endpointsEncryptionSalt))) {
        store.remove(kInfoData);
        store.remove(stamp.c_str());
    } else {
        CCoreAppServerAddressesManager::writeStamp(kInfoData, store);
    }
    m_endpoints.saveAdditionalAddresses(kInfoData4);
    m_endpoints.saveCurrentAddress(kInfoData2);
    if (m_proxyForConnection)
        saveProxies();
}

// ---- additional servers ----

bool CCoreAppConnectionManager::requestAdditionalServers(bool quiet, LookupCallback callback)
{
    return requestAdditionalServers(!quiet, CStringUtf8(), std::move(callback));
}

bool CCoreAppConnectionManager::requestAdditionalServers(bool postDisconnected, const CStringUtf8& url,
                                                         LookupCallback callback)
{
    if (url.empty())
        return false;
    m_lookupCallback = std::move(callback);
    auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::Get, url);
    request->tag = kLookupTag;
    CNetworkRequest* sent = request.get();
    m_lookupPending = true;
    const auto result = m_networkClient->executeRequest(std::move(request), this, false, false, true, true);
    if (result == CNetworkClient::ExecuteResult::Pending && sent->isPending && postDisconnected)
        postLobbyDisconnected();
    return true;
}

void CCoreAppConnectionManager::onLookupReply(bool succeeded, const CStringUtf8& text)
{
    m_lookupPending = false;
    Texts found;
    if (succeeded) {
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text.data(), qsizetype(text.size())));
        const QJsonObject root = document.object();
        if (document.isObject() && root.value("Status").toInt(-1) == 0 && root.value("Answer").isArray()) {
            for (const QJsonValue& element : root.value("Answer").toArray()) {
                const QJsonObject record = element.toObject();
                if (!element.isObject() || record.value("type").toInt() != 16 || !record.contains("data"))
                    continue;
                const QJsonValue data = record.value("data");
                if (data.isArray()) {
                    for (const QJsonValue& piece : data.toArray())
                        if (piece.isString())
                            found.push_back(utf8(piece.toString()));
                } else if (data.isString()) {
                    for (const QString& piece : data.toString().split(','))
                        found.push_back(utf8(piece));
                }
            }
        }
    }
    LookupCallback callback = std::move(m_lookupCallback);
    m_lookupCallback = nullptr;
    if (callback)
        callback(found);
}

void CCoreAppConnectionManager::addAdditionalEndpoints(const Texts& addresses)
{
    m_endpoints.m_additionalObtained = true;
    m_endpoints.removeAdditionalAddresses();
    if (addresses.empty())
        return;
    for (const CHttpEndpoint& endpoint : readLobbyEndpoints(m_config, &addresses))
        m_endpoints.addAddress(endpoint);
}

void CCoreAppConnectionManager::onAdditionalServersAfterPings(const Texts& addresses)
{
    if (!m_endpointPingPending)
        return;
    addAdditionalEndpoints(addresses);
    qCInfo(lcConnection) << "Additional frontend servers gotten, cnt:" << m_endpoints.additional().size();
    if (!m_endpoints.additional().empty() && m_endpoints.selectNextAddress(false)) {
        qCInfo(lcConnection).noquote() << "Start pinging of additional frontend servers, curr:" << qt(endpointText());
        report(1, "Additional frontend servers gotten, switch to additional endpoint and ping");
        pingOrConnect();
        return;
    }
    onAllPingsFailed();
}

void CCoreAppConnectionManager::onAdditionalServersAfterDisconnections(const Texts& addresses)
{
    addAdditionalEndpoints(addresses);
    if (!m_endpoints.additional().empty() && m_endpoints.selectNextAddress(false)) {
        qCInfo(lcConnection).noquote() << "Start connection to additional frontend servers, cnt:"
                                       << m_endpoints.additional().size() << ", curr:" << qt(endpointText());
        report(1, "Start connection to additional frontend servers");
        pingOrConnect();
        return;
    }
    useAnotherEndpoint();
}

} // namespace Poker::cc
