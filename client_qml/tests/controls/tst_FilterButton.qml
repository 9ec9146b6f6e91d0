import QtQuick
import QtTest
import AbstractTheme
import "qrc:/qml/common/controls"

// The filter button: the checked fill in every state, checked text colours only when asked, the
// glow only while checked outside the low-graphics mode.
TestCase {
    id: testCase
    name: "FilterButton"
    when: windowShown
    width: 400
    height: 300

    QtObject { id: graphicsOptions; property bool isLowGraphicsModeEnabled: false }
    property var savedOptions
    function initTestCase() {
        savedOptions = pokerGlobalsModel.gameOptionsModel
        pokerGlobalsModel.gameOptionsModel = graphicsOptions
    }
    function cleanupTestCase() { pokerGlobalsModel.gameOptionsModel = savedOptions }
    function init() { graphicsOptions.isLowGraphicsModeEnabled = false }

    Component {
        id: filterButton
        FilterButton {
            text: "NL Hold'em"
            checkable: true
            backgroundColorFlatChecked: "#1DA40F"; backgroundColorFlatCheckedDisabled: "#0000aa"
            colorStyles: ColorStyles {
                filterButtonBackgroundColorFlat: "#303339"; filterButtonBackgroundColorFlatDisabled: "#303330"
                filterButtonContentItemColorFlat: "#ffffff"; filterButtonContentItemColorFlatChecked: "#ffff00"
                filterButtonContentItemColorFlatDisabled: "#808080"; filterButtonContentItemColorFlatDisabledChecked: "#808000"
            }
        }
    }

    function test_checkedColours_data() {
        return [
            { tag: "unchecked", fill: "#303339", text: "#ffffff", glow: false },
            { tag: "checked: fill and glow, text unchanged", checked: true, fill: "#1DA40F", text: "#ffffff", glow: true },
            { tag: "checked, checked text asked", checked: true, changeText: true, fill: "#1DA40F", text: "#ffff00", glow: true },
            { tag: "checked disabled", checked: true, disabled: true, changeText: true, fill: "#0000aa", text: "#808000", glow: true },
            { tag: "unchecked disabled", disabled: true, changeText: true, fill: "#303330", text: "#808080", glow: false },
            { tag: "checked, low graphics: fill without glow", checked: true, lowGraphics: true, fill: "#1DA40F", text: "#ffffff", glow: false },
            { tag: "checked, glow switched off", checked: true, noGlow: true, fill: "#1DA40F", text: "#ffffff", glow: false }
        ]
    }
    function test_checkedColours(data) {
        graphicsOptions.isLowGraphicsModeEnabled = !!data.lowGraphics
        var button = createTemporaryObject(filterButton, testCase,
            { checked: !!data.checked, enabled: !data.disabled, useChangeContentItemColorChecked: !!data.changeText,
              useGlowBackground: !data.noGlow })
        verify(Qt.colorEqual(button.background.currentFillColor, data.fill), "fill " + button.background.currentFillColor)
        verify(Qt.colorEqual(button.contentItem.color, data.text), "text " + button.contentItem.color)
        compare(button.glowActive, data.glow)
    }
}
