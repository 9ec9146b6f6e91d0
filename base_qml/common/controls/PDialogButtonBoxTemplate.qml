import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "qrc:/qml/common/components"

// The row of dialog buttons: centred, in the Android order of roles, on a band whose rounded corners
// face away from the dialog's content (the band reaches one radius past the box and is clipped there).
DialogButtonBox {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    // The width at which `count` buttons with the box's spacing fill the row between the paddings.
    readonly property real buttonFilledWidth: (width - leftPadding - rightPadding - spacing * (count - 1)) / count
    property real backgroundImplicitHeight: rz.sh(sizeStyles.dialogButtonBoxBackgroundImplicitHeight)
    property real backgroundRadius: rz.sw(sizeStyles.dialogButtonBoxBackgroundRadius, true)
    property color backgroundColor: colorStyles.dialogButtonBoxBackgroundColor
    property real backgroundBorderWidth: rz.sw(sizeStyles.dialogButtonBoxBackgroundBorderWidth, true)
    property color backgroundBorderColor: colorStyles.dialogButtonBoxBackgroundBorderColor
    property bool dividerVisible: false
    property alias backgroundPaddedRectangle: band

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    spacing: rz.sw(sizeStyles.dialogButtonBoxSpacing)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.dialogButtonBoxTopPadding)
    bottomPadding: rz.sh(sizeStyles.dialogButtonBoxBottomPadding)
    leftPadding: rz.sw(sizeStyles.dialogButtonBoxLeftPadding)
    rightPadding: rz.sw(sizeStyles.dialogButtonBoxRightPadding)
    alignment: Qt.AlignHCenter
    buttonLayout: DialogButtonBox.AndroidLayout

    delegate: PButton {}

    contentItem: ListView {
        implicitWidth: contentWidth
        implicitHeight: contentHeight
        model: control.contentModel
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
    }

    background: PaddedRectangle {
        id: band
        implicitHeight: control.backgroundImplicitHeight
        radius: control.backgroundRadius
        color: control.backgroundColor
        border.width: control.backgroundBorderWidth
        border.color: control.backgroundBorderColor
        topPadding: control.position === DialogButtonBox.Footer ? -control.backgroundRadius : 0
        bottomPadding: control.position === DialogButtonBox.Header ? -control.backgroundRadius : 0
        clip: true

        PDialogButtonBoxDivider {
            rz: control.rz
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: parent.width - 2 * control.backgroundBorderWidth
            visible: control.dividerVisible
        }
    }
}
