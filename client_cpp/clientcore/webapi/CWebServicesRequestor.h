#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/network/INetworkClientEvents.h"
#include "clientcore/webapi/CWebServicesDataItem.h"
#include "clientcore/webapi/IWebApiEnvironment.h"
#include "clientcore/webapi/WebApiRequestType.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QJsonObject;

namespace Poker::cc {

class CNetworkClient;
class CNetworkRequest;
class IWebServicesRequestorEvents;

// The client of the service's web API. A request is named by its type, carries its parameters as
// a value tree and gets an id at once; its result reaches the listeners later. Before working with
// an endpoint the requestor pings it and moves on to the next one of its group when the ping
// fails; requests made meanwhile wait and go out afterwards with their ids. GUI thread only.
class CWebServicesRequestor : public INetworkClientEvents {
public:
    // Which API: the services URL (no client items), the web API, the second API.
    enum UrlKind : std::int32_t { ServicesUrl = 0, WebApi = 1, Api2 = 2 };
    struct Result {
        std::int32_t id = 0; // 0: not started, see error
        vex::base::CStringUtf8 error;
    };

    CWebServicesRequestor(CNetworkClient& client, IWebApiEnvironment& environment, vex::base::CStringUtf8 defaultUrlOptionName,
                          vex::base::CStringUtf8 endpointGroupName, std::int32_t urlKind);
    ~CWebServicesRequestor();
    CWebServicesRequestor(const CWebServicesRequestor&) = delete;
    CWebServicesRequestor& operator=(const CWebServicesRequestor&) = delete;

    Result executeRequest(int type, const CWebServicesDataItem& parameters, std::uint64_t extra1 = 0, std::uint64_t extra2 = 0);
    Result executeRequest(int type, std::uint64_t extra1 = 0, std::uint64_t extra2 = 0);
    void addListener(IWebServicesRequestorEvents* listener);
    void removeListener(IWebServicesRequestorEvents* listener);

    // Re-reads the configured URL and the endpoint group; run at construction and after every
    // client configuration.
    void initialize();

    const vex::base::CStringUtf8& baseUrl() const { return m_baseUrl; }
    bool isPinging() const { return m_pingInProgress; }
    const CWebApiEndpoint& currentEndpoint() const { return m_currentEndpoint; }
    std::size_t pendingCount() const { return m_pendingRequests.size(); }

    // The path of a type below the base URL (empty for an unknown type, or a custom request
    // without "endpoint"); query items of the path included.
    vex::base::CStringUtf8 requestPath(int type, const CWebServicesDataItem& parameters, std::uint64_t extra1,
                                       std::uint64_t extra2) const;
    // Success and result tree of an answer object.
    static bool parseResponse(int type, const QJsonObject& response, CWebServicesDataItem& result);

    // Log text with the values of "auth=" and "deviceId=" items and of secret JSON members
    // (tokens, passwords) replaced by "...".
    static vex::base::CStringUtf8 maskSensitiveValues(const vex::base::CStringUtf8& text);
    // What of a response body goes into the log: masked and cut to kLoggedBodyLimit bytes.
    static vex::base::CStringUtf8 loggableBody(const vex::base::CStringUtf8& text);
    static constexpr std::size_t kLoggedBodyLimit = 512;

    // The process-wide id counter; ids are never 0.
    static void setLastRequestId(std::int32_t id);

    // INetworkClientEvents
    void onRequestStarted(CNetworkClient& client, const CNetworkRequest& request) override;
    void onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                           const vex::base::CStringUtf8& text) override;
    bool isSuccessfulResponse(CNetworkClient& client, const CNetworkRequest& request,
                              const vex::base::CStringUtf8& text) override;
    using INetworkClientEvents::isSuccessfulResponse;

private:
    struct InFlight {
        std::int32_t type;
        std::int32_t id;
    };
    struct Pending {
        std::int32_t type;
        CWebServicesDataItem parameters;
        std::uint64_t extra1;
        std::uint64_t extra2;
        std::int32_t id;
    };

    void sendRequest(std::int32_t id, int type, const CWebServicesDataItem& parameters, std::uint64_t extra1,
                     std::uint64_t extra2);
    std::unique_ptr<CNetworkRequest> buildRequest(int type, const CWebServicesDataItem& parameters, std::uint64_t extra1,
                                                  std::uint64_t extra2, bool& multipart) const;
    vex::base::CStringUtf8 decoratedUrl(vex::base::CStringUtf8 url) const;
    bool isInsecureForKind() const;
    vex::base::CStringUtf8 urlKindName() const;

    // Endpoints and fail-over.
    void pingCurrentEndpoint();
    bool isPingReply(const CNetworkRequest& request) const;
    void onPingFinished(bool succeeded, const vex::base::CStringUtf8& text);
    void startWorking(const char* reportText);
    void executePendingRequests();
    void report(IWebApiEnvironment::Level level, const char* text, const char* key, const vex::base::CStringUtf8& value);

    // Answers.
    void deliver(int type, std::int32_t id, bool succeeded, const CWebServicesDataItem& result, const QJsonObject& raw);
    void finishRequest(const InFlight& entry, bool succeeded, const vex::base::CStringUtf8& text);

    CNetworkClient& m_networkClient;
    IWebApiEnvironment& m_environment;
    vex::base::CStringUtf8 m_defaultUrlOptionName;
    vex::base::CStringUtf8 m_endpointGroupName;
    vex::base::CStringUtf8 m_baseUrl;
    std::int32_t m_urlKind;
    std::vector<CWebApiEndpoint> m_endpoints;
    CWebApiEndpoint m_currentEndpoint;
    bool m_pingInProgress = false;
    std::uint64_t m_pingTag = 0;
    std::vector<IWebServicesRequestorEvents*> m_listeners;
    // Keyed by the tag each record carries, never by the record's address: a record freed by the
    // client and a new one at the same address must not be taken for each other.
    std::map<std::uint64_t, InFlight> m_requestsInFlight;
    std::vector<Pending> m_pendingRequests;
    std::uint64_t m_lastTag = 0;
};

} // namespace Poker::cc
