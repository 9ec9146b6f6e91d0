#pragma once

#include "clientcore/network/INetworkClientEvents.h"

#include <QObject>

#include <functional>

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

class CNetworkClient;

// Finds the country of the public IP address once per run with an outside geolocation service,
// keeps it in the per-user settings ("CountryIsoCode", "CountryName") and announces it as
// ntCountryDetected. A stored country is announced at once; a changed answer once more.
class CCoreAppIpAddressLocationDetector : public QObject, public INetworkClientEvents {
public:
    // Crash-report sink for failures: the body or error text.
    using Reporter = std::function<void(const vex::base::CStringUtf8& text)>;

    // serviceUrl: scheme and host of the service, https only (any other scheme asks nothing).
    CCoreAppIpAddressLocationDetector(cdm::CClientDataModel& dataModel, CNetworkClient& client, const QString& serviceUrl,
                                      Reporter reporter = {});
    ~CCoreAppIpAddressLocationDetector() override;

    const vex::base::CStringUtf8& countryIsoCode() const { return m_countryIsoCode; }
    const vex::base::CStringUtf8& countryName() const { return m_countryName; }

    void onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                           const vex::base::CStringUtf8& text) override;

private:
    void firstStep();
    void postCountry();
    void fail(const vex::base::CStringUtf8& text);

    cdm::CClientDataModel& m_dataModel;
    CNetworkClient& m_client;
    QString m_queryUrl;
    Reporter m_reporter;
    vex::base::CStringUtf8 m_countryIsoCode;
    vex::base::CStringUtf8 m_countryName;
};

} // namespace Poker::cc
