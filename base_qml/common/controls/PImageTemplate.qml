import QtQuick
import Poker.ui

// The image item behind every icon and picture. A new source first costs only a size request: the
// picture loads once its natural size is known and the item has a size of its own. With
// `resizeSourceSizeToControlSize` the rasterised size follows the item's size, batched (at most one
// re-rasterisation per 500 ms) and held back for up to ten batches while the item is hidden.
ImageViewer {
    id: image

    property bool isFirstLoad: true
    property bool resizeSourceSizeToControlSize: false
    property bool forceResizeSourceSizeOnInvisible: false
    property bool immediateSourceUpdate: false
    property real horzScaleFactor: 1.0
    property real vertScaleFactor: 1.0
    property bool resizeItemToPixmapProviderSize: false
    readonly property real originalWHRatio: originalSize.height > 0 ? originalSize.width / originalSize.height : 1.0
    readonly property bool usePixmapProviderItemSize: resizeItemToPixmapProviderSize && pixmapProvider !== null
    property int _invisibleCallsCount: 0
    readonly property int _maxInvisibleDeferrals: 10

    antialiasing: true
    asynchronous: true
    autoLoad: false
    fillMode: resizeSourceSizeToControlSize ? ImageViewer.Stretch : ImageViewer.PreserveAspectFit

    implicitWidth: Math.round(usePixmapProviderItemSize ? pixmapProvider.itemSize.width
                              : originalSize.width / Math.max(1, matrixCols) * horzScaleFactor)
                   + (applyPadding ? 2 * padding : 0)
    implicitHeight: Math.round(usePixmapProviderItemSize ? pixmapProvider.itemSize.height
                               : originalSize.height / Math.max(1, matrixRows) * vertScaleFactor)
                    + (applyPadding ? 2 * padding : 0)
    width: implicitWidth
    height: implicitHeight

    // Entry point of the batch timer.
    function performItemUpdation() { performUpdation() }

    function reInitialize() {
        cancelUpdation()
        isFirstLoad = true
        requestOriginalSize()
    }

    function checkToStartLoading() {
        if (autoLoad || !hasSource || status !== ImageViewer.Null || !wasOriginalSizeGotten
                || !(width > 0) || !(height > 0))
            return
        // Several requests in one turn load once; a call for an item destroyed meanwhile is dropped.
        Qt.callLater(performStartLoading)
    }

    function performStartLoading() {
        if (status !== ImageViewer.Null)
            return
        if (resizeSourceSizeToControlSize)
            sourceSize = calcSourceSize()
        startLoading()
    }

    function processControlSizeChange() {
        if (!hasSource && !hasPixmap) {
            cancelUpdation()
        } else if (status === ImageViewer.Null) {
            cancelUpdation()
            checkToStartLoading()
        } else if (resizeSourceSizeToControlSize && width > 0 && height > 0) {
            if (immediateSourceUpdate) {
                cancelUpdation()
                Qt.callLater(performUpdation)
            } else {
                scheduleUpdation()
            }
        } else {
            cancelUpdation()
        }
    }

    // The inner size in device pixels; a matrix picture holds one cell of that size per row and column.
    function calcSourceSize() {
        return Qt.size(innerWidth * imagePixelRatio * Math.max(1, matrixCols),
                       innerHeight * imagePixelRatio * Math.max(1, matrixRows))
    }

    function scheduleUpdation() {
        if (!updationTimer.running)
            updationTimer.start()
    }

    function cancelUpdation() {
        updationTimer.stop()
        _invisibleCallsCount = 0
    }

    function performUpdation() {
        const required = calcSourceSize()
        if (Math.round(required.width) === Math.round(sourceSize.width)
                && Math.round(required.height) === Math.round(sourceSize.height)) {
            cancelUpdation()
            return
        }
        if (!visible && !forceResizeSourceSizeOnInvisible && !immediateSourceUpdate
                && _invisibleCallsCount < _maxInvisibleDeferrals) {
            ++_invisibleCallsCount
            updationTimer.restart()
            return
        }
        cancelUpdation()
        isFirstLoad = false
        sourceSize = required
    }

    onSourceChanged: reInitialize()
    onOriginalSizeChanged: checkToStartLoading()
    onWasOriginalSizeGottenChanged: checkToStartLoading()
    onWidthChanged: processControlSizeChange()
    onHeightChanged: processControlSizeChange()
    onResizeSourceSizeToControlSizeChanged: if (!resizeSourceSizeToControlSize) cancelUpdation()
    Component.onCompleted: if (hasSource) reInitialize()

    Timer {
        id: updationTimer
        interval: 500
        onTriggered: image.performItemUpdation()
    }
}
