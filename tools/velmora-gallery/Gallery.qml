import QtQuick
import QtQuick.Window
import QtQuick.Controls
import ThemeSwitcher
import "qrc:/qml/common/themes"
import "qrc:/qml/common/controls"

// One page per idiom: each control in each state that can be shown without input (normal, flat,
// highlighted, focused, disabled, with icons in the display modes). The sections are the rows of a
// list, so only those in view are built at start.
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
    // The tool tips wait for the pointer unless this is set.
    property bool showTips: false

    Component {
        id: dialogKind
        PDialogImpl {
            title: "Leave the table?"
            width: Math.min(window.width - 40, 360)
            footerButtonBox.standardButtons: DialogButtonBox.Yes | DialogButtonBox.No
            PText { width: parent.width; wrapMode: Text.Wrap; text: "Your seat is kept for 30 seconds." }
        }
    }
    Component {
        id: fullscreenKind
        PFullscreenDialogImpl {
            title: "Cashier"
            footerButtonBox.standardButtons: DialogButtonBox.Close
        }
    }
    Component {
        id: appWindowKind
        PApplicationWindow {
            transientParent: window
            width: 320; height: 200
            title: "Application window"
            PButton { anchors.centerIn: parent; text: "Close"; onClicked: parent.Window.window.close() }
        }
    }
    // The popups are made when first asked for: none of them is in the first frame, and their types
    // would otherwise be loaded and built before it.
    Component {
        id: popupKind
        PPopup {
            anchors.centerIn: parent
            modal: true
            PText { text: "Seat reserved" }
        }
    }
    Component {
        id: drawerKind
        PDrawer {
            height: window.height
            Column {
                width: parent.width
                PItemDelegate { width: parent.width; text: "Lobby" }
                PItemDelegate { width: parent.width; text: "Cashier"; highlighted: true }
                PItemDelegate { width: parent.width; text: "Settings" }
            }
        }
    }
    Component {
        id: menuKind
        PMenu {
            PMenuItem { text: "Hand history" }
            PMenuItem { text: "Notes"; checkable: true }
            PMenu { title: "Seat"; PMenuItem { text: "Sit out" } }
        }
    }
    property var _made: ({})
    function made(kind, name) {
        if (!_made[name])
            _made[name] = kind.createObject(window.contentItem)
        return _made[name]
    }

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

    // One section: a heading and its controls, built when the list needs it.
    component Section: Column {
        property string title
        default property alias content: holder.data
        width: sections.width
        spacing: window.gap
        Heading { text: parent.title }
        Column { id: holder; width: parent.width; spacing: window.gap }
    }

    ListView {
        id: sections
        anchors.fill: parent
        anchors.margins: window.gap
        spacing: window.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Only the sections in view are built before the first frame; the rest as the list scrolls.
        cacheBuffer: 0
        Component.onCompleted: if (gallerySection > 0) positionViewAtIndex(Math.min(gallerySection, count - 1), ListView.Beginning)
        // Each page section is built by a Loader row only when the list needs it.
        model: window.pageSections
        delegate: Loader {
            required property var modelData
            width: ListView.view.width
            sourceComponent: modelData
        }
    }

    property list<Component> pageSections: [
            Component { Section {
                title: "Push buttons"
                ButtonRow { kind: plainKind; name: "Button" }
                ButtonRow { kind: primaryKind; name: "Primary" }
                ButtonRow { kind: secondaryKind; name: "Secondary" }
                ButtonRow { kind: tertiaryKind; name: "Tertiary" }
                ButtonRow { kind: quaternaryKind; name: "Quaternary" }
            } },
            Component { Section {
                title: "Check boxes, radio buttons and switches"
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
            } },
            Component { Section {
                title: "Filter buttons"
                Flow {
                    width: parent.width
                    spacing: window.gap
                    FilterButton { text: "Hold'em"; checkable: true }
                    FilterButton { text: "Omaha"; checkable: true; checked: true }
                    FilterButton { text: "Disabled"; checkable: true; checked: true; enabled: false }
                    FilterButton { text: "6-max"; useIconFilterButton: true }
                }
            } },
            Component { Section {
                title: "Icons and display modes"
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
            } },
            Component { Section {
                title: "Tab bars and tool bars"
                PTabBar {
                    width: Math.min(parent.width, 420)
                    currentIndex: 1
                    PTabButton { text: "Cash" }
                    PTabButton { text: "Tournaments" }
                    PTabButton { text: "Sit & Go" }
                    PTabButton { text: "Closed"; enabled: false }
                }
                PTabBarHeader {
                    width: Math.min(parent.width, 420)
                    PTabButtonHeader { text: "Lobby" }
                    PTabButtonHeader { text: "My games"; highlightRectangleVisible: true }
                    PTabButtonHeader { text: "Cashier" }
                }
                PToolBar {
                    width: Math.min(parent.width, 420)
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        PButton { display: AbstractButton.IconOnly; icon.source: window.iconFolder + "back.svg"; icon.color: "white"; backgroundImplicitWidth: 40; flat: true }
                        PToolSeparator {}
                        PText { text: "Table 12"; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            } },
            Component { Section {
                title: "Text fields"
                Flow {
                    width: parent.width
                    spacing: window.gap
                    PTextField { width: 180; extendedPlaceholderText: "Placeholder" }
                    PTextField { width: 180; labelText: "Nickname"; text: "River Rat" }
                    PTextField { width: 180; labelText: "Password"; controlRequired: true }
                    Column {
                        spacing: 0
                        PTextField { id: stakeField; width: 180; labelText: "Stake"; text: "12.5"; errorMode: true }
                        PTextFieldInfo { control: stakeField; width: 180; infoText: "Above the table maximum" }
                    }
                    PTextField { width: 180; labelText: "Disabled"; text: "Locked"; enabled: false }
                    PTextArea { width: 220; extendedPlaceholderText: "Notes on this player"; wrapMode: TextEdit.Wrap }
                    PTextArea { width: 220; text: "Calls wide from the button,\nfolds to 3-bets"; wrapMode: TextEdit.Wrap }
                    PTextArea { width: 220; text: "Read only"; enabled: false }
                }
            } },
            Component { Section {
                title: "Combo boxes"
                Flow {
                    width: parent.width
                    spacing: window.gap
                    PComboBox { width: 180; model: ["Hold'em", "Omaha", "Stud"] }
                    PComboBox { width: 180; labelText: "Currency"; model: ["EUR", "USD", "GBP"] }
                    PComboBox { width: 180; labelText: "Limit"; model: ["No limit", "Pot limit"]; errorMode: true }
                    PComboBox { width: 180; labelText: "Disabled"; model: ["Fixed"]; enabled: false }
                }
            } },
            Component { Section {
                title: "Tool, multi-line and glow buttons"
                Flow {
                    width: parent.width
                    spacing: window.gap
                    PToolButton { icon.source: window.iconFolder + "settings.svg" }
                    PToolButton { icon.source: window.iconFolder + "back.svg"; text: "Back" }
                    PToolButton { text: "Notes"; checkable: true; checked: true }
                    PToolButton { text: "Disabled"; enabled: false }
                    PButtonWithMultiLineText { width: 120; height: 56; text: "Check\nor fold" }
                    PButtonWithMultiLineText { width: 120; height: 56; text: "Raise to the maximum allowed" }
                    PButton1 { text: "Chat" }
                    PButton1 { text: "Disabled"; enabled: false }
                    PButton { id: balance; text: "1,250.00"; background: PButtonBackgroundRadialGradient { control: balance } }
                }
            } },
            Component { Section {
                title: "Compound fields and language boxes"
                Flow {
                    width: parent.width
                    spacing: window.gap
                    CompoundTextField {
                        width: 220
                        textField.labelText: "Search tables"
                        icon1.visible: true
                        icon1.source: window.iconFolder + "search.svg"
                        icon1.color: "#9aa3b5"
                        icon1.width: 18; icon1.height: 18
                    }
                    CompoundTextField {
                        width: 220
                        textField.labelText: "Password"
                        textField.text: "secret"
                        textField.echoMode: TextInput.Password
                        button.visible: true
                        button.type: "closed-eye"
                    }
                    CompoundTextField {
                        width: 220
                        errorMode: true
                        textField.labelText: "Amount"
                        textField.text: "0"
                        button.visible: true
                        info.infoText: "Enter at least 1.00"
                    }
                    CompoundTextField { width: 220; enabled: false; textField.labelText: "Disabled"; textField.text: "Locked" }
                    CompoundComboBox { width: 220; labelText: "Period"; model: ["Day", "Week", "Month"] }
                    CompoundComboBox {
                        width: 220; labelText: "Limit"; model: ["No limit", "100.00"]; errorMode: true
                        info.infoText: "Choose a limit"
                    }
                    PComboBoxLanguages {
                        width: 180; model: ["English", "Deutsch", "Français"]; text: currentText
                        icon.source: window.iconFolder + "language.svg"
                        icon.color: "#c8ccd4"
                    }
                    PComboBoxLanguages { width: 180; model: ["English"]; text: "English"; enabled: false }
                    PComboBoxLanguagesFlagOnly { model: ["EN", "DE"]; text: currentText }
                    PItemDelegateLanguages { width: 180; text: "Deutsch"; icon.source: window.iconFolder + "language.svg"; highlighted: true }
                }
            } },
            Component { Section {
                title: "Labels, elided texts and pictures"
                Flow {
                    width: parent.width
                    spacing: window.gap
                    PLabel { text: "Label" }
                    PLabel { text: "Disabled label"; enabled: false }
                    PElidedText { originalText: "A table name far too long for its place"; maxWidth: 160 }
                    PElidedText { originalText: "First line\nSecond line\nThird line"; maxWidth: 160; maxHeight: 40 }
                    PImage { width: 32; height: 32; resizeSourceSizeToControlSize: true; source: window.iconFolder + "favourite.svg" }
                    ColorImage { width: 32; height: 32; source: window.iconFolder + "favourite.svg" }
                    ColorImage { width: 32; height: 32; source: window.iconFolder + "favourite.svg"; color: "#e0b040" }
                    ColorImage { width: 32; height: 32; source: window.iconFolder + "favourite.svg"; color: "#e0b040"; opacity: 0.5 }
                }
            } },
            Component { Section {
                title: "Sliders"
                Flow {
                    width: parent.width
                    spacing: window.gap
                    PSlider { width: 220; from: 0; to: 100; value: 35 }
                    PSlider { width: 220; from: 0; to: 10; stepSize: 1; snapMode: Slider.SnapAlways; value: 7 }
                    PSlider { width: 220; value: 0.6; enabled: false }
                    PSlider { height: 160; orientation: Qt.Vertical; value: 0.3 }
                    PSliderValue { width: 240; from: 1; to: 5; stepSize: 1; snapMode: Slider.SnapAlways; value: 3; flagIsOdd: false }
                    PSliderValue { width: 240; from: 0; to: 100; stepSize: 25; snapMode: Slider.SnapAlways; value: 50; enabled: false }
                    PRangeSlider { width: 240; from: 0; to: 100; first.value: 20; second.value: 70 }
                    PRangeSlider { width: 240; from: 0; to: 100; first.value: 40; second.value: 60; enabled: false }
                }
            } },
            Component { Section {
                title: "Popups, dialogs and tool tips"
                Flow {
                    width: parent.width
                    spacing: window.gap
                    PButton { text: "Popup"; onClicked: window.made(popupKind, "popup").open() }
                    PButton { text: "Dialog"; onClicked: dialogKind.createObject(window.contentItem).showForm() }
                    PButton { text: "Full-screen dialog"; onClicked: fullscreenKind.createObject(window.contentItem).showForm() }
                    PButton { text: "Drawer"; onClicked: window.made(drawerKind, "drawer").open() }
                    PButton { text: "Menu"; onClicked: window.made(menuKind, "menu").popup() }
                    PButton { text: "Application window"; onClicked: appWindowKind.createObject(window).show() }
                    PButton {
                        id: tipAnchor
                        text: "Tool tip"
                        PToolTip { visible: tipAnchor.hovered || window.showTips; text: "Blinds rise every 10 minutes" }
                    }
                }
                PDialogButtonBox {
                    width: Math.min(parent.width, 420)
                    standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel
                }
                PDialogButtonBox {
                    width: Math.min(parent.width, 420)
                    dividerVisible: true
                    PButtonPrimary { text: "Buy in"; DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole }
                    PButtonSecondary { text: "Later"; DialogButtonBox.buttonRole: DialogButtonBox.RejectRole }
                }
            } },
            Component { Section {
                title: "Menu items and delegates"
                Column {
                    width: Math.min(parent.width, 420)
                    PMenuItem { width: parent.width; text: "Sort by stake" }
                    PMenuItem { width: parent.width; text: "Sort by players"; checkable: true; checked: true }
                    PMenuItem { width: parent.width; text: "Highlighted"; highlighted: true }
                    PMenuItem { width: parent.width; text: "Disabled"; enabled: false }
                    PItemDelegate { width: parent.width; text: "Table 12 - 6-max"; backgroundRectangleVisible: true }
                    PItemDelegate { width: parent.width; text: "Current table"; highlighted: true; icon.source: window.iconFolder + "favourite.svg" }
                    PCheckDelegate { width: parent.width; text: "Auto muck losing hands"; checked: true }
                    PCheckDelegate { width: parent.width; text: "Indicator at the left"; useIndicatorAtLeftSide: true }
                    PRadioDelegate { width: parent.width; text: "Euro"; checked: true }
                    PRadioDelegate { width: parent.width; text: "Dollar" }
                    PSwitchDelegate { width: parent.width; text: "Sounds"; checked: true }
                    PSwitchDelegate { width: parent.width; text: "Disabled"; enabled: false }
                }
            } },
            Component { Section {
                title: "Date pickers and page views"
                Column {
                    width: Math.min(parent.width, 420)
                    spacing: 4
                    PDayPicker { daysInMonth: 31; day: 17 }
                    PMonthPicker { month: 11 }
                    PYearPicker { startYear: 1940; endYear: 2008; year: 1990 }
                }
                PSwipeView {
                    id: swipePages
                    width: Math.min(parent.width, 420)
                    height: 60
                    clip: true
                    Repeater {
                        model: ["Cash games", "Tournaments", "Spins"]
                        PItemDelegate { text: modelData + " (swipe)"; highlighted: true }
                    }
                }
                PStackView {
                    id: stackPages
                    width: Math.min(parent.width, 420)
                    height: 60
                    clip: true
                    initialItem: PButton { text: "Push a page"; onClicked: stackPages.push(stackPage) }
                    Component { id: stackPage; PButtonSecondary { text: "Pop this page"; onClicked: stackPages.pop() } }
                }
            } },
            Component { Section {
                title: "Progress and scrolling"
                Flow {
                    width: parent.width
                    spacing: window.gap
                    PProgressBar { width: 200; value: 0.35 }
                    PProgressBar { width: 200; value: 0.8 }
                    PProgressBar { width: 200; indeterminate: true }
                    ListView {
                        width: 200; height: 120; clip: true
                        model: 30
                        delegate: PItemDelegate { width: 190; text: "Row " + index }
                        ScrollBar.vertical: PScrollBar { policy: ScrollBar.AlwaysOn }
                    }
                }
            } },
            Component { Section {
                title: "Hand lists: participant cards, labels with two texts"
                // The shipped table theme's card pictures, set when the section is first shown.
                Component.onCompleted: {
                    ThemeSwitcher.currentTableTheme = window.tableObject("qrc:/qml/common/themes/table/theme1/TabletTableTheme.qml")
                    ThemeSwitcher.currentTableItemSkinsTheme =
                            window.tableObject("qrc:/qml/common-desktop-tablet/themes/table/TabletTableItemSkinsTheme1.qml")
                }
                Flow {
                    width: parent.width
                    spacing: 2 * window.gap
                    PParticipantCards {
                        playerCards: "48;49"
                        tableCards: "0;21;26;35;50"
                        playerCardWidth: 36; playerCardHeight: 50; tableCardWidth: 36; tableCardHeight: 50
                    }
                    PParticipantCards {
                        playerCards: "44;45;40;41"
                        tableCards: "0;21;26;35;50"
                        tableAllLowerRowsCards: "0;21;26;12;16"
                        playerCardWidth: 36; playerCardHeight: 50; tableLowerRowCardHeight: 25
                        Component.onCompleted: loaderTypeGameLayout.gameType = layoutTypeForHand()
                    }
                }
                PIconWithTwoLabels {
                    width: Math.min(parent.width, 420); height: 40
                    text: "Hold'em"; text2: "12 tables"; color: "white"; spacing: 8
                    icon: ({ source: window.iconFolder + "favourite.svg", width: 20, height: 20, color: "transparent" })
                }
            } }
    ]
    // By address, so that their types are loaded only with the section that shows cards.
    function tableObject(url) {
        return Qt.createComponent(url).createObject(window)
    }
}
