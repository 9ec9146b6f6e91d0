// The core manager as the services' application manager (IAppManagerLink): alerts, the busy
// cursor and failure tracking that the notification sinks and network services ask for.

#include "clientcore/manager/CCoreAppManager.h"

#include "clientcore/webapi/CGoogleAnalytics.h"
#include "clientcore/webapi/CWebEngage.h"

#include "base/logging/CLogger.h"
#include "cdm/engine/CClientDataModel.h"
#include "clientcore/app/CoreTables.h"
#include "clientcore/services/notifications/CNotificationSinkBase.h"

#include <QCursor>
#include <QGuiApplication>

namespace Poker::cc {

namespace {

using vex::base::CStringUtf8;

CStringUtf8 utf8(const std::string& text)
{
    return CStringUtf8(text.data(), text.size());
}

} // namespace

void CCoreAppManager::showErrorAlertMessage(const std::string& text, const std::string& caption)
{
    showErrorAlertMessage(utf8(text), utf8(caption), {}, true, {});
}

void CCoreAppManager::showInfoAlert(const std::string& text, const std::string& caption)
{
    showInfoAlertMessage(utf8(text), utf8(caption), {}, false, {});
}

void CCoreAppManager::trackException(const std::string& text, bool fatal)
{
    if (!m_configuration.useGoogleAnalytics)
        return;
    if (m_analytics)
        m_analytics->trackException(text, fatal);
    reportException(utf8(text), fatal);
}

void CCoreAppManager::trackApplicationFailure(const std::string& text)
{
    if (!m_configuration.useWebengage || !m_dataModel || !m_dataModel->session().isLoggedIn())
        return;
    if (m_webEngage)
        m_webEngage->trackFailure(m_dataModel->account().playerId(), text);
    reportApplicationFailure(utf8(text));
}

void CCoreAppManager::reportException(const CStringUtf8& text, bool fatal)
{
    VEX_LOG_INFO(coreLogger(CoreLog::CoreAppManager), "Exception tracked" << (fatal ? " (fatal): " : ": ") << text);
}

void CCoreAppManager::reportApplicationFailure(const CStringUtf8& text)
{
    VEX_LOG_INFO(coreLogger(CoreLog::CoreAppManager), "Application failure tracked: " << text);
}

void CCoreAppManager::setBusyCursor(const void* receiver, bool busy)
{
    // A receiver being torn down is not answered.
    if (receiver && !CNotificationSinkBase::isLiveSink(static_cast<const IQueuedNotificationSink*>(receiver)))
        return;
    // Every cursor set is restored once and no more, whatever order the receivers finish in.
    if (!busy && m_busyCursorDepth == 0)
        return;
    m_busyCursorDepth += busy ? 1 : -1;
    applyBusyCursor(receiver, busy);
}

void CCoreAppManager::applyBusyCursor(const void*, bool busy)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace Poker::cc
