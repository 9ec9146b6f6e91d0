// Tournament lobby, registration wrapper and the notification forms: what opens, what is raised, and
// who owns the models handed to QML (checked by ASan and the leak checker at the end of each test).
#include "TableFormsFixture.h"

namespace tableforms {

namespace {

using TournamentFormsTest = TableFormsTest;

TEST_F(TournamentFormsTest, IdsFollowTheirTemplates)
{
    EXPECT_EQ(manager->tournamentLobbyUniqueFormId(5012), QStringLiteral("tournamentLobbyForm-5012"));
    EXPECT_EQ(manager->tournamentRegistrationModelWrapperUniqueFormId(7),
              QStringLiteral("tournamentRegistrationModelWrapperFormId-7"));
}

TEST_F(TournamentFormsTest, LobbyOpensOnceAndIsRaisedWithoutAnotherPermissionCheck)
{
    QObject* lobby = manager->showTournamentLobby(12, nullptr);
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->property("shown").toInt(), 1);
    // The window registered itself under the id it was given.
    EXPECT_EQ(manager->findForm(QStringLiteral("tournamentLobbyForm-12")), lobby);
    EXPECT_EQ(manager->showTournamentLobby(12, nullptr), lobby);
    EXPECT_EQ(app.permissionChecks, 1);
    EXPECT_EQ(factoryCalls(), QStringList{QStringLiteral("createTournamentLobbyForm")});

    QObject* other = manager->showTournamentLobby(13, nullptr);
    EXPECT_EQ(manager->tournamentLobbyForms(0), (QList<QObject*>{lobby, other}));
    EXPECT_EQ(manager->tournamentLobbyForms(13), QList<QObject*>{other});
    EXPECT_TRUE(manager->tournamentLobbyForms(14).isEmpty());
}

TEST_F(TournamentFormsTest, LobbyRefusals)
{
    // Sit-and-gos switched off: nothing at all, even with tournaments on.
    app.tables.enableSitAndGo = false;
    EXPECT_FALSE(manager->showTournamentLobby(FakeApplication::kSitAndGo, nullptr));
    EXPECT_EQ(app.permissionChecks, 0);
    // No permission: the alert, no window.
    app.lobbyPermitted = false;
    EXPECT_FALSE(manager->showTournamentLobby(12, nullptr));
    ASSERT_EQ(app.alerts.size(), 1u);
    EXPECT_EQ(app.alerts[0].text, QStringLiteral("common-string.no-permission-for-tournament-lobby-show:"));
    // The factory fails: the creation error names the form.
    app.lobbyPermitted = true;
    setFactoryFlag("failLobby", true);
    EXPECT_FALSE(manager->showTournamentLobby(12, nullptr));
    EXPECT_EQ(app.alerts.back().text, QStringLiteral("error-message.form-creation-error:TournamentLobbyForm"));
    EXPECT_EQ(factoryCalls(), QStringList{QStringLiteral("createTournamentLobbyForm")});
}

TEST_F(TournamentFormsTest, RegistrationWrapperOwnsItsModel)
{
    QObject* wrapper = manager->createTournamentRegistrationModelWrapper(nullptr, 12, nullptr);
    ASSERT_TRUE(wrapper);
    QObject* model = wrapper->property("model").value<QObject*>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->parent(), wrapper);
    EXPECT_EQ(manager->createTournamentRegistrationModelWrapper(nullptr, 12, nullptr), wrapper);
    EXPECT_EQ(wrapper->property("shown").toInt(), 0);

    // A failed creation leaves the model with the form it was made for.
    setFactoryFlag("failLobby", true);
    EXPECT_FALSE(manager->createTournamentRegistrationModelWrapper(nullptr, 13, nullptr));
    EXPECT_EQ(app.alerts.back().text,
              QStringLiteral("error-message.form-creation-error:TournamentRegistrationModelWrapper"));
    ASSERT_EQ(app.created.size(), 2u);
    EXPECT_EQ(app.created[1]->parent(), factory.get());
}

TEST_F(TournamentFormsTest, ReEntryInvitationHandsItsModelsToQml)
{
    // An entry the store does not know: nothing is created.
    EXPECT_FALSE(manager->showTournamentReEntryInvitation(12, 1, QStringLiteral("again?"), nullptr));
    EXPECT_TRUE(app.created.empty());
    EXPECT_TRUE(factoryCalls().isEmpty());

    app.knownEntries.insert({12, 1});
    QObject owner;
    EXPECT_TRUE(manager->showTournamentReEntryInvitation(12, 1, QStringLiteral("again?"), &owner));
    EXPECT_EQ(factoryCalls(), QStringList{QStringLiteral("createTournamentReEntryInvitation:again?")});
    ASSERT_EQ(app.created.size(), 2u);
    for (const QPointer<QObject>& model : app.created) {
        EXPECT_EQ(model->parent(), &owner);
        EXPECT_EQ(QQmlEngine::objectOwnership(model), QQmlEngine::JavaScriptOwnership);
    }

    // A main form without the function: the models made for the invitation are deleted again.
    QObject bareMainForm;
    app.mainFormObject = &bareMainForm;
    EXPECT_FALSE(manager->showTournamentReEntryInvitation(12, 1, QString(), &owner));
    EXPECT_EQ(app.created.size(), 4u);
    EXPECT_EQ(app.liveCreated(), 2);
}

TEST_F(TournamentFormsTest, PlayingResultModelsLiveWithTheForm)
{
    app.knownEntries.insert({12, 0});
    ASSERT_TRUE(manager->showTournamentPlayingResultForm(12, 0, true, QStringLiteral("2nd"), false, nullptr));
    ASSERT_EQ(app.created.size(), 2u);
    QObject* form = app.created[0]->parent();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->property("model").value<QObject*>(), app.created[0].data());
    EXPECT_EQ(form->property("tournamentModel").value<QObject*>(), app.created[1].data());
    EXPECT_EQ(app.created[1]->parent(), form);
    EXPECT_EQ(QQmlEngine::objectOwnership(app.created[0]), QQmlEngine::JavaScriptOwnership);
    EXPECT_EQ(form->property("shown").toInt(), 1);
    EXPECT_EQ(factoryCalls(), QStringList{QStringLiteral("createTournamentPlayingResultForm:12")});
    delete form;
    EXPECT_EQ(app.liveCreated(), 0);

    // The main form declines: still a success, and the entry model is gone.
    setFactoryFlag("declineResult", true);
    EXPECT_TRUE(manager->showTournamentPlayingResultForm(12, 0, false, QString(), false, nullptr));
    EXPECT_EQ(app.created.size(), 3u);
    EXPECT_EQ(app.liveCreated(), 0);

    // A main form without the function: the creation error, and the entry model is gone too.
    QObject bareMainForm;
    app.mainFormObject = &bareMainForm;
    EXPECT_FALSE(manager->showTournamentPlayingResultForm(12, 0, false, QString(), false, nullptr));
    EXPECT_EQ(app.alerts.back().text, QStringLiteral("error-message.form-creation-error:TournamentPlayingResult"));
    EXPECT_EQ(app.created.size(), 4u);
    EXPECT_EQ(app.liveCreated(), 0);
}

TEST_F(TournamentFormsTest, PrizeSharingListsEveryPlayer)
{
    Poker::models::TournamentEntries players;
    EXPECT_TRUE(manager->showPlayersShareTournamentPrizeNotification(12, players, nullptr));
    ASSERT_EQ(app.created.size(), 1u);
    QObject* form = app.created[0]->parent();
    EXPECT_EQ(form->property("tournamentInfo").value<QObject*>(), app.created[0].data());
    EXPECT_TRUE(form->property("players").toList().isEmpty());
    EXPECT_EQ(form->property("shown").toInt(), 1);

    players.entries.resize(3);
    EXPECT_TRUE(manager->showPlayersShareTournamentPrizeNotification(12, players, nullptr));
    ASSERT_EQ(app.created.size(), 5u);
    QObject* second = app.created[1]->parent();
    EXPECT_EQ(second->property("players").toList().size(), 3);
    delete second;
    EXPECT_EQ(app.liveCreated(), 1);

    // No main form: the invocation fails and nothing is made.
    app.mainFormObject = nullptr;
    EXPECT_FALSE(manager->showPlayersShareTournamentPrizeNotification(12, players, nullptr));
    EXPECT_EQ(app.created.size(), 5u);
}

} // namespace

} // namespace tableforms
