import QtQuick

// The pictures of a table's four exchangeable items, each picked by its skin id, and the five image
// records of the background and felt layers. createCopy() gives a table a look of its own.
QtObject {
    id: root

    property url skinsThemeFolderPath: "./"
    // The concrete type's name for createCopy: the engine may name a derived type's objects after
    // its base in their text form.
    property string copyTypeName: ""

    readonly property TableItemTheme background: TableItemTheme { itemType: "background" }
    readonly property TableItemTheme felt: TableItemTheme { itemType: "felt" }
    readonly property TableItemTheme cardBack: TableItemTheme { itemType: "card/back" }
    readonly property TableItemTheme cardFace: TableItemTheme { itemType: "card/face" }

    readonly property ImageDataStandIn bgImageData: ImageDataStandIn { source: root.getBackgroundSkinFileSource("table_bg.") }
    readonly property ImageDataStandIn feltImageData: ImageDataStandIn { source: root.getFeltSkinFileSource("felt.") }
    readonly property ImageDataStandIn feltMaskImageData: ImageDataStandIn { source: root.getFeltSkinFileSource("felt_mask.") }
    readonly property ImageDataStandIn feltShadowImageData: ImageDataStandIn { source: root.getFeltSkinFileSource("felt_shadow.") }
    readonly property ImageDataStandIn feltBorderImageData: ImageDataStandIn { source: root.getFeltSkinFileSource("felt_border.") }

    function getBackgroundSkinFileSource(sourcePrefix) { return getFileSource(sourcePrefix, background) }
    function getFeltSkinFileSource(sourcePrefix) { return getFileSource(sourcePrefix, felt) }
    function getCardBackSkinFileSource(sourcePrefix) { return getFileSource(sourcePrefix, cardBack) }
    function getCardFaceSkinFileSource(sourcePrefix) { return getFileSource(sourcePrefix, cardFace) }
    function getBackgroundSkinCustomFileSource(fileSubPath) { return getCustomFileSource(fileSubPath, background) }
    function getFeltSkinCustomFileSource(fileSubPath) { return getCustomFileSource(fileSubPath, felt) }
    function getCardBackSkinCustomFileSource(fileSubPath) { return getCustomFileSource(fileSubPath, cardBack) }
    function getCardFaceSkinCustomFileSource(fileSubPath) { return getCustomFileSource(fileSubPath, cardFace) }

    function _globals() {
        return typeof pokerGlobalsModel !== "undefined" ? pokerGlobalsModel : null
    }

    function getFileSource(sourcePrefix, tableItemTheme) {
        var globals = _globals()
        if (!globals)
            return ""
        var prefixPath = skinsThemeFolderPath + tableItemTheme.currentSkinPath + sourcePrefix
        var types = [tableItemTheme.fileType].concat(tableItemTheme.additionalFileTypes || [])
        for (var i = 0; i < types.length; ++i) {
            var candidate = globals.resolvedUrl(Qt.resolvedUrl(prefixPath + types[i]))
            if (globals.fileExists(candidate))
                return candidate
        }
        return ""
    }

    function getCustomFileSource(fileSubPath, tableItemTheme) {
        var globals = _globals()
        if (!globals)
            return ""
        var candidate = globals.resolvedUrl(Qt.resolvedUrl(skinsThemeFolderPath + tableItemTheme.currentSkinPath + fileSubPath))
        return globals.fileExists(candidate) ? candidate : ""
    }

    // A fresh object of the same concrete type (skin ids at "01"), owned by parent. The module import
    // lets the copy of a bare TableItemSkinsTheme resolve its type as well.
    function createCopy(parent) {
        var text = root.toString()
        var marker = text.indexOf("_QMLTYPE")
        var typeName = copyTypeName !== "" ? copyTypeName : (marker > 0 ? text.substring(0, marker) : "TableItemSkinsTheme")
        var folder = skinsThemeFolderPath.toString()
        var qml = "import AbstractTableTheme\n"
                + (folder !== "" && folder !== "./" ? "import \"" + folder + "\"\n" : "")
                + typeName + " {}"
        return Qt.createQmlObject(qml, parent === undefined ? null : parent, "TableItemSkinsThemeCopy")
    }
}
