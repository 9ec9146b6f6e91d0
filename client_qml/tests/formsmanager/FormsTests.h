#pragma once

#include <QObject>

class RegistryTest : public QObject {
    Q_OBJECT
private slots:
    void sameObjectTwiceRegistersOnceButCountsTwoViews();
    void newObjectUnderOldIdKeepsItsPlace();
    void formsOfOneMillisecondAreAllKeptInOrder();
    void unregistrationSignals();
    void closeAllFormsAsksNewestFirstAndSkipsMainForm_data();
    void closeAllFormsAsksNewestFirstAndSkipsMainForm();
    void assignedIdMovesFromInnerForm();
    void tableFormClosedNotificationCarriesItsParameters();
};

// Table form ids and the look-ups of table windows.
class LookupTest : public QObject {
    Q_OBJECT
private slots:
    void tableFormIds_data();
    void tableFormIds();
    void openedAtAnyEntryUpToMaxEntries_data();
    void openedAtAnyEntryUpToMaxEntries();
    void objectsThatAreNoTableModelFindNothing();
    void collectTableForms_data();
    void collectTableForms();
};

// The lobby dialogs and the table dialogs.
class DialogTest : public QObject {
    Q_OBJECT
private slots:
    void dialogRows_data();
    void dialogRows();
    void openDialogIsRaisedNotCreatedAgain();
    void creationErrors_data();
    void creationErrors();
    void signUpRefused();
    void cashierHasNoRegistryEntry();
    void buyInPerTableAndEntry();
    void buyInParentAndLocation_data();
    void buyInParentAndLocation();
    void coolingOffRefusesEvenAnOpenBuyIn();
    void returnMoneyTakesNewestModel();
    void buyInModelOwnership();
};

// Window last sizes and the native window operations.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void formLastSizesParsing_data();
    void formLastSizesParsing();
    void windowLastSizesAreStoredOnlyWhenChanged();
    void sizeRestorersKeepTheirSizesInTheManager();
    void foregroundTest();
    void bringingToForeground();
    void blinkingAndActivation();
    void centringOnScreen_data();
    void centringOnScreen();
};
