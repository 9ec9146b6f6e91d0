import QtQuick

// One exchangeable item of a table (background, felt, card backs, card faces), chosen by a skin id.
QtObject {
    property string itemType
    property string itemSkinsFolderPath: "images/" + itemType + "/"
    property var skins: [ { "01": "common-string.table-skin.01" } ]
    property var imageEffects: { "01": "" }
    property var additionalFileTypes: []
    property string fileType: "svg"
    property string currentSkinId: "01"
    property string currentSkinPath: itemSkinsFolderPath + currentSkinId + "/"
    property url previewImageSource: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                     ? pokerGlobalsModel.resolvedUrl(Qt.resolvedUrl(itemSkinsFolderPath + "preview.svg"))
                                     : ""

    function hasCurrentImageEffect() {
        return imageEffects !== undefined && imageEffects !== null
                && imageEffects.hasOwnProperty(currentSkinId) && imageEffects[currentSkinId] !== ""
    }
}
