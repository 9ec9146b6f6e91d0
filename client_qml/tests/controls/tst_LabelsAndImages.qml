import QtQuick
import QtTest
import "qrc:/qml/common/controls"

// The elided text's measurement (size, lines, wrapping, one measurement per burst, font scaling) and
// the implicit size of the picture items. Expected text widths come from the font's own metrics; the
// picture is a 16 by 16 SVG.
TestCase {
    id: testCase
    name: "LabelsAndImages"
    when: windowShown
    width: 400
    height: 400

    function initTestCase() { testCase.visible = true }

    readonly property string star: "qrc:/qml/common/controls/images/favourite.svg"

    Component {
        id: elidedComponent
        PElidedText {
            property int measurements: 0
            function postUpdateText(labelText) { ++measurements; return labelText }
        }
    }
    Component {
        id: imageComponent
        PImage {}
    }
    Component {
        id: colorImageComponent
        ColorImage {}
    }
    FontMetrics { id: fontMetrics }

    function measured(properties) {
        const item = createTemporaryObject(elidedComponent, testCase, properties)
        verify(item, elidedComponent.errorString())
        tryVerify(function () { return item.measurements > 0 }, 1000)
        return item
    }

    // One word, no limits: the advance width rounded up plus 2 pixels of slack, one line; each
    // padding counts rounded up.
    function test_singleLineWidth_data() {
        return [
            { tag: "no padding", leftPadding: 0, expectedPadding: 0 },
            { tag: "padding 2.3 counts 3", leftPadding: 2.3, expectedPadding: 3 },
        ]
    }
    function test_singleLineWidth(data) {
        const item = measured({ originalText: "Showdown", leftPadding: data.leftPadding })
        fontMetrics.font = item.font
        compare(item.width, Math.ceil(fontMetrics.advanceWidth("Showdown")) + 2 + data.expectedPadding)
        compare(item.maximumLineCount, 1)
        compare(item.wrapMode, Text.NoWrap)
        compare(item.text, "Showdown")
        verify(item.height > 0)
    }

    function test_tooWideLineIsCutAtTheRoom() {
        const item = measured({ originalText: "Main event day two, table fourteen", maxWidth: 80 })
        compare(item.width, 80)
        tryCompare(item, "truncated", true)
    }

    function test_lines_data() {
        return [
            { tag: "two lines", text: "Fold\nCall", maxHeight: Infinity, lines: 2 },
            { tag: "final break dropped", text: "Fold\nCall\n", maxHeight: Infinity, lines: 2 },
        ]
    }
    function test_lines(data) {
        const item = measured({ originalText: data.text, maxHeight: data.maxHeight })
        compare(item.wrapMode, Text.Wrap)
        compare(item.maximumLineCount, data.lines)
        compare(item.text, "Fold\nCall")
    }

    // Three lines in the room of two and a half: the item is the room's height and shows two lines.
    function test_heightCapCountsWholeLines() {
        const oneLine = measured({ originalText: "Fold" })
        const lineHeight = oneLine.textSize.height
        verify(lineHeight > 0)
        const room = Math.floor(lineHeight * 2.5)
        const item = measured({ originalText: "Fold\nCall\nRaise", maxHeight: room })
        compare(item.height, room)
        compare(item.maximumLineCount, 2)
    }

    function test_emptyTextCollapses() {
        const item = measured({ originalText: "Call" })
        verify(item.width > 0)
        item.originalText = ""
        tryCompare(item, "width", 0)
        compare(item.height, 0)
        compare(item.maximumLineCount, 1)
        compare(item.text, "")
    }

    function test_burstOfChangesMeasuresOnce() {
        const item = measured({ originalText: "a" })
        const before = item.measurements
        for (const text of ["b", "cc", "ddd", "eeee", "Last one"])
            item.originalText = text
        tryCompare(item, "text", "Last one")
        wait(60)
        compare(item.measurements, before + 1)
    }

    function test_scaleFactorScalesTheBaseSize() {
        const item = measured({ originalText: "Pot", font: Qt.font({ family: "Roboto", pixelSize: 13 }) })
        compare(item.originalFontPixelSize, 13)
        item.scaleFactor = 1.5
        tryCompare(item.font, "pixelSize", 19)
        wait(50)
        compare(item.font.pixelSize, 19, "scaling does not feed on itself")
        item.scaleFactor = 1.0
        tryCompare(item.font, "pixelSize", 13)
    }

    function test_implicitSizeOfAMatrixCell_data() {
        return [
            { tag: "whole picture", cols: 1, factor: 1.0, expected: 16 },
            { tag: "4 columns", cols: 4, factor: 1.0, expected: 4 },
            { tag: "4 columns scaled 1.5", cols: 4, factor: 1.5, expected: 6 },
        ]
    }
    function test_implicitSizeOfAMatrixCell(data) {
        const image = createTemporaryObject(imageComponent, testCase, { matrixCols: data.cols, horzScaleFactor: data.factor })
        image.source = star
        tryCompare(image, "implicitWidth", data.expected)
        compare(image.implicitHeight, 16)
    }

    function test_colorImageSizeFromAnExistingFile_data() {
        return [
            { tag: "existing", source: star, size: 16 },
            { tag: "missing", source: "qrc:/qml/common/controls/images/no-such-picture.svg", size: 0 },
        ]
    }
    function test_colorImageSizeFromAnExistingFile(data) {
        const image = createTemporaryObject(colorImageComponent, testCase, { source: data.source })
        if (data.size > 0)
            tryCompare(image, "implicitWidth", data.size)
        wait(50)
        compare(image.implicitWidth, data.size)
        compare(image.implicitHeight, data.size)
    }
}
