import QtQuick
import QtQuick.Window
import QtQuick.Controls
import ThemeSwitcher
import "qrc:/qml/common/themes"
import "qrc:/qml/common/controls"

// One page per idiom: each control in each state that can be shown without input (normal, flat,
// highlighted, focused, disabled, with icons in the display modes).
Window {
    id: window
    width: galleryWidth
    height: galleryHeight
    visible: true
    color: "#1b1f27"
    title: "Velmora control gallery (" + galleryIdiom + ")"

    PokerTheme1 { id: shippedTheme }
    Component.onCompleted: ThemeSwitcher.currentTheme = shippedTheme

    readonly property real gap: galleryIdiom === "phone" ? 8 : 16
    readonly property string iconFolder: "qrc:/qml/common/controls/images/"

    component Heading: Text {
        color: "#c8ccd4"
        font.pixelSize: 14
        font.bold: true
        width: parent ? parent.width : 0
    }

    // The same set of states for one button kind.
    component ButtonRow: Flow {
        id: row
        property Component kind
        property string name
        width: parent ? parent.width : 0
        spacing: window.gap
        Loader { sourceComponent: row.kind; onLoaded: item.text = row.name }
        Loader { sourceComponent: row.kind; onLoaded: { item.text = "Flat"; item.flat = true } }
        Loader { sourceComponent: row.kind; onLoaded: { item.text = "Disabled"; item.enabled = false } }
        Loader { sourceComponent: row.kind; onLoaded: { item.text = "Flat disabled"; item.flat = true; item.enabled = false } }
        Loader { sourceComponent: row.kind; onLoaded: { item.text = "Focused"; item.focus = true } }
    }

    Component { id: plainKind; PButton {} }
    Component { id: primaryKind; PButtonPrimary {} }
    Component { id: secondaryKind; PButtonSecondary {} }
    Component { id: tertiaryKind; PButtonTertiary {} }
    Component { id: quaternaryKind; PButtonQuaternary {} }

    Flickable {
        anchors.fill: parent
        anchors.margins: window.gap
        contentHeight: column.height
        clip: true

        Column {
            id: column
            width: parent.width
            spacing: window.gap

            Heading { text: "Push buttons" }
            ButtonRow { kind: plainKind; name: "Button" }
            ButtonRow { kind: primaryKind; name: "Primary" }
            ButtonRow { kind: secondaryKind; name: "Secondary" }
            ButtonRow { kind: tertiaryKind; name: "Tertiary" }
            ButtonRow { kind: quaternaryKind; name: "Quaternary" }

            Heading { text: "Check boxes, radio buttons and switches" }
            Flow {
                width: parent.width
                spacing: window.gap
                PCheckBox { text: "Unchecked" }
                PCheckBox { text: "Checked"; checked: true }
                PCheckBox { text: "Partial"; tristate: true; checkState: Qt.PartiallyChecked }
                PCheckBox { text: "Disabled"; checked: true; enabled: false }
                PCheckBox { text: "Indicator right"; useIndicatorAtRightSide: true; checked: true }
                PCheckBox {}
            }
            Flow {
                width: parent.width
                spacing: window.gap
                PRadioButton { text: "Fold" }
                PRadioButton { text: "Call"; checked: true }
                PRadioButton { text: "Raise" }
                Item { width: 1; height: 1 }
                PRadioButton { text: "Disabled"; checked: true; enabled: false; autoExclusive: false }
            }
            Flow {
                width: parent.width
                spacing: window.gap
                PSwitch { text: "Off" }
                PSwitch { text: "On"; checked: true }
                PSwitch { text: "Disabled on"; checked: true; enabled: false }
                PSwitch { text: "Disabled off"; enabled: false }
            }

            Heading { text: "Filter buttons" }
            Flow {
                width: parent.width
                spacing: window.gap
                FilterButton { text: "Hold'em"; checkable: true }
                FilterButton { text: "Omaha"; checkable: true; checked: true }
                FilterButton { text: "Disabled"; checkable: true; checked: true; enabled: false }
                FilterButton { text: "6-max"; useIconFilterButton: true }
            }

            Heading { text: "Icons and display modes" }
            Flow {
                width: parent.width
                spacing: window.gap
                PButton { text: "Beside"; icon.source: window.iconFolder + "settings.svg"; icon.color: "white" }
                PButton { text: "Before"; icon.source: window.iconFolder + "back.svg"; icon.color: "white"; useTextBeforeIcon: true }
                PButton { text: "Under"; display: AbstractButton.TextUnderIcon; icon.source: window.iconFolder + "favourite.svg"; icon.color: "#EBAA2D" }
                PButton { text: "Over"; display: AbstractButton.TextUnderIcon; useIconUnderText: true; icon.source: window.iconFolder + "info.svg"; icon.color: "white" }
                PButton { display: AbstractButton.IconOnly; icon.source: window.iconFolder + "close.svg"; icon.color: "white"; backgroundImplicitWidth: 40 }
                PButtonSecondary { text: "Confirm"; flat: true; icon.source: window.iconFolder + "check.svg"; icon.color: "white" }
                PButtonTertiary { text: "A label far too long for the width of its button"; width: 180 }
            }
        }
    }
}
