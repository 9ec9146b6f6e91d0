#pragma once

#include <QObject>

// Opening tables, play-now answers and the seat commands, scripted notifications against the
// recording forms manager.
class TableFlowTest : public QObject {
    Q_OBJECT
private slots:
    void requestTableDlgShowRoutes();
    void sitDownLimitsAndTheirTexts();
    void selectTableOfPlayNowPoolAsksServer();
    void casinoTablesAreRefused();
    void goToTablePreOpenedAndServerOpened();
    void preOpenNeedsTheRightToSelect();
    void reservedSeatWaitsForItsWindow();
    void playNowRefusals();
    void playNowAcceptedSeats();
    void satDownSendsStandingCommands();
};

// Tournament windows per entry and the end-of-tournament notices.
class TournamentFlowTest : public QObject {
    Q_OBJECT
private slots:
    void sitDownOpensReusesAndTakesOverWindows();
    void windowOpenedAheadIsTheEntrysWindow();
    void spinAndGoSlotMachine();
    void tablesComeBackAfterLogin();
    void finishRecordsAndRematchTiming();
    void restoreWaitsForTournamentPermissions();
    void endOfEntryInvitesToReEnter();
    void invitationConfirmsOrQueues();
    void startConfirmationQuestion();
    void sharedPrizeNotice();
    void spinAndGoRegistrationLimit();
};

// Failed logins and the terms of use.
class LoginFlowTest : public QObject {
    Q_OBJECT
private slots:
    void loginFailures();
    void termsOfUseAnswer();
};

// The manager's own dispatch of data-model notifications to the flows and QML signals.
class DispatchTest : public QObject {
    Q_OBJECT
private slots:
    void notificationsReachTheFlowsAndSignals();
    void answersReachOnlyTheirSender();
    void accountChangeAsksForMissingDetails();
    void tournamentNoticesReadTheTournamentsStore();
};

// What the manager's flows take from the configuration object and the data model.
class WiringTest : public QObject {
    Q_OBJECT
private slots:
    void flowSettingsFollowTheConfiguration();
    void coreConfigurationFollowsTheConfiguration();
    void cashierNeedsBothSystemPermissions();
};

// Who owns the forms the flows open, and on whose behalf their requests go out.
class OwnerTest : public QObject {
    Q_OBJECT
private slots:
    void tournamentNoticesBelongToTheEntrysWindow();
    void sessionAndTableFormsKnowTheirOwner();
    void startConfirmationIsTheLobbys();
    void requesterIsTheFormsReceiver();
    void loginAsksForTablesOnceAndOpensTheSession();
};
