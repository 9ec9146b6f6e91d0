#include "appmanager/CQmlAppManager.h"

#include "appmanager/QtText.h"

#include "cdm/engine/CClientDataModel.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/app/CStringsSource.h"
#include "clientcore/location/CGeoLocationProcessor.h"

#include <QPointer>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

constexpr int kLogoutRequest = 5;

// The bundle's text of `key` with every "%1" replaced by the bundle's text of `argument`.
CStringUtf8 translateWith(const char* key, const CStringUtf8& argument)
{
    CStringsSource& strings = CStringsSource::global();
    return utf8(qs(strings.translate(key)).replace(QStringLiteral("%1"), qs(strings.translate(argument))));
}

// The first key's text when the bundle has it, else the second's.
CStringUtf8 translateEither(const char* key, const char* fallback)
{
    CStringsSource& strings = CStringsSource::global();
    return strings.hasKey(key) ? strings.translate(key) : strings.translate(fallback);
}

} // namespace

void CQmlAppManager::geoLocationChecked(CGeoLocationProcessor&, double, double, bool isValidRegion,
                                        const std::string& errorText)
{
    cdm::CClientDataModel* model = dataModel();
    if (!configuration().useGeoLocationCheckForLogin || isValidRegion || !model || !model->session().isLoggedIn() ||
        model->isRequestPending(kLogoutRequest))
        return;
    logoutNow();
    if (!aliveMainForm() || m_isLocationAlertShown)
        return;
    m_isLocationAlertShown = true;
    QPointer<CQmlAppManager> self(this);
    showWarningAlertMessage(translateWith("error-message.incorrect-location-for-login", CStringUtf8(errorText.data(), errorText.size())),
                            "Velmora", [self](bool) {
                                if (self)
                                    self->m_isLocationAlertShown = false;
                            },
                            true, {});
}

void CQmlAppManager::geoLocationFailed(CGeoLocationProcessor& processor, const std::string& errorKey,
                                       bool isAccessError)
{
    if (!configuration().useGeoLocationCheckForLogin && !m_flowSettings.useGeoLocationStartAtLogin) {
        if (m_flowSettings.useGeoLocationStartAtTableOpen)
            showTableLocationAlert(CStringUtf8(errorKey.data(), errorKey.size()), isAccessError, true);
        return;
    }
    // A refused access matters only until the first good position: a later failure keeps the
    // position the login was checked with.
    if (!isAccessError || processor.hasPosition() || !performLogout(false))
        return;
    if (!aliveMainForm() || m_isLocationAlertShown)
        return;
    m_isLocationAlertShown = true;
    QPointer<CQmlAppManager> self(this);
    showYesNoQuestionDialog(translateWith("error-message.error-checking-location-for-login", CStringUtf8(errorKey.data(), errorKey.size())),
                            "Velmora", [self](bool yes) {
                                if (!self)
                                    return;
                                if (yes)
                                    CCoreSimpleAppManager::openLocationPrivacySettings();
                                self->m_isLocationAlertShown = false;
                            },
                            translateEither("common-string.button.settings", "common-string.settings"),
                            CStringsSource::global().translate("common-string.cancel"), true);
}

} // namespace Poker::cc
