import QtQuick
import QtQuick.Controls
import ThemeSwitcher
import "qrc:/qml/common/controls"

// The language box: a combo box that shows a flag beside the language's name in place of the text
// field, with its list opening flush with the box's trailing edge. Forms supply the languages,
// `text` and the flag; the rows, arrow and background are the combo box's.
PComboBox {
    id: control

    // The flag: its own colours unless a tint is given.
    component Icon: QtObject {
        property real width
        property real height
        property color color: "transparent"
        property url source
    }

    property alias iconLabelContentItem: iconLabelContentItem
    property string text: ""
    property Icon icon: Icon {
        width: control.rz.sh(control.sizeStyles.comboBoxLanguagesIconWidth, true)
        height: control.rz.sh(control.sizeStyles.comboBoxLanguagesIconHeight, true)
    }
    property rect iconSourceClipRect: Qt.rect(0, 0, 0, 0)
    property real contentItemSpacing: rz.sw(sizeStyles.comboBoxLanguagesxContentItemSpacing)
    property int alignment: Qt.AlignLeft
    property int display: Button.TextBesideIcon
    property real lineHeight: 1.0
    property int lineHeightMode: Text.ProportionalHeight
    property int maximumLineCount: 2
    property int fontSizeMode: Text.FixedSize
    property int minimumPixelSize: -1
    property int roundingIconCoordinatesMethod: Qt.Round

    elide: Text.ElideRight
    popupX: mirrored ? 0 : width - popupWidth
    popupY: height + rz.sy(sizeStyles.comboBoxLanguagesPopupY)
    popupWidth: rz.sw(sizeStyles.comboBoxLanguagesPopupWidth)
    popupHeight: rz.sh(sizeStyles.comboBoxLanguagesPopupHeight)
    spacing: rz.sh(sizeStyles.comboBoxLanguagesSpacing)

    contentItem: PIconLabel {
        id: iconLabelContentItem
        control: control
        topPadding: control.contentItemTopPadding
        bottomPadding: control.contentItemBottomPadding
        leftPadding: control.isIndicatorAtLeftSide ? control.contentItemRightPadding : control.contentItemLeftPadding
        rightPadding: control.isIndicatorAtLeftSide ? control.contentItemLeftPadding : control.contentItemRightPadding
        alignment: control.alignment
        textHorizontalAlignment: control.contentItemHorizontalAlignment
        textVerticalAlignment: control.contentItemVerticalAlignment
        elide: control.elide
        wrapMode: control.wrapMode
        lineHeight: control.lineHeight
        lineHeightMode: control.lineHeightMode
        maximumLineCount: control.maximumLineCount
        fontSizeMode: control.fontSizeMode
        minimumPixelSize: control.minimumPixelSize
        roundingIconCoordinatesMethod: control.roundingIconCoordinatesMethod
        spacing: control.contentItemSpacing
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        iconSourceClipRect: control.iconSourceClipRect
        text: control.text
        font: control.font
        color: control.enabled ? control.contentItemColor : control.contentItemColorDisabled
    }
}
