#include "appmanager/CQmlSessionDurationHost.h"

#include "appmanager/CQmlAppManager.h"
#include "appmanager/IFormsManager.h"

#include "cdm/engine/CClientDataModel.h"
#include "clientcore/services/notifications/IQueuedNotificationSink.h"
#include "protocol/gamestates/CClientGameStateBase.h"
#include "protocol/records/CPlayerOptionInfo.h"

#include <QMetaObject>
#include <QVariant>

#include <utility>

namespace Poker::cc {

namespace {

vex::base::CStringUtf8 utf8Of(const std::string& text)
{
    return {text.data(), text.size()};
}

} // namespace

bool CQmlSessionDurationHost::isAuthorized()
{
    const cdm::CClientDataModel* model = m_manager.dataModel();
    return model && model->session().isLoggedIn();
}

std::int64_t CQmlSessionDurationHost::savePlayerOptions(const Options& options, IQueuedNotificationSink* requester)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model)
        return 0;
    std::vector<CPlayerOptionInfo> records;
    records.reserve(options.size());
    for (const auto& [key, value] : options)
        records.emplace_back(utf8Of(key), utf8Of(value));
    return static_cast<std::int64_t>(model->requestSavePlayerOptions(records, requester));
}

void CQmlSessionDurationHost::deletePlayerOptions(const std::vector<std::string>& keys,
                                                  IQueuedNotificationSink* requester)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model)
        return;
    std::vector<vex::base::CStringUtf8> names;
    names.reserve(keys.size());
    for (const std::string& key : keys)
        names.push_back(utf8Of(key));
    model->requestDeletePlayerOptions(names, requester);
}

void CQmlSessionDurationHost::setPlayerOption(const std::string& key, std::uint64_t value)
{
    // The periodic count needs no answer.
    if (cdm::CClientDataModel* model = m_manager.dataModel())
        model->requestSetPlayerOption(utf8Of(key), utf8Of(std::to_string(value)), nullptr);
}

void CQmlSessionDurationHost::logout(IQueuedNotificationSink* requester)
{
    if (cdm::CClientDataModel* model = m_manager.dataModel())
        model->logout(requester);
}

std::vector<ISessionDurationHost::TableWindow> CQmlSessionDurationHost::openTableWindows()
{
    std::vector<TableWindow> windows;
    if (IFormsManager* forms = m_manager.formsManager()) {
        for (const IFormsManager::TableWindowRef& window : forms->openTableWindows())
            windows.push_back({window.tableId, static_cast<std::int32_t>(window.entryIdx), window.formId.toStdString()});
    }
    return windows;
}

void CQmlSessionDurationHost::closeTableWindow(const TableWindow& window)
{
    // Only windows where no hand of the player runs are closed, so nothing needs asking.
    if (IFormsManager* forms = m_manager.formsManager())
        forms->closeForm(QString::fromStdString(window.formId), true);
}

std::optional<ISessionDurationHost::GameState> CQmlSessionDurationHost::newestGameState(std::uint64_t tableId,
                                                                                        std::int32_t entryIndex)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model || entryIndex < 0)
        return std::nullopt;
    const std::uint64_t gameId = model->games().newestGameId(tableId, static_cast<std::uint64_t>(entryIndex));
    CClientGameStateBase state;
    std::int64_t tick = 0;
    if (gameId == 0 || !model->games().getLastGameState(gameId, state, tick, false))
        return std::nullopt;
    GameState facts;
    facts.flags = state.m_flags;
    facts.tableState = state.m_tableState;
    facts.clientSeat = static_cast<std::int32_t>(state.m_clientIdx);
    if (state.m_clientIdx < state.m_seats.size())
        facts.seatFlags = std::as_const(state.m_seats)[state.m_clientIdx].m_flags;
    return facts;
}

std::string CQmlSessionDurationHost::playerDisplayName()
{
    // The data model keeps no display name of the player's own yet; the login name stands in.
    return {};
}

std::string CQmlSessionDurationHost::loginName()
{
    const cdm::CClientDataModel* model = m_manager.dataModel();
    return model ? model->session().login().toStdString() : std::string();
}

bool CQmlSessionDurationHost::showAutoLogoutMessage(std::int32_t maxSessionSeconds, const std::string& name)
{
    // Called synchronously: the logout that follows must not overtake the message.
    QObject* form = m_manager.mainForm();
    return form && QMetaObject::invokeMethod(form, "showResponsibleGamingAutoLogoutInfoMessage", Qt::DirectConnection,
                                             Q_ARG(QVariant, QVariant(maxSessionSeconds)),
                                             Q_ARG(QVariant, QVariant(QString::fromStdString(name))));
}

IQueuedNotificationSink* CQmlSessionDurationHost::applicationSink()
{
    // The manager's requester is its (non-const) notification receiver; answers to it are the manager's.
    return const_cast<IQueuedNotificationSink*>(static_cast<const IQueuedNotificationSink*>(m_manager.requester()));
}

} // namespace Poker::cc
