#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "cdm/connection/CServerCB.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker {
class CHttpEndpoint;
class CMessage;
}

namespace Poker::cdm {

class IConnectionOwner;

// The switchboard between the server connections and the data model: routes received
// messages to their handlers, keeps the table of requests waiting for an answer, matches
// answers by "srcMsgId", and answers overdue requests locally (reconnecting a server that
// went silent). One lock guards everything and is held while handlers run.
class CDispatcher {
public:
    using MessageHandler = std::function<void(IConnectionOwner&, CServerCB*, const std::shared_ptr<CMessage>&)>;
    using ResponseHandler = std::function<void(IConnectionOwner&, CServerCB*, const std::shared_ptr<CMessage>& request,
                                               const std::shared_ptr<CMessage>& response, const void* requester)>;

    struct PendingRequest {
        std::int64_t sentAt = 0; // monotonic milliseconds
        std::shared_ptr<CMessage> request;
        CServerRef server;
        const void* requester = nullptr;
        bool timeoutLogged = false;
    };

    explicit CDispatcher(IConnectionOwner& model);

    void registerMessageHandler(int type, MessageHandler handler);
    void registerResponseHandler(int requestType, ResponseHandler handler);
    // Keeps a copy of the request until it is answered; the caller sends it afterwards.
    void registerRequest(CServerCB* server, const std::shared_ptr<CMessage>& message, const void* requester);
    void dispatch(CServerCB* server, const std::shared_ptr<CMessage>& message);
    // Lock held by the caller.
    void handleResponse(std::uint64_t srcMsgId, CServerCB* server, const std::shared_ptr<CMessage>& response);
    void checkTimeouts();
    // The monotonic millisecond at which checkTimeouts next has a request to fail; the
    // largest value when no pending request is still within its time.
    std::int64_t nextTimeoutDue() const;
    void removePendingRequests(const std::vector<std::uint64_t>& ids);
    std::shared_ptr<CMessage> findPendingRequest(std::uint64_t id) const;
    std::vector<std::uint64_t> getPendingRequestIds(const CHttpEndpoint& endpoint) const;
    std::vector<std::pair<std::shared_ptr<CMessage>, double>> getPendingRequestsWithAge(int type) const;
    void getPendingRequests(int type, std::vector<std::shared_ptr<CMessage>>& out) const;
    bool isPingPending(const CServerCB* server) const;
    // Age in seconds of the first pending request of the type whose fields match.
    bool getPendingRequestAge(int type, double& age) const;
    bool getPendingRequestAge(int type, const char* intField, int value, double& age) const;
    bool getPendingRequestAge(int type, const char* idField, std::uint64_t id, double& age) const;
    bool getPendingRequestAge(int type, const char* idField, std::uint64_t id, const char* uintField, unsigned value,
                              double& age) const;
    bool getPendingRequestAge(int type, const char* idField, std::uint64_t id, const char* uintField, unsigned value,
                              const char* intField, int value3, double& age) const;
    bool hasPendingRequests() const;
    void clearPendingRequests();
    int timeoutSeconds() const noexcept { return m_timeoutSeconds; }
    // Tests shorten the time-out.
    void setTimeoutSeconds(int seconds) { m_timeoutSeconds = seconds; }

private:
    using Table = std::unordered_map<std::uint64_t, PendingRequest>;
    void removePendingRequest(Table::iterator entry);
    double ageOf(const PendingRequest& entry) const;
    // Seconds a request may wait for its answer (pings wait less).
    double limitOf(const PendingRequest& entry) const;
    bool firstAge(int type, const std::function<bool(const CMessage&)>& matches, double& age) const;

    mutable vex::base::CCriticalSection m_lock;
    std::atomic<int> m_timeoutSeconds; // read by the worker, set from any thread
    IConnectionOwner& m_model;
    std::unordered_map<int, MessageHandler> m_messageHandlers;
    std::unordered_map<int, ResponseHandler> m_responseHandlers;
    Table m_pendingRequests;
};

} // namespace Poker::cdm
