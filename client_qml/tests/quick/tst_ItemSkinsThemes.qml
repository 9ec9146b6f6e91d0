import QtQuick
import QtTest
import "qrc:/qml/common/themes/table"

// The shipped table item skins themes: skin ids turn into the files of the skin folders, the felt
// takes its shadow effect by skin, and a copy is a fresh theme of the same type.
TestCase {
    id: test
    name: "ItemSkinsThemes"

    readonly property string desktop: "qrc:/qml/common-desktop-tablet/themes/table/"
    readonly property string phone: "qrc:/qml/common/themes/table/"

    function make(url) {
        const component = Qt.createComponent(url)
        compare(component.status, Component.Ready, component.errorString())
        const theme = component.createObject(test)
        verify(theme)
        return theme
    }
    function endsWith(url, tail) {
        return String(url).endsWith(tail)
    }

    function test_desktopFeltFollowsTheSkin() {
        const theme = make(desktop + "TabletTableItemSkinsTheme1.qml")
        verify(endsWith(theme.bgImageData.source, "skins/background/01/table_bg.png"), theme.bgImageData.source)
        theme.felt.currentSkinId = "03"
        verify(endsWith(theme.feltImageData.source, "skins/felt/03/felt.png"), theme.feltImageData.source)
        verify(endsWith(theme.feltMaskImageData.source, "skins/felt/03/felt_mask.png"))
        verify(theme.feltImageData.effectComponent !== null)
        verify(endsWith(theme.feltEffectSource, "skins/felt/FeltImageEffect.qml"))
        // A skin without an effect entry, and without pictures.
        theme.felt.currentSkinId = "07"
        compare(String(theme.feltImageData.source), "")
        compare(theme.feltImageData.effectComponent, null)
        compare(String(theme.getCardFaceSkinCustomFileSource("client_cards.json")), "")
        verify(endsWith(theme.getCardFaceSkinCustomFileSource("mini_cards.json"), "skins/card/face/01/mini_cards.json"))
        theme.destroy()
    }

    function test_phoneSkins() {
        const theme = make(phone + "PhoneTableItemSkinsTheme1.qml")
        verify(endsWith(theme.bgImageData.source, "skins/phone/background/01/table_bg.svg"), theme.bgImageData.source)
        verify(endsWith(theme.feltImageData.source, "skins/phone/felt/01/felt.png"))
        theme.destroy()
        const rummy = make(phone + "RummyPhoneTableItemSkinsTheme1.qml")
        rummy.felt.currentSkinId = "03"
        compare(String(rummy.feltImageData.source), "")
        verify(endsWith(rummy.feltEffectSource, "phone/felt/FeltImageEffect.qml"))
        rummy.destroy()
    }

    Component { id: verticalRummy; RummyPhoneTableVerticalItemSkinsTheme1 {} }

    function test_copyIsTheSameTypeWithDefaultSkins() {
        const theme = verticalRummy.createObject(test)
        theme.felt.currentSkinId = "04"
        const copy = theme.createCopy(test)
        // The concrete type: its own names and effect, not the base's.
        compare(copy.copyTypeName, "RummyPhoneTableVerticalItemSkinsTheme1")
        compare(copy.imagePrefixFelt, "vertical/felt_rummy.")
        compare(copy.felt.currentSkinId, "01")
        verify(endsWith(copy.feltEffectSource, "phone/felt/FeltImageEffectRummy.qml"))
        copy.destroy()
        theme.destroy()
    }
}
