#pragma once

#include <QObject>

// The manager's interface as QML sees it: member order, property writes, orientation requests,
// images, browser addresses and the script parameters of built URLs.
class FacadeTest : public QObject {
    Q_OBJECT
private slots:
    void metaObjectOrderIsTheFixedOne();
    void wrongClassWritesStoreNullAndStillNotify();
    void flagsNotifyOnlyOnChange();
    void orientationRequests();
    void orientationWriteIgnoredWhileClosing();
    void defaultTextIsTheBuildNumber_data();
    void defaultTextIsTheBuildNumber();
    void temporaryImagePathStaysInTheImagesFolder_data();
    void temporaryImagePathStaysInTheImagesFolder();
    void browserOpensOnlyWebAddresses_data();
    void browserOpensOnlyWebAddresses();
    void urlParamsTakeFirstPropertyOfObjectsOnly();
    void marginsAreZerosOnDesktop();
    void languageSelectionAndRefillLock();
    void selfExclusionNeedsRealDates();
};

// Alerts shown through a QML main form and answered by it.
class AlertTest : public QObject {
    Q_OBJECT
private slots:
    void mainFormReceivesQuestionAndAnswersOnce();
    void withoutMainFormCallbackRunsAtOnce();
    void unknownKeysAreIgnored();
    void oneLocationAlertAtATime();
    void locationChecksLogOutAndAlertOnce();
    void logoutAsksWhileSeated();
    void flowsGoneBeforeTheirDelayOrAnswer();
};

// The manager as every QML engine of the program sees it.
class EnginesTest : public QObject {
    Q_OBJECT
private slots:
    void everyEngineSeesTheOneManager();
};
