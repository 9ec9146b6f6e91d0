#include "formsmanager/CAppFormsManagerHost.h"

#include "appmanager/CQmlAppManager.h"
#include "cdm/engine/CClientDataModel.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/app/CStringsSource.h"
#include "config/CPokerConfiguration.h"
#include "forms/IFormModelContext.h"

namespace Poker::models {

namespace {

vex::base::CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return vex::base::CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Limit type 1 of the limits record: a cooling-off period.
constexpr int kCoolingOffLimit = 1;

} // namespace

QObject* CAppFormsManagerHost::mainForm() const
{
    return m_manager.mainForm();
}

QObject* CAppFormsManagerHost::mainWindow() const
{
    return m_manager.mainWindow();
}

UiIdiom CAppFormsManagerHost::idiom() const
{
    using Poker::cc::CCoreSimpleAppManager;
    return CCoreSimpleAppManager::isPhone() ? UiIdiom::Phone
           : CCoreSimpleAppManager::isTablet() ? UiIdiom::Tablet
                                               : UiIdiom::Desktop;
}

FormsConfiguration CAppFormsManagerHost::configuration() const
{
    const Poker::common::CPokerConfiguration& config = *Poker::common::CPokerConfiguration::instance();
    return {config.m_alwaysConfirmClosingApp, config.m_disableAccountCreation, config.m_useGeoLocationReporting,
            config.m_useGeoLocationStartAtTableOpen, config.m_bringTableToFrontAfterMilliseconds};
}

QString CAppFormsManagerHost::translate(const QString& key, const QString& value) const
{
    const vex::base::CStringUtf8 text = Poker::cc::CStringsSource::global().translate(utf8(key));
    return QString::fromUtf8(text.c_str()).replace(QStringLiteral("%1"), value);
}

void CAppFormsManagerHost::showErrorAlert(const QString& text, const QString& caption, bool fromMainForm)
{
    m_manager.showErrorAlert(utf8(text), utf8(caption), fromMainForm);
}

void CAppFormsManagerHost::trackScreenView(const QString& screenName)
{
    m_manager.analyticsPushScreenview(screenName);
}

bool CAppFormsManagerHost::performLogout(bool checkSeats)
{
    return m_manager.performLogout(checkSeats);
}

bool CAppFormsManagerHost::requestShowCasinoForm(const QString&, const QString&, bool, const QString&)
{
    const IFormModelContext* context = IFormModelContext::instance();
    return m_manager.requestShowCasinoForm(context && context->isAuthorized());
}

bool CAppFormsManagerHost::hasPermission(std::int32_t permissionId, std::uint32_t itemType, std::uint64_t itemId) const
{
    const Poker::cdm::CClientDataModel* model = m_manager.dataModel();
    return model && model->account().hasPermission(permissionId, itemType, itemId);
}

bool CAppFormsManagerHost::isCoolingOffActive() const
{
    return m_manager.getPlayerLimit('_').hasLimit(kCoolingOffLimit);
}

QString CAppFormsManagerHost::tfaInfoMessage() const
{
    return QString::fromUtf8(m_manager.tfaInfoText().c_str());
}

} // namespace Poker::models
