#pragma once

#include <QObject>
#include <memory>

class PixelRatioTest : public QObject {
    Q_OBJECT
private slots:
    void scaleRect_data();
    void scaleRect();
    void scaleSizeKeepsInvalid();
};

class ImageLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void chooseVariant_data();
    void chooseVariant();
    void sizeChangeReloadWithoutBetterVariantFails();
    void imageSize_data();
    void imageSize();
};

class ImageViewerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void paintTargetRect_data();
    void paintTargetRect();
    void isSvg_data();
    void isSvg();
    void rasterLoads();
    void missingPictureIsAnErrorWithAWarning();
    void remoteSourceIsRefused();
    void sameSourceTwiceDoesNothing();
    void tileFillModeIsRefused();
    void matrixCountsBelowOneAreIgnored();
    void twoViewersShareOneLoad();
    void spriteCell_data();
    void spriteCell();
    void transparentArea();
};

class ImageCacheTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void sizeKey();
    void useCountsAndPurge();
    void budgetDropsOnlyUnusedEntries();
};

class ImageMatrixTest : public QObject {
    Q_OBJECT
private slots:
    void description_data();
    void description();
    void cardCell_data();
    void cardCell();
};

class DateTimeTest : public QObject {
    Q_OBJECT
private slots:
    void datePattern_data();
    void datePattern();
    void timePattern_data();
    void timePattern();
    void textWithoutAPartIsEmpty();
    void serverTimeFollowsTheOffset();
    void shiftedAndEmptyDates();
};

class ChipsTest : public QObject {
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void layoutLimits();
    void moneyCodes();
    void composedStack();
    void valueWithoutPictureLeavesAGap();
};

class InputItemsTest : public QObject {
    Q_OBJECT
private slots:
    void catcherNamesEachEventAndLetsItPass();
    void catcherFollowsEnabled();
    void wholePixel_data();
    void wholePixel();
    void wholePixelFollowsAncestors();
};
