#pragma once

#include "base/CStringUtf8.h"

#include <utility>
#include <vector>

namespace Poker::cc {

// One endpoint of a web-API endpoint group of the client configuration.
struct CWebApiEndpoint {
    bool pinged = false;
    bool available = false; // the last completed ping succeeded
    vex::base::CStringUtf8 url;
    vex::base::CStringUtf8 pingPath;
};

// What a web-API requestor needs from the application: the client configuration, the URL
// decoration, the notification queue and the crash-report service. The application core
// implements it; tests give their own.
class IWebApiEnvironment {
public:
    using Extras = std::vector<std::pair<const char*, vex::base::CStringUtf8>>;
    enum Level { Info = 0, Warning = 1, Error = 2 };

    // URL of the client configuration's custom option; empty before the configuration arrives.
    virtual vex::base::CStringUtf8 configuredUrl(const vex::base::CStringUtf8& optionName) = 0;
    virtual std::vector<CWebApiEndpoint> endpointGroup(const vex::base::CStringUtf8& groupName) = 0;
    // Keeps the ping result in the configuration for the next initialisation.
    virtual void setEndpointState(const vex::base::CStringUtf8& /*groupName*/, const CWebApiEndpoint&) {}
    // The configuration's web-API client id.
    virtual vex::base::CStringUtf8 clientId() = 0;
    virtual vex::base::CStringUtf8 language() { return {}; }
    // Adds the client's standard query items, among them the player's "auth" and the device id.
    // The requestor calls it for https URLs only.
    virtual vex::base::CStringUtf8 decorateUrl(const vex::base::CStringUtf8& url) { return url; }
    // ntHttpEndpointActivated: the group's requests now go to this base URL.
    virtual void endpointActivated(const vex::base::CStringUtf8& /*groupName*/, const vex::base::CStringUtf8& /*url*/) {}
    // A crash-report message with the feature's fixed text.
    virtual void report(Level, const char* /*text*/, const Extras&) {}
    // The banner places answer, as QML reads it.
    virtual void setBannerText(const vex::base::CStringUtf8&) {}

protected:
    ~IWebApiEnvironment() = default;
};

} // namespace Poker::cc
