#pragma once

#include <QObject>

class TextMetricsTest : public QObject {
    Q_OBJECT
private slots:
    void fitText_data();
    void fitText();
    void plainObjectParentIsLeftAlone();
    void ownerRewritesShownText();
    void settersSignalOnlyOnChange();
};

class TextFormattingTest : public QObject {
    Q_OBJECT
private slots:
    void timePeriod_data();
    void timePeriod();
    void printfTemplateNeverReadsPastItsValues();
    void combinationKey_data();
    void combinationKey();
    void tournamentNames();
    void tableNameTags();
    void moneyTexts_data();
    void moneyTexts();
    void moneyTextFollowsTheLanguage();
};
