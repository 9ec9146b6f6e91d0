import QtQuick
import "qrc:/qml/common/controls"

// An icon label with a second text. Both texts share the text box, which takes all the room its
// arrangement leaves: side by side while they fit (the second flush with the far edge), else the
// second under the first, half a spacing below. The first text alone decides the arrangement.
PIconLabel {
    id: label

    property string text2
    property font font2: font
    property color color2: color
    property int minimumPixelSize2: minimumPixelSize
    property alias contentText2: secondText
    property alias contentTextGrid: textGrid

    textBoxImplicitWidth: textGrid.implicitWidth
    textBoxImplicitHeight: textGrid.implicitHeight
    textBoxTakesRoom: true
    contentText.visible: false

    Grid {
        id: textGrid
        x: label.contentText.x
        y: label.contentText.y
        width: label.contentText.width
        height: Math.max(0, Math.min(implicitHeight, label.contentText.height))
        visible: label.showText
        rowSpacing: label.spacing / 2
        verticalItemAlignment: Grid.AlignVCenter
        columns: width > secondText.width + label.spacing + firstText.width ? 2 : 1
        columnSpacing: Math.max(label.spacing, width - firstText.width - secondText.width)

        Text {
            id: firstText
            horizontalAlignment: label.textHorizontalAlignment
            verticalAlignment: label.textVerticalAlignment
            elide: label.elide
            wrapMode: label.wrapMode
            lineHeight: label.lineHeight
            lineHeightMode: label.lineHeightMode
            maximumLineCount: label.maximumLineCount
            fontSizeMode: label.fontSizeMode
            text: label.text
            font: label.font
            color: label.color
            minimumPixelSize: label.minimumPixelSize > 0 ? label.minimumPixelSize : 12
            width: Math.min(implicitWidth, textGrid.width)
        }
        Text {
            id: secondText
            horizontalAlignment: label.textHorizontalAlignment
            verticalAlignment: label.textVerticalAlignment
            elide: label.elide
            wrapMode: label.wrapMode
            lineHeight: label.lineHeight
            lineHeightMode: label.lineHeightMode
            maximumLineCount: label.maximumLineCount
            fontSizeMode: label.fontSizeMode
            visible: label.showText && label.text2 !== ""
            text: label.text2
            font: label.font2
            color: label.color2
            minimumPixelSize: label.minimumPixelSize2 > 0 ? label.minimumPixelSize2 : 12
            width: visible ? Math.min(implicitWidth, textGrid.width) : 0
        }
    }
}
