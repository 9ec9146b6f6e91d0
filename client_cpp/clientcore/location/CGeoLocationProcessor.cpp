#include "clientcore/location/CGeoLocationProcessor.h"

#include "base/system/CCrashReportMessage.h"
#include "clientcore/webapi/CWebServicesDataItem.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "clientcore/webapi/WebApiRequestType.h"

#include <QGeoCoordinate>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcGeo, "CC.GeoLocation")

namespace Poker::cc {

namespace {

void crashReport(const char* text, int positionError = -1)
{
    vex::base::system::CCrashReportMessage message(2);
    message << text;
    if (positionError >= 0)
        message.addExtra("positionError", std::to_string(positionError).c_str());
}

QString dms(double latitude, double longitude)
{
    return QGeoCoordinate(latitude, longitude).toString(QGeoCoordinate::DegreesMinutesSecondsWithHemisphere);
}

// The distance rule compares absolute values: 10 and -10 degrees count as the same place.
bool within(double a, double b, double limit)
{
    return std::fabs(std::fabs(a) - std::fabs(b)) <= limit;
}

} // namespace

CGeoLocationProcessor::CGeoLocationProcessor(CWebServicesRequestor& webApi, Config config)
    : m_webApi(webApi), m_config(std::move(config))
{
    m_permissionCheck = [] { return Granted; };
    m_sourceFactory = [](QObject* parent) -> QGeoPositionInfoSource* {
        qCInfo(lcGeo) << "startLocationDetection: creating default source...";
        if (auto* source = QGeoPositionInfoSource::createDefaultSource(parent))
            return source;
        const QStringList names = QGeoPositionInfoSource::availableSources();
        qCInfo(lcGeo).noquote() << QStringLiteral("startLocationDetection: no default source, check available (count = %1)")
                                       .arg(names.size());
        for (const QString& name : names)
            if (auto* source = QGeoPositionInfoSource::createSource(name, parent))
                return source;
        return nullptr;
    };
}

CGeoLocationProcessor::~CGeoLocationProcessor()
{
    stopLocationDetection(true);
    m_webApi.removeListener(this);
}

template <class Call>
void CGeoLocationProcessor::notifyAll(Call call)
{
    const auto listeners = m_listeners;
    for (auto* listener : listeners)
        call(*listener);
}

void CGeoLocationProcessor::listen(bool on)
{
    if (!m_config.loginCheck)
        return;
    if (on)
        m_webApi.addListener(this);
    else
        m_webApi.removeListener(this);
}

void CGeoLocationProcessor::addListener(IGeoLocationProcessorEvents* listener)
{
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end()) {
        m_listeners.erase(it);
        if (m_listeners.empty())
            stopLocationDetection(true);
    }
    m_listeners.push_back(listener);
    refreshListener(listener);
}

void CGeoLocationProcessor::removeListener(IGeoLocationProcessorEvents* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void CGeoLocationProcessor::refreshListener(IGeoLocationProcessorEvents* listener)
{
    if (!m_source)
        return;
    if (m_hasPosition) {
        listener->geoLocationPositionUpdated(*this, m_latitude, m_longitude);
        if (m_checkDone)
            listener->geoLocationChecked(*this, m_latitude, m_longitude, m_canLogin, m_errorText);
        else if (m_pendingRequestId == 0)
            checkByWebService();
    } else if (!m_errorText.empty()) {
        listener->geoLocationFailed(*this, m_errorText, m_errorCode == 0);
    }
}

void CGeoLocationProcessor::requestLocationDetection()
{
    stopLocationDetection(true);
    m_hasPosition = m_checkDone = m_canLogin = m_stopRequested = false;
    m_latitude = m_longitude = 0;
    m_region.clear();
    m_errorText.clear();
    m_errorCode = 3;
    m_pendingRequestId = 0;
    if (m_permissionCheck() == Granted) {
        startLocationDetection();
        return;
    }
    m_permissionPending = true;
    QPointer<CGeoLocationProcessor> self(this);
    auto answer = [self](bool granted) {
        if (!self)
            return;
        if (granted) {
            self->m_permissionPending = false;
            if (!self->m_stopRequested)
                self->startLocationDetection();
            return;
        }
        self->onError(QGeoPositionInfoSource::AccessError);
        self->m_permissionPending = false;
    };
    if (m_permissionRequest)
        m_permissionRequest(answer);
    else
        answer(false);
}

void CGeoLocationProcessor::startLocationDetection()
{
    m_source = m_sourceFactory ? m_sourceFactory(this) : nullptr;
    if (!m_source) {
        qCCritical(lcGeo) << "startLocationDetection: no location sources found";
        crashReport("startLocationDetection: no location sources found");
        m_errorText = "error-message.geo-location.no-source";
        notifyAll([this](IGeoLocationProcessorEvents& l) { l.geoLocationFailed(*this, m_errorText, false); });
        qCInfo(lcGeo) << "startLocationDetection: done";
        return;
    }
    m_source->setUpdateInterval(10 * std::max(m_source->updateInterval(), 1000));
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error error) { onError(int(error)); });
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &CGeoLocationProcessor::onPositionUpdated);
    listen(true);
    qCInfo(lcGeo) << "startLocationDetection: starting of updates...";
    try {
        m_source->startUpdates();
    } catch (...) {
        qCCritical(lcGeo) << "startLocationDetection: a system exception occurred! Stop and skip.";
        crashReport("startLocationDetection: a system exception occurred! Stop and skip.");
        stopLocationDetection(false);
        listen(true);
        checkByWebService();
        m_hasPosition = true;
    }
    qCInfo(lcGeo) << "startLocationDetection: done";
}

void CGeoLocationProcessor::stopLocationDetection(bool stopSource)
{
    listen(false);
    if (m_permissionPending) {
        m_stopRequested = true;
        return;
    }
    if (!m_source)
        return;
    qCInfo(lcGeo) << "stopLocationDetection: stopping...";
    disconnect(m_source, nullptr, this, nullptr);
    QPointer<QGeoPositionInfoSource> source(m_source);
    m_source = nullptr;
    if (stopSource && source)
        source->stopUpdates();
    qCInfo(lcGeo) << "stopLocationDetection: stopped, deleting scheduled.";
    QTimer::singleShot(1000, [source] {
        if (!source)
            return;
        qCInfo(lcGeo) << "stopLocationDetection: deleting source...";
        delete source.data();
        qCInfo(lcGeo) << "stopLocationDetection: deleted.";
    });
}

void CGeoLocationProcessor::onPositionUpdated(const QGeoPositionInfo& update)
{
    if (sender() != m_source || !update.coordinate().isValid())
        return;
    const double latitude = update.coordinate().latitude();
    const double longitude = update.coordinate().longitude();
    if (!m_hasPosition) {
        m_hasPosition = true;
        takePosition(latitude, longitude);
        return;
    }
    if (m_config.loginCheck && !m_config.reporting && within(m_latitude, latitude, 0.001) &&
        within(m_longitude, longitude, 0.001)) {
        qCInfo(lcGeo).noquote() << "position updated: " + dms(latitude, longitude) + " - need stop";
        if (m_pendingRequestId != 0 || !m_checkDone) {
            m_stopRequested = true;
        } else {
            QTimer::singleShot(10, this, [this] { stopLocationDetection(true); });
        }
        return;
    }
    if (within(m_latitude, latitude, 0.01) && within(m_longitude, longitude, 0.01) &&
        !(m_config.loginCheck && !m_checkDone && m_pendingRequestId == 0))
        return;
    takePosition(latitude, longitude);
}

void CGeoLocationProcessor::takePosition(double latitude, double longitude)
{
    qCInfo(lcGeo).noquote() << "position updated: " + dms(latitude, longitude) + ", check by Web Service";
    m_latitude = latitude;
    m_longitude = longitude;
    m_region.clear();
    m_errorText.clear();
    m_errorCode = 3;
    notifyAll([&](IGeoLocationProcessorEvents& l) { l.geoLocationPositionUpdated(*this, latitude, longitude); });
    checkByWebService();
}

void CGeoLocationProcessor::checkByWebService()
{
    if (!m_config.loginCheck || m_config.checkByCountries)
        return;
    // Query items of the request ("%0.13g" degrees).
    CWebServicesDataItem parameters;
    if (m_hasPosition) {
        parameters["latitude"] = CWebServicesDataItem(vex::base::CStringUtf8::fromDouble(m_latitude));
        parameters["longitude"] = CWebServicesDataItem(vex::base::CStringUtf8::fromDouble(m_longitude));
    }
    if (!m_config.clientId.empty())
        parameters["clientId"] = CWebServicesDataItem(vex::base::CStringUtf8(m_config.clientId.data(), m_config.clientId.size()));
    const auto [id, error] = m_webApi.executeRequest(wrCheckLatLongLocation, parameters);
    if (id != 0) {
        m_pendingRequestId = id;
        return;
    }
    const std::string text = error.toStdString();
    notifyAll([&](IGeoLocationProcessorEvents& l) { l.geoLocationFailed(*this, text, false); });
}

void CGeoLocationProcessor::webServiceRequestDidFinish(CWebServicesRequestor& requestor, int requestType, int requestId,
                                                       bool succeeded, const CWebServicesDataItem& response)
{
    if (&requestor != &m_webApi || requestType != wrCheckLatLongLocation || requestId != m_pendingRequestId)
        return;
    qCInfo(lcGeo).noquote() << QStringLiteral("webServiceRequestDidFinish: succeded = %1").arg(int(succeeded));
    m_pendingRequestId = 0;
    const CWebServicesDataItem& data = response.child("data");
    if (succeeded) {
        m_checkDone = true;
        m_canLogin = data.getBool("canLogin");
        m_region = data.child("region").value.toStdString();
        m_errorText = m_canLogin ? std::string() : data.child("error").value.toStdString();
        qCInfo(lcGeo).noquote() << QStringLiteral("isValidRegion: %1, region: %2, error: %3")
                                       .arg(int(m_canLogin))
                                       .arg(QString::fromStdString(m_region), QString::fromStdString(m_errorText));
        notifyAll([this](IGeoLocationProcessorEvents& l) {
            l.geoLocationChecked(*this, m_latitude, m_longitude, m_canLogin, m_errorText);
        });
    }
    if (m_stopRequested && m_checkDone)
        stopLocationDetection(true);
}

void CGeoLocationProcessor::onError(int positioningError)
{
    if ((!m_source && !m_permissionPending) || positioningError == 3 || m_hasPosition)
        return;
    qCCritical(lcGeo).noquote() << QStringLiteral("an error occurred: %1").arg(positioningError);
    crashReport("CGeoLocationProcessor::onError", positioningError);
    m_errorCode = positioningError;
    m_errorText = positioningError == 0   ? "error-message.geo-location.access-error"
                  : positioningError == 1 ? "error-message.geo-location.closed-error"
                                          : "error-message.operation-failed";
    stopLocationDetection(true);
    notifyAll([this](IGeoLocationProcessorEvents& l) { l.geoLocationFailed(*this, m_errorText, m_errorCode == 0); });
}

void CGeoLocationProcessor::onUpdateTimeout()
{
    if (sender() != m_source || m_hasPosition)
        return;
    qCInfo(lcGeo) << "position update timeout!";
    notifyAll([this](IGeoLocationProcessorEvents& l) { l.geoLocationFailed(*this, "error-message.operation-failed", false); });
}

} // namespace Poker::cc
