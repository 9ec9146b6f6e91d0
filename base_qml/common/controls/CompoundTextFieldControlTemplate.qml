import QtQuick
import QtQuick.Controls
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The frame of the compound text field: the row of icons, field and button sits in its padded area.
AbstractButton {
    property ItemResizer rz: ItemResizer {}
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property bool errorMode: false

    width: rz.sw(sizeStyles.compoundTextFieldControlWidth)
    height: rz.sh(sizeStyles.compoundTextFieldControlHeight)
    topInset: rz.sh(sizeStyles.compoundTextFieldControlTopInset)
    bottomInset: rz.sh(sizeStyles.compoundTextFieldControlBottomInset)
    leftInset: rz.sw(sizeStyles.compoundTextFieldControlLeftInset)
    rightInset: rz.sw(sizeStyles.compoundTextFieldControlRightInset)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.compoundTextFieldControlTopPadding)
    bottomPadding: rz.sh(sizeStyles.compoundTextFieldControlBottomPadding)
    leftPadding: rz.sw(sizeStyles.compoundTextFieldControlLeftPadding)
    rightPadding: rz.sw(sizeStyles.compoundTextFieldControlRightPadding)
    clip: false
}
