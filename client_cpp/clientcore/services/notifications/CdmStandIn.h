#pragma once

// STAND-IN for the parts of the client data model (Poker::cdm) that the notification pump and sink
// were written against before the real model landed: the notification record, the notification
// queue, the external-worker hook with the data model's worker loop and the few data-model states
// the sink reads. Everything lives in this one header and its source, in namespace
// Poker::cc::standin, and reaches the rest of the code only through the aliases at the end; the
// users move to cdm::CClientDataModel one by one.


#include "clientcore/services/notifications/IAppManagerLink.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Poker {
class CHttpEndpoint;
}

namespace Poker::cc::standin {

// Notification type numbers used by the services.
enum NotificationType : int {
    ntConnected = 2,
    ntDisconnected = 3,
    ntClientConfigured = 6,
    ntResponse = 10,
    ntRequestStarted = 11,
    ntRequestFinished = 12,
    ntLoginStateChanged = 15,
    ntAccountChanged = 16,
    ntInternalProductsReceived = 129,
    ntInternalPurchaseFinished = 130,
    ntCountryDetected = 131,
    ntProxySettingsChanged = 132,
};

// What the sink reads of a protocol message: its type and a few named fields. The real message
// (Poker::CMessage with its field holders) replaces it once the catalogue is in.
struct CMessageView {
    int typeId = 0;
    std::map<std::string, std::int64_t> intFields;
    std::map<std::string, std::string> textFields;

    bool hasField(const std::string& name) const { return intFields.count(name) || textFields.count(name); }
    // Reading a field of another kind is a catalogue mismatch; it throws ELogicError like the real
    // field holders do.
    std::int64_t intField(const std::string& name) const;
    std::string textField(const std::string& name) const;
};

class CNotification {
public:
    explicit CNotification(int type) : m_type(type) {}

    int type() const noexcept { return m_type; }
    void setTag(const std::string& tag) { m_params["tag"] = tag; }
    std::string tag() const { return param("tag"); }
    void setParam(const std::string& name, const std::string& value) { m_params[name] = value; }
    void setParamInt(const std::string& name, std::int64_t value) { m_params[name] = std::to_string(value); }
    std::string param(const std::string& name) const;
    std::int64_t getIntParam(const std::string& name) const; // 0 when absent or not a number
    std::int64_t intParam() const { return getIntParam("intParam"); }

    std::shared_ptr<const CMessageView> m_request;
    std::shared_ptr<const CMessageView> m_response;
    const void* m_requester = nullptr; // the sink or receiver that sent the request

private:
    int m_type;
    std::map<std::string, std::string> m_params;
};

// The data model's notification queue: any thread appends, the pump takes from the front.
class CNotificationQueue {
public:
    void push(std::unique_ptr<CNotification> notification);
    void postNotification(int type) { push(std::make_unique<CNotification>(type)); }
    std::unique_ptr<CNotification> takeFront();
    std::size_t size() const;

private:
    mutable std::mutex m_lock;
    std::deque<std::unique_ptr<CNotification>> m_items;
};

// Called once per pass of the data model's worker thread.
class IExternalWorker {
public:
    virtual void pumpOnce() = 0;

protected:
    ~IExternalWorker() = default;
};

class CClientDataModel {
public:
    CClientDataModel() = default;
    ~CClientDataModel() { stopWorker(); }
    CClientDataModel(const CClientDataModel&) = delete;
    CClientDataModel& operator=(const CClientDataModel&) = delete;

    CNotificationQueue& notificationQueue() noexcept { return m_queue; }

    // Set and cleared under the lock the worker thread holds around its call, so once a clear has
    // returned no pass is inside the old worker and none can start in it.
    void setExternalWorker(IExternalWorker* worker);
    // One pass's call of the external worker (the worker thread's loop; tests call it directly).
    // Exceptions are logged and the pass ends, as the worker loop does.
    void runExternalWorker();

    // The worker thread: a pass (here only the external worker) then a sleep, until stopped.
    void startWorker(std::chrono::microseconds sleep = std::chrono::milliseconds(20));
    void stopWorker();

    // States the sink reads.
    std::atomic<bool> m_authorized{false};
    std::atomic<bool> m_hasPendingRequests{false};
    std::atomic<bool> m_authorizationRequiredReported{false};
    std::string m_registrationNick;
    std::unordered_set<std::int64_t> m_closedTables;
    // Client configuration switches the sink reads.
    std::string m_phoneNumberLogonPrefix;
    bool m_useGoogleAnalytics = false;
    bool m_useWebengage = false;

    // The lobby connection as the connection manager drives it: the real data model connects on
    // its worker thread and reports ntConnecting/ntConnected/ntDisconnected; here the calls go to
    // whatever the owner installed (tests record them).
    void connectToLobby(const Poker::CHttpEndpoint& endpoint)
    {
        if (m_onConnectToLobby)
            m_onConnectToLobby(endpoint);
    }
    void resetLobbyEndpoint()
    {
        if (m_onResetLobbyEndpoint)
            m_onResetLobbyEndpoint();
    }
    std::function<void(const Poker::CHttpEndpoint&)> m_onConnectToLobby;
    std::function<void()> m_onResetLobbyEndpoint;
    std::atomic<int> m_keepAliveIntervalSecs{15};
    std::atomic<bool> m_isConnected{false}; // the lobby reported itself connected at least once

    // The parts of the server's client configuration the connection manager reads, under its lock.
    struct ClientConfiguration {
        using Pairs = std::vector<std::pair<std::string, std::string>>;
        Pairs updateUrls;                          // "UpdateURL": URL and ping path
        std::map<std::string, Pairs> endpointGroups; // "update", "frontendUrl": URL and second text
        std::vector<std::string> endpoints;        // the plain endpoint list
    };
    ClientConfiguration clientConfiguration() const
    {
        std::lock_guard guard(m_configurationLock);
        return m_clientConfiguration;
    }
    void setClientConfiguration(ClientConfiguration configuration)
    {
        std::lock_guard guard(m_configurationLock);
        m_clientConfiguration = std::move(configuration);
    }

private:
    mutable std::mutex m_configurationLock;
    ClientConfiguration m_clientConfiguration;
    CNotificationQueue m_queue;
    std::mutex m_workerLock;
    IExternalWorker* m_externalWorker = nullptr;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Protocol message type numbers the sink tests.
enum MessageType : int {
    mtResult = 1,
    mtLogin = 4,
    mtSitDown = 11,
    mtGetTableState = 14,
    mtPlayerCommand = 161,
    mtUnreserveSeat = 163,
    mtSubscribeTournament = 184,
    mtTableSitDownBuyInRangeRequest = 191,
    mtGetClubTablesList = 508,
    mtGetClubTournamentsList = 560,
    mtSubscribeTable = 668,
    mtLoginResult = 829,
};

} // namespace Poker::cc::standin

namespace Poker::cc {
using CNotification = standin::CNotification;
using CNotificationQueue = standin::CNotificationQueue;
using IExternalWorker = standin::IExternalWorker;
using CClientDataModel = standin::CClientDataModel;
} // namespace Poker::cc
