import QtQuick
import QtTest

// The table's shadow effects, as the generated theme folders ship them: radius and offset follow
// the table's scale factor (nearest whole number, halves up, where the table says so).
TestCase {
    id: testCase
    name: "TableEffects"
    when: windowShown

    readonly property string scene: "qrc:/qml/common/themes/table/theme1/effects/"
    readonly property string desktopFelt: "qrc:/qml/common-desktop-tablet/themes/table/skins/felt/"
    readonly property string phoneFelt: "qrc:/qml/common/themes/table/skins/phone/felt/"

    Component { id: scaledParent; Item { property real scaleFactor: 1.5 } }
    Component { id: sceneHolder; Item { property var scene: Item { property real scaleFactor: 2 } } }

    function make(url, parentItem) {
        const component = Qt.createComponent(url)
        compare(component.status, Component.Ready, component.errorString())
        const effect = component.createObject(parentItem)
        verify(effect)
        return effect
    }

    function test_sceneEffectsScale_data() {
        return [
            { tag: "active seat", file: "ActiveSeatImageEffect", radius: 6, offset: 3 },
            { tag: "winner seat", file: "WinnerSeatImageEffect", radius: 15, offset: 1.5 },
            { tag: "chip", file: "ChipDropShadowEffect", radius: 3, offset: 1.5 },
            { tag: "dealer button", file: "DealerButtonShadowEffect", radius: 3, offset: 1.5 },
            { tag: "custom avatar", file: "CustomAvatarImageEffect", radius: 6, offset: 0 },
        ]
    }
    function test_sceneEffectsScale(data) {
        const holder = createTemporaryObject(scaledParent, testCase)
        const effect = make(scene + data.file + ".qml", holder)
        compare(effect.scaleFactor, 1.5)
        compare(effect.radius, data.radius)
        compare(effect.verticalOffset, data.offset)
    }

    function test_sceneScaleIsFollowed() {
        const holder = createTemporaryObject(sceneHolder, testCase)
        const effect = make(scene + "ActiveSeatImageEffect.qml", holder)
        compare(effect.scaleFactor, 2)
        holder.scene.scaleFactor = 3
        compare(effect.radius, 12)
    }

    function test_feltShadowsFallOrRise_data() {
        return [
            { tag: "desktop", url: desktopFelt + "FeltImageEffect.qml", alpha: 0.8, offset: 52.5 },
            { tag: "desktop rummy", url: desktopFelt + "FeltImageEffectRummy.qml", alpha: 0.8, offset: 60 },
            { tag: "phone", url: phoneFelt + "FeltImageEffect.qml", alpha: 0.4, offset: 67.5 },
            { tag: "phone rummy rises", url: phoneFelt + "FeltImageEffectRummy.qml", alpha: 0.4, offset: -52.5 },
        ]
    }
    function test_feltShadowsFallOrRise(data) {
        const holder = createTemporaryObject(scaledParent, testCase)
        const effect = make(data.url, holder)
        fuzzyCompare(effect.color.a, data.alpha, 0.01)
        compare(effect.radius, 45)
        compare(effect.verticalOffset, data.offset)
    }
}
