#pragma once

#include "base/CStringUtf8.h"
#include "protocol/config/CHttpEndpoint.h"

#include <vector>

namespace Poker::models {

// The update side of "Loader.ini": the update-service endpoints, the HTTP proxies, the ping path
// joined to every update URL and the template that turns a host into an additional URL.
struct LoaderEndpoints {
    std::vector<CHttpEndpoint> update;
    std::vector<CHttpEndpoint> proxies;
    vex::base::CStringUtf8 pingPath;
    vex::base::CStringUtf8 urlTemplate;
};

// Reads the [Update-Win32] keys of the file at `iniPath` (the early-access keys when asked). A
// missing file gives the defaults: no proxies and the placeholder "http://", which has no host.
LoaderEndpoints readLoaderEndpoints(const vex::base::CStringUtf8& iniPath, bool earlyAccess);

// "%1" becomes the host, "%" and another character that character, a trailing "%" is dropped.
vex::base::CStringUtf8 expandUrlTemplate(const vex::base::CStringUtf8& urlTemplate, const vex::base::CStringUtf8& host);

// An update endpoint of a URL, with the ping path joined to it when there is one.
CHttpEndpoint updateEndpoint(const vex::base::CStringUtf8& url, const vex::base::CStringUtf8& pingPath);

// The text without leading and trailing blanks (tab, line feed, vertical tab, carriage return, space).
vex::base::CStringUtf8 trimmedBlanks(const vex::base::CStringUtf8& text);

// A proxy endpoint: "https://" goes in front of a text without a scheme.
CHttpEndpoint proxyEndpoint(const vex::base::CStringUtf8& text);

} // namespace Poker::models
