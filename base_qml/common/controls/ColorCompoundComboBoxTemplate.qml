import QtQuick
import QtQuick.Controls
import QtQuick.Window
import "qrc:/qml/common/controls"

// The colour choice: a compound combo box whose list is a grid of colour swatches,
// `numDelegatesPerLine` square cells a row. The model is a list of colours.
CompoundComboBox {
    id: control

    property real gridViewSpacing: rz.sh(sizeStyles.colorCompoundComboBoxGridViewSpacing, true)
    property real delegateRadius: rz.sh(sizeStyles.colorCompoundComboBoxDelegateRadius, true)
    property real delegateIndicatorContentSpacing: rz.sh(sizeStyles.colorCompoundComboBoxDelegateSpacing, true)
    property int numDelegatesPerLine: 9

    popupTopPadding: rz.sh(sizeStyles.colorCompoundComboBoxPopupTopPadding)
    popupBottomPadding: rz.sh(sizeStyles.colorCompoundComboBoxPopupBottomPadding)
    popupLeftPadding: rz.sw(sizeStyles.colorCompoundComboBoxPopupLeftPadding)
    popupRightPadding: rz.sw(sizeStyles.colorCompoundComboBoxPopupRightPadding)
    delegateLeftMargin: 0
    delegateRightMargin: 0
    delegateLeftPadding: 0
    delegateRightPadding: 0
    icon1.opacity: enabled ? settingStyles.colorCompoundComboBoxIconOpacity : settingStyles.colorCompoundComboBoxIconOpacityDisabled

    // Ring: the cell less half the grid spacing; swatch: the ring less the content spacing.
    delegate: PColorRadioButton {
        required property int index
        required property var modelData
        readonly property var _grid: GridView.view
        rz: control.rz
        leftInset: control.delegateLeftMargin
        rightInset: control.delegateRightMargin
        leftPadding: leftInset + control.delegateLeftPadding
        rightPadding: rightInset + control.delegateRightPadding
        width: _grid ? _grid.cellWidth : 0
        height: _grid ? _grid.cellHeight : 0
        indicatorWidth: width - control.gridViewSpacing / 2
        indicatorHeight: height - control.gridViewSpacing / 2
        contentItemRectangleImplicitWidth: indicatorWidth - control.delegateIndicatorContentSpacing
        contentItemRectangleImplicitHeight: indicatorHeight - control.delegateIndicatorContentSpacing
        contentItemRectangleRadius: control.delegateRadius
        indicator.visible: hovered || checked
        indicatorRippleColor: "transparent"
        indicatorRippleColorChecked: "transparent"
        color: modelData
        checked: control.currentIndex === index
        Component.onCompleted: indicator.radius = Qt.binding(function () { return control.delegateRadius })
    }

    popup: PComboBoxPopup {
        id: gridPopup
        property real minHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                                          control.Window.height - topMargin - bottomMargin,
                                          control.popupHeight)
        x: control.popupX
        y: control.popupY
        topMargin: control.popupTopMargin
        bottomMargin: control.popupBottomMargin
        topPadding: control.popupTopPadding
        bottomPadding: control.popupBottomPadding
        leftPadding: control.popupLeftPadding
        rightPadding: control.popupRightPadding
        width: control.popupWidth
        height: minHeight
        backgroundRadius: control.popupBackgroundRadius
        backgroundColor: control.popupBackgroundColor

        contentItem: GridView {
            implicitHeight: contentHeight
            clip: true
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: width / control.numDelegatesPerLine
            cellHeight: cellWidth
            ScrollBar.vertical: PScrollBar {}
        }
    }
}
