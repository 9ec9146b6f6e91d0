#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QString;

namespace Poker::cc {

// An ordered list of URL parameters (key, value).
using UrlParam = std::pair<vex::base::CStringUtf8, vex::base::CStringUtf8>;
using UrlParamList = std::vector<UrlParam>;

// Stores the pair: an empty key is ignored, an existing key (byte-wise equal) gets the new value,
// any other pair is appended.
void setUrlParam(UrlParamList& list, const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value);

// The URL with the query item set: the first item of that key is removed and (key, value) is
// appended at the end of the query, percent-encoded so that "+", "&", "=" and "@" in a value
// reach the server as they are. The text is parsed tolerantly; the result is fully encoded.
vex::base::CStringUtf8 setUrlQueryItem(const vex::base::CStringUtf8& url, const vex::base::CStringUtf8& key,
                                       const vex::base::CStringUtf8& value);

// True when a URL may carry the player's session token and device id: https, the local schemes
// (file, qrc, the client's own "poker") or a loopback host. A plain-text transport to any other
// host would hand the token to whoever sits on the path.
bool isSafeForSessionToken(const vex::base::CStringUtf8& url);
// 127.0.0.1, ::1 or "localhost" (any letter case): plain text to it never leaves the machine.
bool isLoopbackHost(const QString& host);

// What the decoration reads of the application; the manager gathers it.
struct WebClientContext {
    // Whether the configuration trusts the URL (its hosts and schemes); the transport rule of
    // `isSafeForSessionToken` is applied on top of it.
    std::function<bool(const vex::base::CStringUtf8&)> isTrusted;
    UrlParamList externalAuthorization;
    UrlParamList persistent;
    vex::base::CStringUtf8 language; // empty: "en"
    vex::base::CStringUtf8 auth;
    std::int32_t tzMinutes = 0;
    vex::base::CStringUtf8 skin;
    vex::base::CStringUtf8 clientType;
    vex::base::CStringUtf8 deviceId;
    vex::base::CStringUtf8 webApiUrl;
    vex::base::CStringUtf8 clientId;
    vex::base::CStringUtf8 api2Url;
    vex::base::CStringUtf8 design;
    std::uint64_t playerId = 0;
    vex::base::CStringUtf8 sentryDsn;
};

// Completes a web client URL with the client's query items (see the manager's
// `decorateWebClientUrl`). Every item is set with `setUrlQueryItem`, so a key already in the URL
// keeps only its last value, at the end.
vex::base::CStringUtf8 decorateWebClientUrl(const vex::base::CStringUtf8& url, const UrlParamList& params,
                                            const WebClientContext& context);

// The URL text with every secret query value ("auth", "deviceId", tokens) replaced by "...", for logs.
vex::base::CStringUtf8 maskedUrl(const vex::base::CStringUtf8& url);

} // namespace Poker::cc
