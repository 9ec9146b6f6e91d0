import QtQuick
import QtTest
import ThemeSwitcher
import AbstractTableTheme

// The theme switcher: table theme selection by game, personal item skins copies shared by key and
// counted by holders, and the updates that follow the player's table options.
TestCase {
    name: "ThemeSwitcher"

    // The game options model's theme interface, with personal values held per table theme id.
    QtObject {
        id: options
        property string tableBackgroundTheme
        property string cardFaceTheme
        property string cardBackTheme
        property string feltTheme
        property var personal: ({})
        // Writing one of the four properties emits its change signal (tableBackgroundThemeChanged ...).
        signal tableBackgroundPersonalThemeChanged(string tableThemeId, string themeName)
        signal cardFacePersonalThemeChanged(string tableThemeId, string themeName)
        signal cardBackPersonalThemeChanged(string tableThemeId, string themeName)
        signal feltPersonalThemeChanged(string tableThemeId, string themeName)
        function _get(kind, id) { return personal[kind + ":" + id] || "" }
        function tableBackgroundPersonalTheme(id) { return _get("bg", id) }
        function cardFacePersonalTheme(id) { return _get("face", id) }
        function cardBackPersonalTheme(id) { return _get("back", id) }
        function feltPersonalTheme(id) { return _get("felt", id) }
        function setFeltPersonalTheme(id, name, save) { personal["felt:" + id] = name }
    }

    Component { id: tableTheme; AbstractTableTheme {} }
    Component { id: rummyTheme; AbstractTableRummyTheme {} }
    Component { id: skinsTheme; TableItemSkinsTheme {} }
    QtObject { id: mainForm; property bool visible: false }
    QtObject { id: rummyParams; property bool isRummyFamilyGame: true }
    QtObject { id: pokerParams; property bool isRummyFamilyGame: false }

    property var normal
    property var vertical

    function init() {
        options.personal = {}
        pokerGlobalsModel.gameOptionsModel = null
        options.tableBackgroundTheme = ""; options.cardFaceTheme = ""; options.cardBackTheme = ""; options.feltTheme = ""
        pokerGlobalsModel.gameOptionsModel = options
        appManager.mainForm = null
        normal = createTemporaryObject(tableTheme, this)
        vertical = createTemporaryObject(tableTheme, this)
        ThemeSwitcher.currentTableTheme = normal
        ThemeSwitcher.currentTableVerticalTheme = Qt.binding(function() { return ThemeSwitcher.currentTableTheme })
        ThemeSwitcher.currentRummyTableTheme = null
        ThemeSwitcher.currentRummyTableVerticalTheme = Qt.binding(function() { return ThemeSwitcher.currentRummyTableTheme })
        ThemeSwitcher.currentTableItemSkinsTheme = createTemporaryObject(skinsTheme, this)
        ThemeSwitcher.currentTableVerticalItemSkinsTheme = createTemporaryObject(skinsTheme, this)
        ThemeSwitcher.currentRummyTableItemSkinsTheme = null
        ThemeSwitcher._personalTableItemSkinThemesMap = {}
    }

    function test_selection() {
        compare(ThemeSwitcher.tableThemeForGameType("gt.rummy.pool", true), normal)   // vertical bound to normal
        ThemeSwitcher.currentTableVerticalTheme = vertical
        compare(ThemeSwitcher.tableThemeForGameType("gt.rummy.pool", true), vertical)
        compare(ThemeSwitcher.tableThemeForGameType("gt.holdem", false), normal)
        var rummy = createTemporaryObject(rummyTheme, this)
        ThemeSwitcher.currentRummyTableTheme = rummy
        compare(ThemeSwitcher.tableThemeForGameType("gt.rummy.okey-pool", true), rummy)  // rummy vertical follows rummy
        compare(ThemeSwitcher.tableThemeForGameParameters(rummyParams, true), rummy)
        compare(ThemeSwitcher.tableThemeForGameParameters(pokerParams, true), vertical)
        compare(ThemeSwitcher.tableThemeForGameParameters(null, false), normal)
        compare(ThemeSwitcher.tableThemeForGameType("gt.unknown", true), vertical)
    }

    function test_suffix_data() {
        return [
            { tag: "none", bg: "", felt: "", expected: "" },
            { tag: "background", bg: "02", felt: "", expected: "_background_02" },
            { tag: "felt", bg: "", felt: "04", expected: "_felt_04" },
            { tag: "both", bg: "02", felt: "04", expected: "_background_02_felt_04" }
        ]
    }
    function test_suffix(data) {
        compare(ThemeSwitcher.tableIndividualThemeIdSuffix(data.bg, data.felt), data.expected)
    }

    function test_baseId_data() {
        return [
            { tag: "full key", id: "cash_table_background_02_felt_04_vertical_rummy", expected: "cash_table" },
            { tag: "felt only", id: "cash_table_felt_04", expected: "cash_table" },
            { tag: "vertical", id: "bombpot-spec_vertical", expected: "bombpot-spec" },
            { tag: "leading marker kept", id: "_felt_04", expected: "_felt_04" },
            { tag: "plain", id: "cash_table", expected: "cash_table" }
        ]
    }
    function test_baseId(data) {
        compare(ThemeSwitcher.tableThemeIdFromIndividualId(data.id), data.expected)
    }

    function test_sharedCopyCounted() {
        var a = ThemeSwitcher.queryPersonalTableItemSkinsTheme("cash_table_felt_04", pokerParams, true)
        var b = ThemeSwitcher.queryPersonalTableItemSkinsTheme("cash_table_felt_04", pokerParams, true)
        verify(a === b)
        verify(a !== ThemeSwitcher.currentTableVerticalItemSkinsTheme)
        compare(ThemeSwitcher.personalTableItemSkinsThemeRefCount(a), 2)
        verify(ThemeSwitcher._personalTableItemSkinThemesMap["cash_table_felt_04_vertical"] !== undefined)
        ThemeSwitcher.releasePersonalTableItemSkinsTheme(a)
        ThemeSwitcher.releasePersonalTableItemSkinsTheme(b)
        compare(ThemeSwitcher.personalTableItemSkinsThemeRefCount(a), 0)
        verify(ThemeSwitcher.queryPersonalTableItemSkinsTheme("cash_table_felt_04", pokerParams, true) === a)
        // rummy tables get their own key
        var r = ThemeSwitcher.queryPersonalTableItemSkinsTheme("cash_table_felt_04", rummyParams, true)
        verify(r !== a)
        verify(ThemeSwitcher._personalTableItemSkinThemesMap["cash_table_felt_04_vertical_rummy"] !== undefined)
    }

    function test_sharedThemeNotCounted() {
        var shared = ThemeSwitcher.queryPersonalTableItemSkinsTheme("", pokerParams, false)
        verify(shared === ThemeSwitcher.currentTableItemSkinsTheme)
        ThemeSwitcher.releasePersonalTableItemSkinsTheme(shared)     // ignored
        ThemeSwitcher.releasePersonalTableItemSkinsTheme(null)
        compare(Object.keys(ThemeSwitcher._personalTableItemSkinThemesMap).length, 0)
    }

    function test_copySkinIds() {
        options.personal = { "felt:cash_table_felt_04": "04", "face:cash_table_felt_04": "03" }
        ThemeSwitcher.currentTableItemSkinsTheme.background.currentSkinId = "02"
        var copy = ThemeSwitcher.queryPersonalTableItemSkinsTheme("cash_table_felt_04", pokerParams, false)
        compare(copy.felt.currentSkinId, "04")
        compare(copy.cardFace.currentSkinId, "03")
        compare(copy.background.currentSkinId, "02")     // no personal value: the source's
        compare(copy.cardBack.currentSkinId, "01")
    }

    function test_globalChangesAndCopies() {
        options.personal = { "face:vip_table": "05" }
        var plain = ThemeSwitcher.queryPersonalTableItemSkinsTheme("other_table_felt_02", pokerParams, false)
        var vip = ThemeSwitcher.queryPersonalTableItemSkinsTheme("vip_table_felt_02", pokerParams, false)
        options.personal["face:cash_table"] = "06"
        var cash = ThemeSwitcher.queryPersonalTableItemSkinsTheme("cash_table_background_03", pokerParams, false)
        options.cardFaceTheme = "07"
        compare(ThemeSwitcher.currentTableItemSkinsTheme.cardFace.currentSkinId, "07")
        compare(plain.cardFace.currentSkinId, "07")
        compare(vip.cardFace.currentSkinId, "01")        // its base id has a personal card face: untouched
        compare(cash.cardFace.currentSkinId, "07")       // individual cash-table look follows anyway
        options.feltTheme = "03"
        compare(ThemeSwitcher.currentTableItemSkinsTheme.felt.currentSkinId, "03")
        compare(plain.felt.currentSkinId, "01")          // global felt touches no copy
        options.feltTheme = ""
        compare(ThemeSwitcher.currentTableItemSkinsTheme.felt.currentSkinId, "01")   // empty means "01"
    }

    function test_personalFeltByPrefix() {
        var a = ThemeSwitcher.queryPersonalTableItemSkinsTheme("cash_table_felt_02", pokerParams, false)
        var b = ThemeSwitcher.queryPersonalTableItemSkinsTheme("cash_table_background_03", pokerParams, true)
        var c = ThemeSwitcher.queryPersonalTableItemSkinsTheme("vip_table_felt_02", pokerParams, false)
        options.feltPersonalThemeChanged("cash_table", "06")
        compare(a.felt.currentSkinId, "06")
        compare(b.felt.currentSkinId, "06")
        compare(c.felt.currentSkinId, "01")              // another table theme id: untouched
    }

    SignalSpy { id: feltSpy; signalName: "currentSkinIdChanged" }

    function test_deferredWhileMainFormVisible() {
        var copy = ThemeSwitcher.queryPersonalTableItemSkinsTheme("cash_table_felt_02", pokerParams, false)
        feltSpy.target = copy.felt
        feltSpy.clear()
        mainForm.visible = true
        appManager.mainForm = mainForm
        options.feltPersonalThemeChanged("cash_table", "03")
        options.feltPersonalThemeChanged("cash_table", "04")
        options.feltPersonalThemeChanged("cash_table", "05")
        compare(copy.felt.currentSkinId, "01")           // not yet: next pass of the event loop
        tryCompare(copy.felt, "currentSkinId", "05")
        compare(feltSpy.count, 1)                        // three requests, one run with the last arguments
        mainForm.visible = false
        options.feltPersonalThemeChanged("cash_table", "06")
        compare(copy.felt.currentSkinId, "06")           // hidden main form: at once
    }

    function test_noEventSkins() {
        ThemeSwitcher.bombPotEventThemeId = "bombpot-spec"
        ThemeSwitcher.cashDropEventThemeId = "cashdrop-spec"
        ThemeSwitcher.initCurrentTableThemes()
        compare(ThemeSwitcher.bombPotEventThemeId, "")
        compare(ThemeSwitcher.cashDropEventThemeId, "")
        compare(options.feltPersonalTheme("bombpot-spec"), "")
    }

    // Until the application installs its theme, the stand-in theme answers every style read with the
    // type's default value, whatever the idiom, rather than a null set that fails the reading binding.
    function test_standInTheme_data() {
        return [
            { tag: "text", kind: "textStyles", name: "main_font_family_1", expected: "" },
            { tag: "color", kind: "colorStyles", name: "primary_color", field: "valid", expected: false },
            { tag: "size", kind: "sizeStyles", name: "buttonTopPadding", expected: 0 },
            { tag: "setting", kind: "settingStyles", name: "buttonUseIconType", expected: false },
            { tag: "image", kind: "imageStyles", name: "buttonType", expected: "" },
            { tag: "effect", kind: "effectStyles", name: "drop1", expected: null }
        ]
    }
    function test_standInTheme(data) {
        var theme = ThemeSwitcher.currentTheme
        var idioms = ["Phone", "Tablet", "Desktop"]
        verify(theme[data.kind] !== null)
        for (var i = 0; i < idioms.length; ++i)
            verify(theme[data.kind + idioms[i]] === theme[data.kind], idioms[i])
        var value = theme[data.kind][data.name]
        compare(data.field ? value[data.field] : value, data.expected)
    }
}
