pragma Singleton
import QtQuick
import AbstractTheme
import AbstractTableTheme

// The one place from which every item reaches its look: the current UI theme, the table themes and
// item skins themes of the four table shapes, and the per-table personal copies of item skins themes
// (shared by key, counted by holders). It keeps the shared and personal skins in step with the
// player's table options.
QtObject {
    id: switcher

    // Stands in until the application installs its theme: one bare set of each kind (type defaults)
    // serves every idiom, so that items made before then read defaults instead of failing on null.
    property AbstractTheme currentTheme: AbstractTheme {
        textStylesPhone: TextStyles {}
        textStylesTablet: textStylesPhone
        textStylesDesktop: textStylesPhone
        colorStylesPhone: ColorStyles {}
        colorStylesTablet: colorStylesPhone
        colorStylesDesktop: colorStylesPhone
        effectStylesPhone: EffectStyles {}
        effectStylesTablet: effectStylesPhone
        effectStylesDesktop: effectStylesPhone
        sizeStylesPhone: SizeStyles {}
        sizeStylesTablet: sizeStylesPhone
        sizeStylesDesktop: sizeStylesPhone
        imageStylesPhone: ImageStyles {}
        imageStylesTablet: imageStylesPhone
        imageStylesDesktop: imageStylesPhone
        settingStylesPhone: SettingStyles {}
        settingStylesTablet: settingStylesPhone
        settingStylesDesktop: settingStylesPhone
    }
    property AbstractTableTheme currentTableTheme: AbstractTableTheme {}
    property AbstractTableTheme currentTableVerticalTheme: currentTableTheme
    property AbstractTableRummyTheme currentRummyTableTheme: null
    property AbstractTableRummyTheme currentRummyTableVerticalTheme: currentRummyTableTheme
    property TableItemSkinsTheme currentTableItemSkinsTheme: TableItemSkinsTheme {}
    property TableItemSkinsTheme currentTableVerticalItemSkinsTheme: currentTableItemSkinsTheme
    property TableItemSkinsTheme currentRummyTableItemSkinsTheme: null
    property TableItemSkinsTheme currentRummyTableVerticalItemSkinsTheme: currentRummyTableItemSkinsTheme
    property string bombPotEventThemeId: "bombpot-spec"
    property string cashDropEventThemeId: "cashdrop-spec"
    property var _personalTableItemSkinThemesMap: ({})

    readonly property string _defaultSkinId: "01"

    function _globals() {
        return typeof pokerGlobalsModel !== "undefined" ? pokerGlobalsModel : null
    }
    function _options() {
        var globals = _globals()
        return globals ? globals.gameOptionsModel : null
    }
    function _skinOrDefault(skinId) {
        return skinId ? skinId : _defaultSkinId
    }

    property Connections gameOptionsModelConnections: Connections {
        target: switcher._globals() ? switcher._globals().gameOptionsModel : null
        ignoreUnknownSignals: true
        function onTableBackgroundThemeChanged() { switcher._run(switcher._updateCurrentTableBackgroundSkins, []) }
        function onTableBackgroundPersonalThemeChanged(tableThemeId, themeName) {
            switcher._run(switcher._updatePersonalTableBackgroundSkins, [tableThemeId, themeName])
        }
        function onCardFaceThemeChanged() { switcher._run(switcher._updateCurrentCardFaceSkins, []) }
        function onCardFacePersonalThemeChanged(tableThemeId, themeName) {
            switcher._run(switcher._updatePersonalCardFaceSkins, [tableThemeId, themeName])
        }
        function onCardBackThemeChanged() { switcher._run(switcher._updateCurrentCardBackSkins, []) }
        function onCardBackPersonalThemeChanged(tableThemeId, themeName) {
            switcher._run(switcher._updatePersonalCardBackSkins, [tableThemeId, themeName])
        }
        function onFeltThemeChanged() { switcher._run(switcher._updateCurrentFeltSkins, []) }
        function onFeltPersonalThemeChanged(tableThemeId, themeName) {
            switcher._run(switcher._updatePersonalFeltSkins, [tableThemeId, themeName])
        }
    }

    // At once while no main form is shown; while it is visible, on the next pass of the event loop,
    // where several requests for one update collapse into one call with the last arguments.
    function _run(update, args) {
        var form = (typeof appManager !== "undefined" && appManager !== null) ? appManager.mainForm : null
        if (!form || !form.visible) {
            update.apply(switcher, args)
            return
        }
        Qt.callLater.apply(null, [update].concat(args))
    }

    // --- Selection by game
    function _select(isRummy, isVerticalOrientation, normal, vertical, rummy, rummyVertical) {
        if (isRummy) {
            if (isVerticalOrientation && rummyVertical)
                return rummyVertical
            if (rummy)
                return rummy
        }
        if (isVerticalOrientation && vertical)
            return vertical
        return normal
    }
    function _isRummyGameType(gameType) {
        return typeof gameType === "string" && gameType.indexOf("gt.rummy") === 0
    }
    function _isRummyParameters(gameParametersModel) {
        return !!gameParametersModel && gameParametersModel.isRummyFamilyGame === true
    }
    function tableThemeForGameType(gameType, isVerticalOrientation) {
        return _select(_isRummyGameType(gameType), isVerticalOrientation, currentTableTheme,
                       currentTableVerticalTheme, currentRummyTableTheme, currentRummyTableVerticalTheme)
    }
    function tableThemeForGameParameters(gameParametersModel, isVerticalOrientation) {
        return _select(_isRummyParameters(gameParametersModel), isVerticalOrientation, currentTableTheme,
                       currentTableVerticalTheme, currentRummyTableTheme, currentRummyTableVerticalTheme)
    }
    function tableItemSkinsThemeForGameType(gameType, isVerticalOrientation) {
        return _select(_isRummyGameType(gameType), isVerticalOrientation, currentTableItemSkinsTheme,
                       currentTableVerticalItemSkinsTheme, currentRummyTableItemSkinsTheme,
                       currentRummyTableVerticalItemSkinsTheme)
    }
    function tableItemSkinsThemeForGameParameters(gameParametersModel, isVerticalOrientation) {
        return _select(_isRummyParameters(gameParametersModel), isVerticalOrientation, currentTableItemSkinsTheme,
                       currentTableVerticalItemSkinsTheme, currentRummyTableItemSkinsTheme,
                       currentRummyTableVerticalItemSkinsTheme)
    }

    // --- Personal copies
    function tableIndividualThemeIdSuffix(personalBackgroundSkinId, personalFeltSkinId) {
        var suffix = ""
        if (personalBackgroundSkinId)
            suffix += "_background_" + personalBackgroundSkinId
        if (personalFeltSkinId)
            suffix += "_felt_" + personalFeltSkinId
        return suffix
    }
    function tableThemeIdFromIndividualId(themeId) {
        var id = themeId
        var markers = ["_background_", "_felt_", "_vertical", "_rummy"]
        for (var i = 0; i < markers.length; ++i) {
            var at = id.indexOf(markers[i])
            if (at > 0)
                id = id.substring(0, at)
        }
        return id
    }
    function _itemSkinsThemeKey(themeId, isVerticalOrientation) {
        return themeId + (isVerticalOrientation ? "_vertical" : "")
    }
    function queryPersonalTableItemSkinsTheme(themeId, gameParametersModel, isVerticalOrientation) {
        var source = tableItemSkinsThemeForGameParameters(gameParametersModel, isVerticalOrientation)
        if (!themeId)
            return source
        var key = _itemSkinsThemeKey(themeId, isVerticalOrientation)
                + (_isRummyParameters(gameParametersModel) ? "_rummy" : "")
        var entry = _personalTableItemSkinThemesMap[key]
        if (!entry) {
            var copy = source.createCopy(switcher)
            var options = _options()
            function personal(getter, item) {
                var id = options ? options[getter](themeId) : ""
                return id ? id : source[item].currentSkinId
            }
            copy.background.currentSkinId = personal("tableBackgroundPersonalTheme", "background")
            copy.cardFace.currentSkinId = personal("cardFacePersonalTheme", "cardFace")
            copy.cardBack.currentSkinId = personal("cardBackPersonalTheme", "cardBack")
            copy.felt.currentSkinId = personal("feltPersonalTheme", "felt")
            entry = { theme: copy, refCnt: 0 }
            _personalTableItemSkinThemesMap[key] = entry
        }
        entry.refCnt += 1
        return entry.theme
    }
    function releasePersonalTableItemSkinsTheme(theme) {
        if (!theme)
            return
        for (var key in _personalTableItemSkinThemesMap) {
            var entry = _personalTableItemSkinThemesMap[key]
            if (entry.theme === theme) {
                entry.refCnt -= 1
                return
            }
        }
    }
    // The holder count of a personal copy (-1: no such copy); the map itself stays internal.
    function personalTableItemSkinsThemeRefCount(theme) {
        for (var key in _personalTableItemSkinThemesMap) {
            if (_personalTableItemSkinThemesMap[key].theme === theme)
                return _personalTableItemSkinThemesMap[key].refCnt
        }
        return -1
    }

    // --- Start-up
    function initCurrentTableThemes() {
        _updateCurrentTableBackgroundSkins()
        _updateCurrentCardFaceSkins()
        _updateCurrentCardBackSkins()
        _updateCurrentFeltSkins()
        if (bombPotEventThemeId || cashDropEventThemeId)
            _probeEventSkins()
    }
    function _probeEventSkins() {
        var globals = _globals()
        var isPhone = !!globals && globals.uiIdiomIsPhone === true
        var reference = isPhone ? currentTableVerticalItemSkinsTheme : currentTableItemSkinsTheme
        var feltUrl = reference ? reference.feltImageData.source.toString() : ""
        var slash = feltUrl.lastIndexOf("/")
        var folder = feltUrl.substring(0, slash + 1)
        var fileName = feltUrl.substring(slash + 1)
        var probeRoot = folder + (isPhone ? "../../" : "../")
        var options = _options()
        function probe(id) {
            var url = probeRoot + id + (isPhone ? "/vertical" : "") + "/" + fileName
            var exists = feltUrl !== "" && !!globals && globals.fileExists(url)
            if (exists && options && !options.feltPersonalTheme(id))
                options.setFeltPersonalTheme(id, id, false)
            return exists
        }
        if (bombPotEventThemeId && !probe(bombPotEventThemeId))
            bombPotEventThemeId = ""
        if (cashDropEventThemeId && !probe(cashDropEventThemeId))
            cashDropEventThemeId = ""
    }

    // --- Shared updates
    function _sharedThemes() {
        return [currentTableItemSkinsTheme, currentTableVerticalItemSkinsTheme,
                currentRummyTableItemSkinsTheme, currentRummyTableVerticalItemSkinsTheme]
    }
    function _setShared(item, skinId) {
        var themes = _sharedThemes()
        for (var i = 0; i < themes.length; ++i) {
            if (themes[i])
                themes[i][item].currentSkinId = skinId
        }
    }
    function _optionValue(name) {
        var options = _options()
        return _skinOrDefault(options ? options[name] : "")
    }
    function _updateCurrentTableBackgroundSkins() {
        _setShared("background", _optionValue("tableBackgroundTheme"))
    }
    function _updateCurrentFeltSkins() {
        _setShared("felt", _optionValue("feltTheme"))
    }
    function _updateCurrentCardFaceSkins() {
        var skinId = _optionValue("cardFaceTheme")
        _setShared("cardFace", skinId)
        _updatePersonalCommonCardFaceSkins(skinId)
    }
    function _updateCurrentCardBackSkins() {
        var skinId = _optionValue("cardBackTheme")
        _setShared("cardBack", skinId)
        _updatePersonalCommonCardBackSkins(skinId)
    }
    function _isIndividualKey(key) {
        return key.indexOf("_background_") >= 0 || key.indexOf("_felt_") >= 0
    }
    // Copies without a personal value of their own follow the global one; individual cash-table looks
    // always do.
    function _updatePersonalCommon(item, personalGetter, skinId) {
        var options = _options()
        for (var key in _personalTableItemSkinThemesMap) {
            var baseId = tableThemeIdFromIndividualId(key)
            if (!options || !options[personalGetter](baseId))
                _personalTableItemSkinThemesMap[key].theme[item].currentSkinId = skinId
        }
        for (key in _personalTableItemSkinThemesMap) {
            if (key.indexOf("cash_table") === 0 && _isIndividualKey(key))
                _personalTableItemSkinThemesMap[key].theme[item].currentSkinId = skinId
        }
    }
    function _updatePersonalCommonCardFaceSkins(skinId) {
        _updatePersonalCommon("cardFace", "cardFacePersonalTheme", skinId)
    }
    function _updatePersonalCommonCardBackSkins(skinId) {
        _updatePersonalCommon("cardBack", "cardBackPersonalTheme", skinId)
    }

    // --- Personal updates: every copy whose key begins with the table theme id
    function _setMatching(themeId, item, skinId, individualOnly) {
        for (var key in _personalTableItemSkinThemesMap) {
            if (key.indexOf(themeId) === 0 && (!individualOnly || _isIndividualKey(key)))
                _personalTableItemSkinThemesMap[key].theme[item].currentSkinId = skinId
        }
    }
    function _updatePersonalTableBackgroundSkins(themeId, skinId) { _setMatching(themeId, "background", skinId, false) }
    function _updatePersonalFeltSkins(themeId, skinId) { _setMatching(themeId, "felt", skinId, false) }
    function _updatePersonalCardFaceSkins(themeId, skinId) {
        _setMatching(themeId, "cardFace", skinId, false)
        _updateIndividualCardFaceSkins(themeId, skinId)
    }
    function _updateIndividualCardFaceSkins(themeId, skinId) { _setMatching(themeId, "cardFace", skinId, true) }
    function _updatePersonalCardBackSkins(themeId, skinId) {
        _setMatching(themeId, "cardBack", skinId, false)
        _updateIndividualCardBackSkins(themeId, skinId)
    }
    function _updateIndividualCardBackSkins(themeId, skinId) { _setMatching(themeId, "cardBack", skinId, true) }
}
