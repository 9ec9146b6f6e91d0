import QtQuick
import "qrc:/qml/common/controls"

// A text that sizes itself to its text within `maxWidth` by `maxHeight` (paddings included): one
// line wider than the room is cut with an ellipsis at the right; a text with line breaks is laid out
// line under line, each line wrapped in the room, as many lines as fit. Users set `originalText`;
// `text`, `width`, `height`, `wrapMode` and `maximumLineCount` are written by the measurement, which
// runs 20 ms after the last change so that a burst of changes costs one measurement.
PText {
    id: root

    property string originalText
    property real maxWidth: Number.POSITIVE_INFINITY
    property real maxHeight: Number.POSITIVE_INFINITY
    // The font's pixel size is the recorded base size times this factor, rounded down.
    property real scaleFactor: 1.0
    // 0 until a base size is recorded; users reset it to 0 to make a new font's size the base.
    property real originalFontPixelSize: 0.0
    readonly property real horzPadding: Math.ceil(leftPadding) + Math.ceil(rightPadding)
    readonly property real vertPadding: Math.ceil(topPadding) + Math.ceil(bottomPadding)
    property size textSize: Qt.size(0, 0)
    // Measures one source line: unwrapped, or wrapped in the room when the text has line breaks.
    readonly property Text metrics: Text {
        visible: false
        font: root.font
        textFormat: root.textFormat
        elide: Text.ElideNone
        readonly property real elideWidth: root.maxWidth - root.horzPadding
    }

    elide: Text.ElideRight
    wrapMode: Text.NoWrap
    padding: 0
    width: 0
    height: 0

    function startUpdationTimer() {
        if (!updationTimer.running)
            updationTimer.start()
    }

    function performItemUpdation() { updateText() }

    function updateText() {
        let prepared = originalText
        const multiLine = prepared.indexOf("\n") >= 0
        if (multiLine && prepared.endsWith("\n"))
            prepared = prepared.slice(0, -1)
        if (prepared === "") {
            text = ""
            textSize = Qt.size(0, 0)
            width = 0
            height = 0
            maximumLineCount = 1
            return
        }
        const room = metrics.elideWidth
        const roomHeight = maxHeight - vertPadding
        metrics.wrapMode = multiLine ? Text.Wrap : Text.NoWrap
        if (multiLine && isFinite(room))
            metrics.width = Math.max(0, room)
        else
            metrics.width = undefined
        let widest = 0
        let total = 0
        let rows = 0
        const lines = prepared.split("\n")
        for (let i = 0; i < lines.length; ++i) {
            metrics.text = lines[i]
            const lineHeight = metrics.contentHeight
            if (total + lineHeight > roomHeight) {
                // The line that reaches the cap is not shown whole and does not count.
                total = roomHeight
                break
            }
            widest = Math.max(widest, multiLine ? metrics.contentWidth : metrics.implicitWidth)
            total += lineHeight
            rows += multiLine ? metrics.lineCount : 1
        }
        const slack = Math.round(2 * scaleFactor)
        textSize = Qt.size(Math.min(widest + slack, room), total)
        width = Math.ceil(textSize.width) + horzPadding
        height = Math.ceil(textSize.height) + vertPadding
        maximumLineCount = Math.max(1, rows)
        wrapMode = multiLine ? Text.Wrap : Text.NoWrap
        const shown = postUpdateText(prepared)
        text = shown === undefined || shown === null ? prepared : shown
    }

    // Called with the prepared text once the size is written; returns the text to show. Derived
    // items override it to act on the fresh measurement.
    function postUpdateText(labelText) { return labelText }

    function _applyScale() {
        if (originalFontPixelSize === 0)
            return
        const pixelSize = Math.floor(originalFontPixelSize * scaleFactor)
        // Setting the same size again would start the font handler once more.
        if (font.pixelSize !== pixelSize)
            font.pixelSize = pixelSize
    }

    function _handleFontChange() {
        if (originalFontPixelSize === 0)
            originalFontPixelSize = font.pixelSize
        if (scaleFactor !== 1.0)
            _applyScale()
        startUpdationTimer()
    }

    onOriginalTextChanged: startUpdationTimer()
    onMaxWidthChanged: startUpdationTimer()
    onMaxHeightChanged: startUpdationTimer()
    onHorzPaddingChanged: startUpdationTimer()
    onVertPaddingChanged: startUpdationTimer()
    // Handled on the next turn: a font set in several steps is taken once, complete.
    onFontChanged: Qt.callLater(_handleFontChange)
    onScaleFactorChanged: _applyScale()
    Component.onCompleted: _handleFontChange()

    Timer {
        id: updationTimer
        interval: 20
        onTriggered: root.performItemUpdation()
    }
}
