#pragma once

// moc cannot read the C++20 standard headers below these; it needs the class names only.
#ifndef Q_MOC_RUN
#include "clientcore/services/timers/CTimersHolder.h"
#include "forms/CPokerNotifications.h"
#endif

#include <QObject>

namespace vex::base {
class CStringUtf8;
}

namespace Poker::models {

// The base of every form model: publishes the lobby connection and the authorisation state to
// QML, reacts to the notifications that concern every form, and on a language change re-emits the
// concrete model's own parameterless "...Changed" signals so that QML re-reads translated texts.
class CBaseFormModel : public QObject, public CPokerNotifications, public Poker::scl::CTimersHolder {
    Q_OBJECT
    Q_PROPERTY(bool lobbyConnected READ isLobbyConnected NOTIFY lobbyConnectedChanged)
    Q_PROPERTY(bool authorized READ isAuthorized NOTIFY authorizedChanged)
    Q_PROPERTY(bool notAuthorized READ isNotAuthorized NOTIFY notAuthorizedChanged)

public:
    explicit CBaseFormModel(QObject* parent = nullptr);
    ~CBaseFormModel() override;

    void handleNotification(Ntf n) override;

signals:
    void lobbyConnectedChanged();
    void authorizedChanged();
    void notAuthorizedChanged();
    void authorizationStateUpdated(bool authorized, bool explicitLogOut);
    void accountUpdated();

protected:
    virtual void onLobbyConnectedChanged(bool connected);
    virtual void onAuthorizationChanged(bool authorized);
    virtual void onAccountChanged();
    virtual void refreshAllProperties(const vex::base::CStringUtf8& languageCode);

private:
    bool m_lobbyStateReported = false;
};

// True when `object` is null, `context` has no QML engine, or the engine cannot wrap `object`.
bool isNullForQml(const QObject* context, QObject* object);

} // namespace Poker::models
