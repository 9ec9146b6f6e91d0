#pragma once

#include <QObject>

class WindowCatcherTest : public QObject {
    Q_OBJECT
private slots:
    void factorsFromTheFirstShow();
    void constrainToProportion_data();
    void constrainToProportion();
    void sizeChangedArrivesAfterTheResizeSettles();
    void moveEndMarksTheWindowAndRecordsItsSize();
    void emulatedClickIsReportedOncePerStart();
};

class WindowSizeRestorerTest : public QObject {
    Q_OBJECT
private slots:
    void activationWithoutNameOrWindowOnlyRenames();
    void storedSizeIsAppliedOrDroppedWhenTooSmall();
    void sameSizeIsWrittenOnce();
    void maximizedWindowReopensMaximized();
};

class TableLayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void loadStopsAtAGapOrABadEntry();
    void appendRecordsOpenTablesUnderThePlayer();
    void renameAndDelete();
    void applySkipsPlacesOffTheScreen();
};
