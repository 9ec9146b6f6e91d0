import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The tab bar: a scrollable row of tabs on a themed background, with an underline that slides to
// the current tab (at once in low-graphics mode).
TabBar {
    id: control

    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property ItemResizer rz: ItemResizer {}
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true
    property bool useHighlight: true
    property real contentItemPreferredHighlightBegin: rz.sw(sizeStyles.tabBarContentItemPreferredHighlightBegin)
    property real contentItemPreferredHighlightEnd: (contentItem ? contentItem.width : 0)
                                                    + rz.sw(sizeStyles.tabBarContentItemPreferredHighlightEnd)
    property real contentItemHighlightRectangleHeight: rz.sh(sizeStyles.tabBarContentItemHighlightRectangleHeight)
    property color contentItemHighlightRectangleColor: colorStyles.tabBarContentItemHighlightRectangleColor
    property color backgroundColor: colorStyles.tabBarBackgroundColor
    property bool backgroundLayerEnabled: Material.elevation > 0 && !_lowGraphics
    property real backgroundRadius: 0.0
    property Component listViewHighlight: Item {
        z: 2
        Rectangle {
            width: parent.width
            height: control.contentItemHighlightRectangleHeight
            y: control.position === TabBar.Footer ? 0 : parent.height - height
            color: control.contentItemHighlightRectangleColor
        }
    }
    property Component backgroundLayerEffect: ElevationEffect {
        elevation: control.Material.elevation
        fullWidth: true
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    spacing: rz.sw(sizeStyles.tabBarSpacing)

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
        highlight: control.useHighlight ? control.listViewHighlight : null
        highlightFollowsCurrentItem: true
        highlightMoveDuration: control._lowGraphics ? 0 : 250
        highlightResizeDuration: 0
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: control.contentItemPreferredHighlightBegin
        preferredHighlightEnd: control.contentItemPreferredHighlightEnd
    }

    background: Rectangle {
        color: control.backgroundColor
        radius: control.backgroundRadius
        layer.enabled: control.backgroundLayerEnabled
        layer.effect: control.backgroundLayerEffect
    }
}
