import QtQuick
import QtQuick.Shapes
import ThemeSwitcher
import "qrc:/qml/common/controls"

// The language box without the arrow: its own paddings, frame and font, the list centred under the
// box on a dark translucent background with a small triangle pointing up at the box.
PComboBoxLanguages {
    id: control

    readonly property font _themeFont: textStyles.comboBoxLanguagesFlagOnlyFont

    indicator.visible: false
    contentItemTopPadding: rz.sh(sizeStyles.comboBoxLanguagesFlagOnlyContentItemTopPadding)
    contentItemBottomPadding: rz.sh(sizeStyles.comboBoxLanguagesFlagOnlyContentItemBottomPadding)
    contentItemLeftPadding: rz.sw(sizeStyles.comboBoxLanguagesFlagOnlyContentItemLeftPadding)
    contentItemRightPadding: rz.sw(sizeStyles.comboBoxLanguagesFlagOnlyContentItemRightPadding)
    backgroundImplicitWidth: rz.sw(sizeStyles.comboBoxLanguagesFlagOnlyBackgroundImplicitWidth)
    backgroundImplicitHeight: rz.sh(sizeStyles.comboBoxLanguagesFlagOnlyBackgroundImplicitHeight)
    backgroundBorderWidth: rz.sw(sizeStyles.comboBoxLanguagesFlagOnlyBackgroundBorderWidth, true)
    backgroundBorderColor: colorStyles.comboBoxLanguagesFlagOnlyBackgroundBorderColor
    backgroundColor: colorStyles.comboBoxLanguagesFlagOnlyBackgroundColor
    popupX: width / 2 - popupWidth / 2
    // This font carries the theme font's underline too.
    font.family: _themeFont.family
    font.pixelSize: rz.sf(_themeFont.pixelSize, true)
    font.weight: _themeFont.weight
    font.capitalization: _themeFont.capitalization
    font.italic: _themeFont.italic
    font.underline: _themeFont.underline
    popupBackgroundColor: Qt.rgba(0x23 / 255, 0x24 / 255, 0x28 / 255, 0.95)

    popup.background: Item {
        Shape {
            id: shape
            width: control.rz.sw(16.0)
            height: control.rz.sh(8.0)
            anchors.left: parent.left
            // Cancels the popup's own offset: the triangle stands just right of the box's left edge.
            anchors.leftMargin: -control.popupX + control.rz.sw(2.0)
            anchors.bottom: rectBackground.top
            ShapePath {
                fillColor: control.popupBackgroundColor
                strokeColor: control.popupBackgroundColor
                strokeWidth: 0.0
                startX: shape.width / 2
                startY: 0
                PathLine { x: shape.width; y: shape.height }
                PathLine { x: 0; y: shape.height }
                PathLine { x: shape.width / 2; y: 0 }
            }
        }
        Rectangle {
            id: rectBackground
            anchors.fill: parent
            radius: control.rz.sh(4.0)
            color: control.popupBackgroundColor
        }
    }
}
