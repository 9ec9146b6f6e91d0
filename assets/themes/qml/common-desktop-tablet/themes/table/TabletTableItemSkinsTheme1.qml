import QtQuick
import AbstractTableTheme

// The table item skins of the desktop and tablet: raster backgrounds and felts, vector cards.
TableItemSkinsTheme {
    id: theme
    copyTypeName: "TabletTableItemSkinsTheme1"

    property string imagePrefixBackground: "table_bg."
    property string imagePrefixFelt: "felt."
    property string feltEffectFile: "FeltImageEffect.qml"
    readonly property string itemsFolder: "../../../common-desktop-tablet/themes/table/skins/"
    // The felt's shadow, an effect file beside the felt's skin folders; none for a skin without one.
    property url feltEffectSource: felt.hasCurrentImageEffect()
                                   ? Qt.resolvedUrl(felt.currentSkinPath + "../" + felt.imageEffects[felt.currentSkinId])
                                   : ""

    skinsThemeFolderPath: Qt.resolvedUrl(".")
    background.itemSkinsFolderPath: itemsFolder + background.itemType + "/"
    felt.itemSkinsFolderPath: itemsFolder + felt.itemType + "/"
    cardBack.itemSkinsFolderPath: itemsFolder + cardBack.itemType + "/"
    cardFace.itemSkinsFolderPath: itemsFolder + cardFace.itemType + "/"
    background.fileType: "png"
    felt.fileType: "png"
    background.skins: [ { "01": "common-string.table-skin.background.01" }, { "02": "common-string.table-skin.background.02" } ]
    felt.skins: [ { "01": "common-string.table-skin.felt.01" }, { "02": "common-string.table-skin.felt.02" } ]
    cardBack.skins: [ { "01": "common-string.table-skin.card.back.01" }, { "02": "common-string.table-skin.card.back.02" } ]
    cardFace.skins: [ { "01": "common-string.table-skin.card.face.01" }, { "02": "common-string.table-skin.card.face.02" } ]
    felt.imageEffects: { "01": feltEffectFile, "02": feltEffectFile, "03": feltEffectFile,
                         "04": feltEffectFile, "05": feltEffectFile, "06": feltEffectFile }

    bgImageData.source: getBackgroundSkinFileSource(imagePrefixBackground)
    feltImageData.source: getFeltSkinFileSource(imagePrefixFelt)
    feltMaskImageData.source: getFeltSkinFileSource(imagePrefixFelt.replace("felt", "felt_mask"))
    feltShadowImageData.source: getFeltSkinFileSource(imagePrefixFelt.replace("felt", "felt_shadow"))
    feltBorderImageData.source: getFeltSkinFileSource(imagePrefixFelt.replace("felt", "felt_border"))

    onFeltEffectSourceChanged: applyFeltEffect()
    Component.onCompleted: applyFeltEffect()

    function applyFeltEffect() {
        let effect = null
        if (String(feltEffectSource) !== "") {
            const component = Qt.createComponent(feltEffectSource)
            if (component.status === Component.Ready)
                effect = component
            else
                console.log("create Felt Effect failed: " + component.errorString())
        }
        feltImageData.effectComponent = effect
    }
}
