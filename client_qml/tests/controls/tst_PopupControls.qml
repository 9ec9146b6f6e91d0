import QtQuick
import QtQuick.Controls
import QtTest
import QtQuick.Controls.Material
import "qrc:/qml/common/controls"

// Layout and state rules of the menu item, the delegates, the scroll bar, the drawer and the tool tip:
// where the side parts stand, what the label keeps free, which state wins.
TestCase {
    id: testCase
    name: "PopupControls"
    when: windowShown
    width: 400
    height: 400
    // Shown, so that what the controls show can be read (a test case is hidden by default).
    visible: true

    Menu { id: subMenu; title: "More" }
    Component {
        id: menuItemComponent
        PMenuItem {
            width: 300
            text: "Sort by stake"
            leftPadding: 10; rightPadding: 20; spacing: 6
            labelLeftPadding: 1; labelRightPadding: 2
            arrowWidth: 16
        }
    }

    // Indicator 300 wide item, paddings 10/20, spacing 6, arrow 16 wide. The indicator's own width is
    // the theme's; the label's insets are physical (left stays left in a mirrored item).
    function test_menuItemLayout_data() {
        return [
            { tag: "ltr", mirrored: false, right: false, x: function (w) { return 10 }, left: function (w) { return w + 6 + 1 }, rightInset: function (w) { return 2 } },
            { tag: "ltr, indicator right", mirrored: false, right: true, x: function (w) { return 300 - w - 6 - 16 - 20 }, left: function (w) { return 1 }, rightInset: function (w) { return w + 6 + 2 } },
            { tag: "rtl", mirrored: true, right: false, x: function (w) { return 300 - w - 20 }, left: function (w) { return w + 6 + 1 }, rightInset: function (w) { return 2 } },
            { tag: "rtl, indicator right", mirrored: true, right: true, x: function (w) { return 10 }, left: function (w) { return w + 6 + 1 }, rightInset: function (w) { return 2 } },
        ]
    }
    function test_menuItemLayout(data) {
        var item = createTemporaryObject(menuItemComponent, testCase, { checkable: true, useIndicatorAtRightSide: data.right })
        item.indicator.implicitWidth = 20
        item.LayoutMirroring.enabled = data.mirrored
        compare(item.mirrored, data.mirrored)
        var w = item.indicator.width
        verify(w > 0)
        compare(item.indicator.x, data.x(w))
        compare(item.contentItem.leftPadding, data.left(w))
        compare(item.contentItem.rightPadding, data.rightInset(w))
        verify(!item.arrow.visible, "no sub-menu, no arrow")
    }

    function test_menuItemSideParts() {
        var item = createTemporaryObject(menuItemComponent, testCase)
        item.indicator.implicitWidth = 20
        verify(!item.indicator.visible)
        compare(item.contentItem.leftPadding, 1, "a plain entry keeps no room for an indicator")
        item.checkable = true
        item.checked = true
        compare(item.indicator.checkState, Qt.Checked)
        item.text = ""
        compare(item.indicator.x, 10 + (item.availableWidth - item.indicator.width) / 2, "no text: the indicator is centred")
    }

    Component {
        id: colouredMenuItem
        PMenuItem {
            backgroundColor: "#000001"; backgroundColorHovered: "#000002"; backgroundColorPressed: "#000003"
            backgroundColorHighlighted: "#000004"; backgroundColorFocus: "#000005"; backgroundColorDisabled: "#000006"
            contentItemColor: "#010000"; contentItemColorHighlighted: "#040000"; contentItemColorDisabled: "#060000"
            backgroundRadius: 1; backgroundRadiusFocus: 5
        }
    }
    // Disabled beats highlighted; highlighted beats focus for the fill while focus still picks the radius.
    function test_menuItemStateOrder_data() {
        return [
            { tag: "normal", fill: "#000001", text: "#010000", radius: 1 },
            { tag: "highlighted", highlighted: true, fill: "#000004", text: "#040000", radius: 1 },
            { tag: "focus", focus: true, fill: "#000005", text: "#010000", radius: 5 },
            { tag: "highlighted with focus", highlighted: true, focus: true, fill: "#000004", text: "#040000", radius: 5 },
            { tag: "disabled and highlighted", highlighted: true, disabled: true, fill: "#000006", text: "#060000", radius: 1 },
        ]
    }
    function test_menuItemStateOrder(data) {
        var item = createTemporaryObject(colouredMenuItem, testCase, { highlighted: !!data.highlighted, enabled: !data.disabled })
        if (data.focus)
            item.focus = true
        verify(Qt.colorEqual(item.background.color, data.fill), "colour " + item.background.color)
        verify(Qt.colorEqual(item.contentItem.color, data.text), "colour " + item.contentItem.color)
        compare(item.background.radius, data.radius)
    }

    Component {
        id: itemDelegateComponent
        PItemDelegate {
            width: 200
            text: "Table 12"
            backgroundRectangleColorHovered: "#0000aa"
            backgroundRectangleColorPressed: "#aa0000"
        }
    }
    // The overlay shows on press, keyboard focus or hover, and never when turned off.
    function test_itemDelegateOverlay_data() {
        return [
            { tag: "idle", active: false },
            { tag: "keyboard focus", visualFocus: true, active: true },
            { tag: "keyboard focus, overlay off", visualFocus: true, off: true, active: false },
        ]
    }
    function test_itemDelegateOverlay(data) {
        var row = createTemporaryObject(itemDelegateComponent, testCase, { backgroundEventRectangleVisible: !data.off })
        if (data.visualFocus)
            row.forceActiveFocus(Qt.TabFocusReason)
        compare(row.visualFocus, !!data.visualFocus)
        compare(row.backgroundEventRectangleActive, data.active)
        compare(row.background.backgroundEventRectangleActive, data.active)
    }

    Component { id: checkDelegateComponent; PCheckDelegate { width: 240; text: "Auto muck" } }
    Component { id: radioDelegateComponent; PRadioDelegate { width: 240; text: "Euro" } }
    Component { id: switchDelegateComponent; PSwitchDelegate { width: 240; text: "Sounds" } }

    // The indicator takes the left side when exactly one of mirroring and the wish for the left holds;
    // the label keeps its width plus the spacing free on that side.
    function test_delegateIndicatorSide_data() {
        var rows = []
        var kinds = [["check", checkDelegateComponent], ["radio", radioDelegateComponent], ["switch", switchDelegateComponent]]
        var cases = [[false, false, false], [false, true, true], [true, false, true], [true, true, false]]
        for (var k = 0; k < kinds.length; ++k)
            for (var c = 0; c < cases.length; ++c)
                rows.push({ tag: kinds[k][0] + " mirrored " + cases[c][0] + " left " + cases[c][1], kind: kinds[k][1],
                            mirrored: cases[c][0], useLeft: cases[c][1], atLeft: cases[c][2] })
        return rows
    }
    function test_delegateIndicatorSide(data) {
        var row = createTemporaryObject(data.kind, testCase, { useIndicatorAtLeftSide: data.useLeft, spacing: 6,
                                                               leftPadding: 10, rightPadding: 20 })
        row.indicator.implicitWidth = 30
        row.LayoutMirroring.enabled = data.mirrored
        compare(row.isIndicatorAtLeftSide, data.atLeft)
        var room = 30 + 6
        if (data.atLeft) {
            compare(row.indicator.x, 10)
            compare(row.contentItem.leftPadding, room)
            compare(row.contentItem.rightPadding, 0)
        } else {
            compare(row.indicator.x, 240 - 30 - 20)
            compare(row.contentItem.leftPadding, 0)
            compare(row.contentItem.rightPadding, room)
        }
    }

    Component { id: scrollBarComponent; PScrollBar { orientation: Qt.Horizontal; width: 100; height: 8 } }

    // Handle and track show only while the content overflows; the handle is never shorter than the bar
    // is thick.
    function test_scrollBar() {
        var bar = createTemporaryObject(scrollBarComponent, testCase, { size: 0.5 })
        compare(bar.minimumSize, 0.08)
        verify(bar.controlVisible)
        bar.size = 0.9995
        verify(!bar.controlVisible, "content that fits hides handle and track")
        verify(bar.visible)
        bar.policy = ScrollBar.AlwaysOff
        verify(!bar.visible)
    }

    Component { id: drawerComponent; PDrawer {} }

    // A drawer that neither takes input nor dims is flat: a padding of 1 on the inner side only and
    // no elevation; dimming raises it.
    function test_drawerFlatOrRaised_data() {
        return [
            { tag: "right edge, flat", edge: Qt.RightEdge, paddings: [0, 1, 0, 0], elevation: 0 },
            { tag: "left edge, flat", edge: Qt.LeftEdge, paddings: [0, 0, 1, 0], elevation: 0 },
            { tag: "top edge, flat", edge: Qt.TopEdge, paddings: [0, 0, 0, 1], elevation: 0 },
            { tag: "bottom edge, flat", edge: Qt.BottomEdge, paddings: [1, 0, 0, 0], elevation: 0 },
            { tag: "right edge, dimming", edge: Qt.RightEdge, dim: true, paddings: [0, 0, 0, 0], elevation: 8 },
        ]
    }
    function test_drawerFlatOrRaised(data) {
        var drawer = createTemporaryObject(drawerComponent, testCase, { edge: data.edge, interactive: false, dim: !!data.dim })
        compare([drawer.topPadding, drawer.leftPadding, drawer.rightPadding, drawer.bottomPadding], data.paddings)
        compare(drawer.Material.elevation, data.elevation)
    }

    function test_drawerDefaults() {
        var drawer = createTemporaryObject(drawerComponent, testCase)
        compare(drawer.edge, Qt.RightEdge)
        compare(drawer.implicitWidth, 240)
    }

    Item { id: anchorItem; x: 100; y: 200; width: 80; height: 30 }
    Component { id: toolTipComponent; PToolTip { text: "Big blind" } }

    // One line: as tall as the larger of 24 and the text plus 2 x 4, as wide as the text plus 2 x 8;
    // centred over its parent, 6 above it.
    function test_toolTipSizeAndPlace() {
        var tip = createTemporaryObject(toolTipComponent, anchorItem, { parent: anchorItem })
        tip.open()
        var text = tip.contentItem
        compare(tip.implicitHeight, Math.max(24, text.implicitHeight + 8))
        compare(tip.implicitWidth, text.implicitWidth + 16)
        compare(tip.x, (80 - tip.implicitWidth) / 2)
        compare(tip.y, -tip.implicitHeight - 6)
        var orphan = createTemporaryObject(toolTipComponent, null)
        compare(orphan.x, 0)
    }
}
