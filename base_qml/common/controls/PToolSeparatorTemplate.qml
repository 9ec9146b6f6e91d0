import QtQuick
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The thin line between groups of items in a tool bar; vertical unless set otherwise.
ToolSeparator {
    id: control

    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property ItemResizer rz: ItemResizer {}
    property real contentItemImplicitWidthVertical: rz.sw(sizeStyles.toolSeparatorContentItemImplicitWidthVertical)
    property real contentItemImplicitHeightVertical: rz.sh(sizeStyles.toolSeparatorContentItemImplicitHeightVertical)
    property real contentItemImplicitWidthHorizontal: rz.sw(sizeStyles.toolSeparatorContentItemImplicitWidthHorizontal)
    property real contentItemImplicitHeightHorizontal: rz.sh(sizeStyles.toolSeparatorContentItemImplicitHeightHorizontal)
    property color contentItemColor: colorStyles.toolSeparatorContentItemColor

    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(vertical ? sizeStyles.toolSeparatorTopPaddingVertical : sizeStyles.toolSeparatorTopPaddingHorizontal)
    bottomPadding: rz.sh(vertical ? sizeStyles.toolSeparatorBottomPaddingVertical : sizeStyles.toolSeparatorBottomPaddingHorizontal)
    leftPadding: rz.sw(vertical ? sizeStyles.toolSeparatorLeftPaddingVertical : sizeStyles.toolSeparatorLeftPaddingHorizontal)
    rightPadding: rz.sw(vertical ? sizeStyles.toolSeparatorRightPaddingVertical : sizeStyles.toolSeparatorRightPaddingHorizontal)
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    contentItem: Rectangle {
        implicitWidth: control.vertical ? control.contentItemImplicitWidthVertical : control.contentItemImplicitWidthHorizontal
        implicitHeight: control.vertical ? control.contentItemImplicitHeightVertical : control.contentItemImplicitHeightHorizontal
        color: control.contentItemColor
    }
}
