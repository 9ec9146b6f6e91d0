import QtQuick
import QtTest
import AbstractTheme
import "qrc:/qml/common/themes"
import "qrc:/qml/common/themes/theme1"

// The phone -> tablet -> desktop chain of plain overrides, as a table of names with the value each
// idiom's set gives. Expected values come from the design tables, not from the theme files.
TestCase {
    name: "OverrideChain"

    PokerTheme1 { id: theme }
    // The sets of the idioms not running are made after the theme.
    function initTestCase() {
        tryVerify(function() { return theme.allStyleSetsCreated }, 5000)
    }

    function setOf(kind, idiom) {
        return theme[kind + "Styles" + idiom]
    }
    function same(actual, expected, kind) {
        if (kind === "color") {
            if (expected === "invalid")
                return !actual.valid
            var e = Qt.color(expected)
            // within one step of 8 bits: tint and alpha results are not whole steps
            return Math.abs(actual.r - e.r) < 1 / 255 && Math.abs(actual.g - e.g) < 1 / 255
                    && Math.abs(actual.b - e.b) < 1 / 255 && Math.abs(actual.a - e.a) < 1 / 255
        }
        if (kind === "fontPx")
            return actual.pixelSize === expected
        if (kind === "fontSet")
            return (actual.family === "Roboto Condensed" || actual.family === "Roboto") === expected
        if (kind === "urlEnd")
            return String(actual).endsWith(expected)
        return actual === expected
    }

    function test_chain_data() {
        return [
            // colours: phone layer, tablet layer, desktop layer
            { tag: "primary_color", set: "color", name: "primary_color", kind: "color", phone: "#1DA40F", tablet: "#1DA40F", desktop: "#1DA40F" },
            { tag: "panels_color", set: "color", name: "panels_color", kind: "color", phone: "#141414", tablet: "#141414", desktop: "#141414" },
            { tag: "textDealer unbound on phone", set: "color", name: "textDealer", kind: "color", phone: "invalid", tablet: "#B7944A", desktop: "#B7944A" },
            { tag: "cashierButtonBackgroundColor", set: "color", name: "cashierButtonBackgroundColor", kind: "color", phone: "#393A3E", tablet: "#FABE49", desktop: "#FABE49" },
            { tag: "tool tip text black on desktop", set: "color", name: "tournamentLobbyAboutInfoDelegateToolTipTextColor", kind: "color", phone: "#ffffff", tablet: "#ffffff", desktop: "#000000" },
            { tag: "resultLabelPositiveColor follows primary", set: "color", name: "resultLabelPositiveColor", kind: "color", phone: "#1DA40F", tablet: "#1DA40F", desktop: "#1DA40F" },
            { tag: "filter glow transparent", set: "color", name: "color_91", kind: "color", phone: "transparent", tablet: "transparent", desktop: "transparent" },
            { tag: "table_panels_color alpha first", set: "color", name: "table_panels_color", kind: "color", phone: Qt.rgba(0x14 / 255, 0x14 / 255, 0x14 / 255, 0xE5 / 255), tablet: Qt.rgba(0x14 / 255, 0x14 / 255, 0x14 / 255, 0xE5 / 255), desktop: Qt.rgba(0x14 / 255, 0x14 / 255, 0x14 / 255, 0xE5 / 255) },
            // tint(#232428, white at 0.05) by hand: 35*.95+255*.05=46, 36*.95+12.75=46.95, 40*.95+12.75=50.75
            { tag: "color_18 tint", set: "color", name: "color_18", kind: "color", phone: "#2e2f33", tablet: "#2e2f33", desktop: "#2e2f33" },
            // fonts
            { tag: "main_text", set: "text", name: "main_text", kind: "fontPx", phone: 14, tablet: 16, desktop: 16 },
            { tag: "comboBoxFont main->sub", set: "text", name: "comboBoxFont", kind: "fontPx", phone: 14, tablet: 14, desktop: 14 },
            { tag: "text_27 shrinks", set: "text", name: "text_27", kind: "fontPx", phone: 32, tablet: 24, desktop: 24 },
            // written 13.52 and 21.21; a font's pixel size holds whole pixels
            { tag: "fractional literal", set: "text", name: "tableJackpotPanelTypeText", kind: "fontPx", phone: 13, tablet: 21, desktop: 21 },
            { tag: "tablet-only font", set: "text", name: "insuranceSettingsButtonsFont", kind: "fontSet", phone: false, tablet: true, desktop: true },
            // sizes
            { tag: "buttonTopPadding", set: "size", name: "buttonTopPadding", kind: "value", phone: 10, tablet: 10, desktop: 10 },
            { tag: "dialogTopPadding", set: "size", name: "dialogTopPadding", kind: "value", phone: 24, tablet: 32, desktop: 32 },
            { tag: "headerDialogLayoutColumnSpacing", set: "size", name: "headerDialogLayoutColumnSpacing", kind: "value", phone: 16, tablet: 24, desktop: 24 },
            { tag: "chat input square on tablet", set: "size", name: "chatTextFieldBackgroundRadius", kind: "value", phone: 18, tablet: 0, desktop: 0 },
            { tag: "myTablesPanelWidth tablet only", set: "size", name: "myTablesPanelWidth", kind: "value", phone: 0, tablet: 400, desktop: 400 },
            { tag: "fullscreen radius follows dialog", set: "size", name: "fullscreenDialogBackgroundRadius", kind: "value", phone: 0, tablet: 4, desktop: 4 },
            { tag: "pin pad circle", set: "size", name: "numPadDigitButtonBackgroundRadius", kind: "value", phone: 33, tablet: 33, desktop: 33 },
            { tag: "item delegate spacing", set: "size", name: "itemDelegateSpacing", kind: "value", phone: 6, tablet: 10, desktop: 10 },
            { tag: "run-it-twice spacing, second", set: "size", name: "handsListForReplayItemDelegateParticipantCardsRITWidthUseTheSecondSpacing", kind: "value", phone: -11, tablet: -11, desktop: -11 },
            { tag: "squid header text offset", set: "size", name: "squidResultsFormHeaderTextVerticalOffset", kind: "value", phone: -10.5, tablet: -9.5, desktop: -9.5 },
            { tag: "restriction field width", set: "size", name: "responsibleGamingTournamentsCustomRestrictionTextFieldWidth", kind: "value", phone: 195, tablet: 140, desktop: 140 },
            { tag: "registration block padding", set: "size", name: "tournamentRegistrationInfoDelegateSubItemsBlockLayoutLeftPadding", kind: "value", phone: 8, tablet: 24, desktop: 24 },
            { tag: "fast messages pane", set: "size", name: "fastMessagesPaneMaxHeight", kind: "value", phone: 152, tablet: 152, desktop: 152 },
            { tag: "popover grip", set: "size", name: "popoverHeaderBackgroundTopRectangleWidth", kind: "value", phone: 40, tablet: 40, desktop: 40 },
            { tag: "popover divider margin", set: "size", name: "popoverHeaderBackgroundBottomRectangleLeftMargin", kind: "value", phone: 0, tablet: 16, desktop: 16 },
            // settings
            { tag: "settings header", set: "setting", name: "settingsPageContainerVisibleHeader", kind: "value", phone: false, tablet: true, desktop: true },
            { tag: "bound header", set: "setting", name: "chatSettingsPageVisibleHeader", kind: "value", phone: false, tablet: true, desktop: true },
            { tag: "popover close type", set: "setting", name: "popoverHeaderCloseButtonType", kind: "value", phone: "clear", tablet: "close", desktop: "close" },
            { tag: "disabled button opacity", set: "setting", name: "buttonOpacityDisabled", kind: "value", phone: 0.3, tablet: 0.3, desktop: 0.3 },
            { tag: "menu alignment", set: "setting", name: "menuItemAlignment", kind: "value", phone: Qt.AlignLeft | Qt.AlignVCenter, tablet: Qt.AlignLeft | Qt.AlignVCenter, desktop: Qt.AlignLeft | Qt.AlignVCenter },
            // images
            { tag: "balance eye", set: "image", name: "userInfoBalanceSwitchButtonIconSourceOpened", kind: "urlEnd", phone: "balance/p_icon_close_eye.svg", tablet: "balance/t_icon_close_eye.svg", desktop: "balance/t_icon_close_eye.svg" },
            { tag: "menu arrow suffix", set: "image", name: "menuItemArrowFileNameSuffixDisabled", kind: "value", phone: "", tablet: "", desktop: "" },
            { tag: "prize suffix", set: "image", name: "tournamentResultWithPrizeTourneyFileNameSuffix", kind: "value", phone: "_v", tablet: "_h", desktop: "_h" }
        ]
    }
    function test_chain(data) {
        var idioms = ["Phone", "Tablet", "Desktop"]
        for (var i = 0; i < idioms.length; ++i) {
            var actual = setOf(data.set, idioms[i])[data.name]
            var expected = data[idioms[i].toLowerCase()]
            verify(same(actual, expected, data.kind), idioms[i] + ": got " + actual + ", want " + expected)
        }
    }

    // The running idiom picks one member of each kind; neither phone nor tablet means desktop.
    function test_idiomSelection() {
        var idiom = vexUiIdiom === "phone" ? "Phone" : (vexUiIdiom === "tablet" ? "Tablet" : "Desktop")
        var kinds = ["text", "color", "effect", "size", "image", "setting"]
        for (var i = 0; i < kinds.length; ++i)
            verify(theme[kinds[i] + "Styles"] === theme[kinds[i] + "Styles" + idiom], kinds[i])
    }

    // Alternative palettes: the phone ones take the skin layer's greens back but keep the phone layer's
    // literal greens; tablet and desktop alternatives equal their idiom's set.
    function test_variants() {
        var v = theme.colorStylesPhone_2
        verify(Qt.colorEqual(v.primary_color, "#18a748"))
        verify(Qt.colorEqual(v.tabs1_color, "#303339"))
        verify(Qt.colorEqual(v.color_102, Qt.rgba(0x1D / 255, 0xA4 / 255, 0x0F / 255, 0.8)))
        verify(Qt.colorEqual(v.resultLabelPositiveColor, "#18a748"))
        verify(Qt.colorEqual(theme.colorStylesDesktop_3.tournamentLobbyAboutInfoDelegateToolTipTextColor, "#000000"))
        verify(Qt.colorEqual(theme.colorStylesTablet_1.cashierButtonBackgroundColor, theme.colorStylesTablet.cashierButtonBackgroundColor))
    }

    Component { id: localTheme; PokerTheme1 {} }

    // Assigning a set to colorStyles replaces the idiom choice for the life of the theme object.
    function test_switchColours() {
        var t = createTemporaryObject(localTheme, this)
        tryVerify(function() { return t.allStyleSetsCreated }, 5000)
        t.colorStyles = t.colorStylesPhone_2
        t.colorStylesPhone = t.colorStylesPhone_1
        t.colorStylesTablet = t.colorStylesPhone_1
        t.colorStylesDesktop = t.colorStylesPhone_1
        verify(t.colorStyles === t.colorStylesPhone_2)
    }

    // The running idiom's six sets come with the theme; the other 21 follow once the event loop runs.
    function test_runningIdiomFirst() {
        var t = createTemporaryObject(localTheme, this)
        var kinds = ["text", "color", "effect", "size", "image", "setting"]
        var idiom = vexUiIdiom === "phone" ? "Phone" : (vexUiIdiom === "tablet" ? "Tablet" : "Desktop")
        for (var i = 0; i < kinds.length; ++i) {
            verify(t[kinds[i] + "Styles" + idiom] !== null, kinds[i])
            verify(t[kinds[i] + "Styles"] === t[kinds[i] + "Styles" + idiom], kinds[i])
        }
        verify(!t.allStyleSetsCreated)
        verify(t.colorStylesPhone_1 === null)
        tryVerify(function() { return t.allStyleSetsCreated }, 5000)
        var idioms = ["Phone", "Tablet", "Desktop"]
        var made = []
        for (i = 0; i < kinds.length; ++i)
            for (var j = 0; j < idioms.length; ++j)
                made.push(t[kinds[i] + "Styles" + idioms[j]])
        for (j = 1; j <= 3; ++j)
            for (var k = 0; k < idioms.length; ++k)
                made.push(t["colorStyles" + idioms[k] + "_" + j])
        compare(made.filter(function(set) { return set !== null }).length, 27)
    }

    Component { id: rebound; ColorStylesPhone { primary_color: "#123456" } }

    // Values are bindings: rebinding a base name in a later layer restyles what derives from it,
    // but not the names that hold their green as a literal.
    function test_bindingsFollowBase() {
        var set = createTemporaryObject(rebound, this)
        verify(Qt.colorEqual(set.buttonBackgroundColor, "#123456"))
        verify(Qt.colorEqual(set.gradient_3.stops[0].color, "#123456"))
        verify(Qt.colorEqual(set.color_102, Qt.rgba(0x1D / 255, 0xA4 / 255, 0x0F / 255, 0.8)))
    }

    // The same bindings after creation: a base colour changed at run time reaches the names bound to
    // it, in whichever part of the set they are declared, and the gradients built on it.
    function test_baseChangedAtRunTime() {
        var set = createTemporaryObject(rebound, this)
        set.primary_color = "#654321"
        verify(Qt.colorEqual(set.buttonBackgroundColor, "#654321"))
        verify(Qt.colorEqual(set.resultLabelPositiveColor, "#654321"))
        verify(Qt.colorEqual(set.gradient_3.stops[0].color, "#654321"))
    }

    Component { id: bareSizes; SizeStyles {} }

    // A declared default binding: the half-cards spacing follows the column spacing until it is given
    // a value of its own, and then keeps that value.
    function test_declaredDefaultBinding() {
        var set = createTemporaryObject(bareSizes, this)
        var changes = 0
        set.participantCardsCardRepeaterRITHalfCardsColumnLayoutSpacingChanged.connect(function() { ++changes })
        set.participantCardsCardRepeaterRITColumnLayoutSpacing = 7
        compare(set.participantCardsCardRepeaterRITHalfCardsColumnLayoutSpacing, 7)
        compare(changes, 1)
        set.participantCardsCardRepeaterRITHalfCardsColumnLayoutSpacing = 3
        set.participantCardsCardRepeaterRITColumnLayoutSpacing = 9
        compare(set.participantCardsCardRepeaterRITHalfCardsColumnLayoutSpacing, 3)
        compare(changes, 2)
    }

    function test_maps() {
        var m = theme.colorStyles.cashGamesGameTypeColorsMap
        compare(Object.keys(m).length, 35)
        verify(Qt.colorEqual(m["gt.7A-telesina-vela"], theme.colorStyles.color_106))
        compare(Object.keys(theme.colorStyles.tournamentsDelegatePaddedRectangleColorsMap).length, 9)
        compare(Object.keys(theme.imageStyles.jackpotRulesFormHeaderBackgroundImageMap).length, 4)
    }
}
