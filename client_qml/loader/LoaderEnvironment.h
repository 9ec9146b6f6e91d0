#pragma once

#include "base/CStringUtf8.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace Poker::cc {
class CLoadThread;
class CNetworkClient;
} // namespace Poker::cc

namespace Poker::models {

// What the loader model takes from the running application; tests build their own.
struct LoaderEnvironment {
    using Texts = std::vector<vex::base::CStringUtf8>;
    using AddressesCallback = std::function<void(const Texts&)>;

    // The application's HTTP client; null: the model runs one of its own.
    cc::CNetworkClient* networkClient = nullptr;
    vex::base::CStringUtf8 loaderIniPath;
    bool earlyAccess = false;
    std::string endpointsPassPhrase;
    std::string endpointsSalt;
    // A public page whose text holds "Example Domain": a request for it tells whether a proxy works.
    vex::base::CStringUtf8 proxyProbeUrl = "https://example.com/";
    // Asks a service for more update hosts or proxies; false when no request went out. No such
    // service is known to this client yet, so the default answers false.
    std::function<bool(AddressesCallback)> requestAdditionalAddresses = [](const AddressesCallback&) { return false; };
    // The language whose number format shows the downloaded kilobytes.
    std::function<QString()> languageIsoCode = [] { return QStringLiteral("en"); };
    // Settings of the updater beyond its URLs (folders, key, status host); optional.
    std::function<void(cc::CLoadThread&)> configureUpdater;

    // Taken from the application manager and the configuration object.
    static LoaderEnvironment fromApplication();
};

} // namespace Poker::models
