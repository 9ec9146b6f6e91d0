// Tournament forms: the lobby, the registration wrapper and the forms opened on tournament
// notifications, with the models handed to them.
#include "formsmanager/CPokerFormsManager.h"

#include "formsmanager/FormsManagerLog.h"
#include "formsmanager/ITableFormsHost.h"

#include <QQmlEngine>
#include <QVariantMap>

#include <algorithm>

namespace Poker::models {

namespace {

constexpr char kLobbyIdPrefix[] = "tournamentLobbyForm-";

void giveToQml(QObject* object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
}

QVariant objectVariant(QObject* object)
{
    return QVariant::fromValue(object);
}

// An open form of the id comes to the front, activating the application.
QObject* raisedOpenForm(CPokerFormsManager& manager, const QString& uniqueFormId)
{
    QObject* open = manager.findForm(uniqueFormId);
    if (open)
        manager.makeFormForeground(open, true);
    return open;
}

QString entryLine(const char* title, Poker::id_type tournamentId, unsigned playerEntryIdx)
{
    return QStringLiteral("Show \"%1\" form for: %2, entry: %3")
        .arg(QLatin1String(title))
        .arg(tournamentId)
        .arg(playerEntryIdx);
}

} // namespace

QString CPokerFormsManager::tournamentLobbyUniqueFormId(Poker::id_type tournamentId) const
{
    return QLatin1String(kLobbyIdPrefix) + QString::number(tournamentId);
}

QString CPokerFormsManager::tournamentRegistrationModelWrapperUniqueFormId(Poker::id_type tournamentId) const
{
    return QStringLiteral("tournamentRegistrationModelWrapperFormId-%1").arg(tournamentId);
}

QObject* CPokerFormsManager::showTournamentLobby(Poker::id_type tournamentId, QObject* parent)
{
    ITableFormsHost& tournaments = tableFormsHost();
    const TableFormsConfiguration configuration = tournaments.tableFormsConfiguration();
    const bool sitAndGo = tournaments.tournamentType(tournamentId).value_or(0) == 'G';
    if (!(sitAndGo ? configuration.enableSitAndGo : configuration.enableTournaments))
        return nullptr;
    const QString id = tournamentLobbyUniqueFormId(tournamentId);
    if (QObject* open = raisedOpenForm(*this, id))
        return open;
    formslog::info(QStringLiteral("Show \"Tournament Lobby\" form"));
    QObject* mainForm = host().mainForm();
    if (!mainForm)
        return nullptr;
    if (!tournaments.mayViewTournamentLobby(tournamentId)) {
        host().showErrorAlert(host().translate(QStringLiteral("common-string.no-permission-for-tournament-lobby-show")),
                              QStringLiteral("Velmora"), true);
        return nullptr;
    }
    // The window registers itself under the id it is given.
    const QVariantMap properties{{QStringLiteral("tournamentId"), QVariant::fromValue<qulonglong>(tournamentId)},
                                 {QStringLiteral("uniqueFormId"), id}};
    bool invoked = false;
    QObject* form =
        invokeMainFormFunction("createTournamentLobbyForm", parent ? parent : mainForm, {properties}, &invoked)
            .value<QObject*>();
    if (!invoked || !form) {
        showFormCreationError(QStringLiteral("TournamentLobbyForm"));
        return nullptr;
    }
    QMetaObject::invokeMethod(form, "showForm", Qt::DirectConnection);
    moveToLastFocusScreen(form);
    return form;
}

QObject* CPokerFormsManager::createTournamentRegistrationModelWrapper(QObject* parentForm, Poker::id_type tournamentId,
                                                                      QObject* preferredTicket)
{
    const QString id = tournamentRegistrationModelWrapperUniqueFormId(tournamentId);
    if (QObject* open = raisedOpenForm(*this, id))
        return open;
    formslog::info(QStringLiteral("Create \"TournamentRegistrationWrapper\""));
    QObject* mainForm = host().mainForm();
    if (!mainForm)
        return nullptr;
    QObject* parent = parentForm ? parentForm : mainForm;
    QObject* model = tableFormsHost().createTournamentRegistrationModel(tournamentId, preferredTicket, parent);
    const QVariantMap properties{{QStringLiteral("model"), objectVariant(model)},
                                 {QStringLiteral("parentForm"), objectVariant(parent)},
                                 {QStringLiteral("uniqueFormId"), id}};
    bool invoked = false;
    QObject* wrapper = invokeMainFormFunction("createTournamentRegistrationModelWrapper", parent,
                                              {properties, objectVariant(preferredTicket)}, &invoked)
                           .value<QObject*>();
    if (!invoked || !wrapper) {
        // The model stays with the parent it was made with; one made without an owner goes now.
        if (model && !model->parent())
            delete model;
        showFormCreationError(QStringLiteral("TournamentRegistrationModelWrapper"));
        return nullptr;
    }
    if (model)
        model->setParent(wrapper);
    assignUniqueFormId(id, wrapper);
    return wrapper;
}

QList<QObject*> CPokerFormsManager::tournamentLobbyForms(Poker::id_type tournamentId) const
{
    std::vector<const FormEntry*> lobbies;
    for (auto it = m_forms.cbegin(); it != m_forms.cend(); ++it) {
        QObject* form = it->form.data();
        if (!form || !it.key().startsWith(QLatin1String(kLobbyIdPrefix)))
            continue;
        if (tournamentId == 0 || form->property("tournamentId").toULongLong() == tournamentId)
            lobbies.push_back(&*it);
    }
    // The registry is a hash: give the lobbies in the order they opened.
    std::sort(lobbies.begin(), lobbies.end(), [](const FormEntry* a, const FormEntry* b) {
        return std::tie(a->registrationTick, a->registrationSequence) <
               std::tie(b->registrationTick, b->registrationSequence);
    });
    QList<QObject*> forms;
    for (const FormEntry* entry : lobbies)
        forms.append(entry->form.data());
    return forms;
}

bool CPokerFormsManager::showTournamentReEntryInvitation(Poker::id_type tournamentId, unsigned playerEntryIdx,
                                                         const QString& messageText, QObject* parentForm)
{
    ITableFormsHost& tournaments = tableFormsHost();
    const auto entry = tournaments.ownTournamentEntry(tournamentId, playerEntryIdx);
    if (!entry || entry->tournamentId != tournamentId)
        return false;
    formslog::info(entryLine("Tournament ReEnrty Invitation", tournamentId, playerEntryIdx));
    if (!host().mainForm())
        return false;
    QObject* playerModel = tournaments.createPlayerInTournamentModel(*entry, parentForm);
    QObject* tournamentModel = tournaments.createTournamentInfoModel(tournamentId, parentForm);
    const QVariantMap properties{{QStringLiteral("tournamentId"), QVariant::fromValue<qulonglong>(tournamentId)},
                                 {QStringLiteral("playerEntryIdx"), QVariant::fromValue<uint>(playerEntryIdx)},
                                 {QStringLiteral("messageText"), messageText},
                                 {QStringLiteral("tournamentInfo"), objectVariant(tournamentModel)},
                                 {QStringLiteral("model"), objectVariant(playerModel)}};
    // The invitation belongs to the form that asked, even when that is none.
    bool invoked = false;
    callMainForm("createTournamentReEntryInvitation", {objectVariant(parentForm), properties}, &invoked);
    if (!invoked) {
        delete playerModel;
        delete tournamentModel;
        return false;
    }
    giveToQml(playerModel);
    giveToQml(tournamentModel);
    return true;
}

bool CPokerFormsManager::showTournamentPlayingResultForm(Poker::id_type tournamentId, unsigned playerEntryIdx,
                                                         bool withPrize, const QString& messageText,
                                                         bool rematchEnabled, QObject* ownerForm)
{
    ITableFormsHost& tournaments = tableFormsHost();
    const auto entry = tournaments.ownTournamentEntry(tournamentId, playerEntryIdx);
    if (!entry || entry->tournamentId != tournamentId)
        return false;
    formslog::info(entryLine("Tournament Playing Result", tournamentId, playerEntryIdx));
    if (!host().mainForm())
        return false;
    QObject* playerModel = tournaments.createPlayerInTournamentModel(*entry, nullptr);
    const QVariantMap properties{{QStringLiteral("withPrize"), withPrize},
                                 {QStringLiteral("messageText"), messageText},
                                 {QStringLiteral("rematchEnabled"), rematchEnabled},
                                 {QStringLiteral("model"), objectVariant(playerModel)}};
    bool invoked = false;
    QObject* form = callMainForm("createTournamentPlayingResultForm",
                                 {objectVariant(ownerForm), properties, QVariant::fromValue<qulonglong>(tournamentId)},
                                 &invoked)
                        .value<QObject*>();
    if (!invoked) {
        showFormCreationError(QStringLiteral("TournamentPlayingResult"));
        delete playerModel;
        return false;
    }
    if (!form) {
        // The main form declined to show a result.
        delete playerModel;
        return true;
    }
    if (playerModel) {
        playerModel->setParent(form);
        giveToQml(playerModel);
    }
    form->setProperty("model", objectVariant(playerModel));
    QObject* tournamentModel = tournaments.createTournamentInfoModel(tournamentId, form);
    giveToQml(tournamentModel);
    form->setProperty("tournamentModel", objectVariant(tournamentModel));
    QMetaObject::invokeMethod(form, "showForm", Qt::DirectConnection);
    return true;
}

bool CPokerFormsManager::showPlayersShareTournamentPrizeNotification(Poker::id_type tournamentId,
                                                                     const TournamentEntries& players,
                                                                     QObject* parentForm)
{
    bool invoked = false;
    QObject* form = callMainForm("createPlayersShareTournamentPrizeNotification",
                                 {QVariant::fromValue<qulonglong>(tournamentId), objectVariant(parentForm)}, &invoked)
                        .value<QObject*>();
    if (!invoked || !form)
        return false;
    // The models live with the notification: the form is their parent, so none outlives it.
    ITableFormsHost& tournaments = tableFormsHost();
    QObject* tournamentModel = tournaments.createTournamentInfoModel(tournamentId, form);
    giveToQml(tournamentModel);
    QVariantList models;
    models.reserve(static_cast<qsizetype>(players.entries.size()));
    for (const Poker::CPlayerInTournamentInfo& player : players.entries) {
        QObject* model = tournaments.createPlayerInTournamentModel(player, form);
        giveToQml(model);
        models.append(objectVariant(model));
    }
    form->setProperty("tournamentInfo", objectVariant(tournamentModel));
    form->setProperty("players", models);
    return QMetaObject::invokeMethod(form, "showForm", Qt::DirectConnection);
}

} // namespace Poker::models
