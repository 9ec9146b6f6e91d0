#include "forms/CBaseFormModel.h"

#include "base/CStringUtf8.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"

#include <QJSEngine>
#include <QMetaMethod>

namespace Poker::models {

CBaseFormModel::CBaseFormModel(QObject* parent) : QObject(parent) {}

// The bases go in reverse order: the timers first, then the subscription, then the QObject.
CBaseFormModel::~CBaseFormModel() = default;

void CBaseFormModel::handleNotification(Ntf n)
{
    switch (n->type()) {
    case cdm::ntConnected:
        onLobbyConnectedChanged(true);
        break;
    case cdm::ntDisconnected:
        onLobbyConnectedChanged(false);
        break;
    case cdm::ntLanguageChanged:
        refreshAllProperties(n->tag());
        break;
    case cdm::ntLoginStateChanged:
        onAuthorizationChanged(m_context.isAuthorized());
        break;
    case cdm::ntAccountChanged:
        onAccountChanged();
        break;
    default:
        break;
    }
}

void CBaseFormModel::onLobbyConnectedChanged(bool connected)
{
    if (connected != m_lobbyConnected) {
        m_lobbyConnected = connected;
        // Any reported change counts, so a second loss after a first one stays silent.
        m_lobbyStateReported = true;
        emit lobbyConnectedChanged();
        emit authorizedChanged();
        emit notAuthorizedChanged();
    } else if (!connected && !m_lobbyStateReported) {
        // A model made while disconnected reports the first loss once.
        m_lobbyStateReported = true;
        emit lobbyConnectedChanged();
    }
}

void CBaseFormModel::onAuthorizationChanged(bool authorized)
{
    const bool explicitLogOut = !authorized && !m_context.hasCredentials();
    emit authorizedChanged();
    emit notAuthorizedChanged();
    emit authorizationStateUpdated(authorized, explicitLogOut);
}

void CBaseFormModel::onAccountChanged()
{
    emit accountUpdated();
}

void CBaseFormModel::refreshAllProperties(const vex::base::CStringUtf8&)
{
    const QMetaObject* meta = metaObject();
    if (!meta)
        return;
    // Only the most derived class's own signals: the base's state signals mean something else.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0 &&
            method.name().endsWith("Changed"))
            method.invoke(this, Qt::AutoConnection);
    }
}

bool isNullForQml(const QObject* context, QObject* object)
{
    if (!object)
        return true;
    QJSEngine* engine = context ? qjsEngine(context) : nullptr;
    if (!engine)
        return true;
    return engine->newQObject(object).isNull();
}

} // namespace Poker::models
