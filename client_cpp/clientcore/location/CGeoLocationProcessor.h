#pragma once

#include "clientcore/location/IGeoLocationProcessorEvents.h"
#include "clientcore/webapi/IWebServicesRequestorEvents.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace Poker::cc {

class CWebServicesRequestor;

// Finds the device's position through the platform's position source and, for the login check,
// has the web API say whether the player may log in from there. Without any position source the
// listeners hear "error-message.geo-location.no-source". GUI thread only.
class CGeoLocationProcessor : public QObject, public IWebServicesRequestorEvents {
    Q_OBJECT
public:
    struct Config {
        bool loginCheck = false;   // useGeoLocationCheckForLogin
        bool reporting = false;    // useGeoLocationReporting
        bool checkByCountries = false; // useGeoLocationCheckForLoginWithCountries is not empty
        std::string clientId;      // webApiClientId
    };
    enum Permission { Granted, Denied, Undetermined };
    // Answers a permission request later (asynchronously) through the callback.
    using PermissionRequest = std::function<void(std::function<void(bool granted)>)>;

    CGeoLocationProcessor(CWebServicesRequestor& webApi, Config config);
    ~CGeoLocationProcessor() override;

    void addListener(IGeoLocationProcessorEvents* listener);
    void removeListener(IGeoLocationProcessorEvents* listener);
    void refreshListener(IGeoLocationProcessorEvents* listener);
    void requestLocationDetection();
    void stopLocationDetection(bool stopSource);

    // Platform seams: Qt 6.4 has no permission API, so the default check answers "granted"; the
    // default source factory is Qt's default source, then each available one.
    void setPermissionCheck(std::function<Permission()> check) { m_permissionCheck = std::move(check); }
    void setPermissionRequest(PermissionRequest request) { m_permissionRequest = std::move(request); }
    void setSourceFactory(std::function<QGeoPositionInfoSource*(QObject* parent)> factory)
    {
        m_sourceFactory = std::move(factory);
    }

    bool hasPosition() const { return m_hasPosition; }
    bool checkDone() const { return m_checkDone; }
    bool canLogin() const { return m_canLogin; }
    const std::string& region() const { return m_region; }
    const std::string& errorText() const { return m_errorText; }
    int errorCode() const { return m_errorCode; }
    QGeoPositionInfoSource* source() const { return m_source; }

    void webServiceRequestDidFinish(CWebServicesRequestor& requestor, int requestType, int requestId, bool succeeded,
                                    const CWebServicesDataItem& response) override;

public slots:
    void onError(int positioningError);
    void onPositionUpdated(const QGeoPositionInfo& update);
    void onUpdateTimeout();

private:
    void startLocationDetection();
    void checkByWebService();
    void takePosition(double latitude, double longitude);
    void listen(bool on);
    template <class Call>
    void notifyAll(Call call);

    CWebServicesRequestor& m_webApi;
    Config m_config;
    QGeoPositionInfoSource* m_source = nullptr;
    bool m_permissionPending = false;
    bool m_hasPosition = false;
    bool m_checkDone = false;
    bool m_canLogin = false;
    double m_latitude = 0;
    double m_longitude = 0;
    std::string m_region;
    std::string m_errorText;
    int m_errorCode = 3;
    int m_pendingRequestId = 0;
    bool m_stopRequested = false;
    std::vector<IGeoLocationProcessorEvents*> m_listeners;
    std::function<Permission()> m_permissionCheck;
    PermissionRequest m_permissionRequest;
    std::function<QGeoPositionInfoSource*(QObject*)> m_sourceFactory;
};

} // namespace Poker::cc
