import QtQuick
import QtTest
import "qrc:/qml/common/controls"

// Tool separator sizes: a vertical one is a 1-pixel line 38 high with 4 on each side, a horizontal
// one a 38-wide line 1 high with 4 above and below (hand sums: 4 + 1 + 4 = 9, 0 + 38 + 0 = 38).
TestCase {
    id: testCase
    name: "ToolSeparator"

    Component {
        id: separator
        PToolSeparator {
            sizeStyles: ({
                toolSeparatorTopPaddingVertical: 0, toolSeparatorBottomPaddingVertical: 0,
                toolSeparatorLeftPaddingVertical: 4, toolSeparatorRightPaddingVertical: 4,
                toolSeparatorTopPaddingHorizontal: 4, toolSeparatorBottomPaddingHorizontal: 4,
                toolSeparatorLeftPaddingHorizontal: 0, toolSeparatorRightPaddingHorizontal: 0,
                toolSeparatorContentItemImplicitWidthVertical: 1, toolSeparatorContentItemImplicitHeightVertical: 38,
                toolSeparatorContentItemImplicitWidthHorizontal: 38, toolSeparatorContentItemImplicitHeightHorizontal: 1
            })
        }
    }

    function test_size_data() {
        return [
            { tag: "vertical", orientation: Qt.Vertical, width: 9, height: 38, line: [1, 38] },
            { tag: "horizontal", orientation: Qt.Horizontal, width: 38, height: 9, line: [38, 1] }
        ]
    }
    function test_size(data) {
        var item = createTemporaryObject(separator, testCase, { orientation: data.orientation })
        compare(item.contentItem.implicitWidth, data.line[0])
        compare(item.contentItem.implicitHeight, data.line[1])
        compare(item.implicitWidth, data.width)
        compare(item.implicitHeight, data.height)
    }
}
