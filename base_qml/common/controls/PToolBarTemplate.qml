import QtQuick
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"

// The bar at the top of phone forms and panels: tool buttons and titles over a themed background.
// A click on its empty area takes the keyboard focus (away from a text field).
ToolBar {
    id: control

    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var imageStyles: ThemeSwitcher.currentTheme.imageStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    property ItemResizer rz: ItemResizer {}
    property real backgroundImplicitHeight: rz.sh(sizeStyles.toolBarBackgroundImplicitHeight, true)
    property bool useImageBackground: settingStyles.toolBarUseImageBackground
    property url imageBackgroundSource: imageStyles.toolBarImageBackgroundSource
    property color backgroundColor: colorStyles.toolBarBackgroundColor
    property Gradient backgroundGradient: colorStyles.toolBarBackgroundGradient
    property bool useBackgroundShadow: settingStyles.toolBarUseBackgroundShadow

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    spacing: rz.sw(sizeStyles.toolBarSpacing)
    focusPolicy: Qt.ClickFocus

    background: PToolBarBackground {
        backgroundImplicitHeight: control.backgroundImplicitHeight
        useImageBackground: control.useImageBackground
        imageBackgroundSource: control.imageBackgroundSource
        backgroundColor: control.backgroundColor
        backgroundGradient: control.backgroundGradient
        useBackgroundShadow: control.useBackgroundShadow
    }
}
