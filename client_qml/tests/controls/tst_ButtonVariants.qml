import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"

// The tool button's text colours and ripple geometry, the multi-line button's text layout and font
// hand-over, and the glow button's fixed fills and its glow in and out of low-graphics mode.
TestCase {
    id: testCase
    name: "ButtonVariants"
    when: windowShown
    width: 400
    height: 400

    QtObject { id: options; property bool isLowGraphicsModeEnabled: false }
    property var savedOptions
    function initTestCase() {
        savedOptions = pokerGlobalsModel.gameOptionsModel
        pokerGlobalsModel.gameOptionsModel = options
    }
    function cleanupTestCase() { pokerGlobalsModel.gameOptionsModel = savedOptions }
    function cleanup() { options.isLowGraphicsModeEnabled = false }

    readonly property string gear: "qrc:/qml/common/controls/images/settings.svg"

    Component { id: toolButtonComponent; PToolButton {} }
    Component { id: multiLineComponent; PButtonWithMultiLineText { width: 100; height: 60 } }
    Component { id: glowComponent; PButton1 { text: "Chat" } }
    Component {
        id: radialComponent
        PButton {
            id: radialButton
            text: "1,250.00"
            checkable: true
            background: PButtonBackgroundRadialGradient { control: radialButton }
        }
    }
    Component {
        id: scaledResizer
        ItemResizer { scalingEnabled: true; useExternalScaleFactor: true; extHorzScaleFactor: 2; extVertScaleFactor: 3 }
    }

    // Text colour: disabled first, then checked or highlighted; press, hover and focus play no part.
    function test_toolButtonTextColour_data() {
        return [
            { tag: "normal", enabled: true, checked: false, highlighted: false, key: "contentItemColor" },
            { tag: "checked", enabled: true, checked: true, highlighted: false, key: "contentItemColorHighlighted" },
            { tag: "highlighted", enabled: true, checked: false, highlighted: true, key: "contentItemColorHighlighted" },
            { tag: "disabled and checked", enabled: false, checked: true, highlighted: false, key: "contentItemColorDisabled" },
        ]
    }
    function test_toolButtonTextColour(data) {
        const button = createTemporaryObject(toolButtonComponent, testCase, {
            text: "Notes", checkable: true, checked: data.checked, highlighted: data.highlighted, enabled: data.enabled })
        compare(button.contentItem.color, button[data.key])
    }

    // An icon alone: a centred ripple half the button's height each way; with text: the whole button.
    function test_toolButtonRippleShape_data() {
        return [ { tag: "icon only", text: "", square: true }, { tag: "icon and text", text: "Settings", square: false } ]
    }
    function test_toolButtonRippleShape(data) {
        const button = createTemporaryObject(toolButtonComponent, testCase, { text: data.text })
        button.icon.source = gear
        button.icon.width = 24
        button.icon.height = 24
        const ripple = button.background
        compare(ripple.square, data.square)
        compare(ripple.clip, !data.square)
    }

    function test_toolButtonRippleSwitchedOff() {
        const button = createTemporaryObject(toolButtonComponent, testCase, { text: "Notes", backgroundRippleVisible: false })
        button.forceActiveFocus(Qt.TabFocusReason)
        verify(button.visualFocus)
        verify(!button.background.active)
        keyPress(Qt.Key_Space)
        verify(button.down)
        verify(!button.background.pressed)
        keyRelease(Qt.Key_Space)
    }

    // The spacing follows the vertical factor (3) only for text under the icon; the horizontal (2) else.
    function test_toolButtonSpacingAxis_data() {
        return [
            { tag: "under", display: AbstractButton.TextUnderIcon, factor: 3 },
            { tag: "beside", display: AbstractButton.TextBesideIcon, factor: 2 },
        ]
    }
    function test_toolButtonSpacingAxis(data) {
        const sizes = ThemeSwitcher.currentTheme.sizeStyles
        const saved = sizes.toolButtonSpacing
        sizes.toolButtonSpacing = 5
        const button = createTemporaryObject(toolButtonComponent, testCase,
                                             { display: data.display, rz: scaledResizer.createObject(testCase) })
        compare(button.spacing, 5 * data.factor)
        sizes.toolButtonSpacing = saved
    }

    function test_multiLineLayout_data() {
        return [
            { tag: "line break", text: "Check\nor fold", wrap: Text.Wrap, lines: 2 },
            { tag: "one line", text: "Raise to the maximum allowed", wrap: Text.NoWrap, lines: 1 },
        ]
    }
    function test_multiLineLayout(data) {
        const button = createTemporaryObject(multiLineComponent, testCase, { text: data.text })
        const content = button.elidedText
        tryCompare(content, "text", data.text)
        compare(content.wrapMode, data.wrap)
        compare(content.maximumLineCount, data.lines)
        verify(content.width <= button.background.width)
        if (data.lines === 1)
            tryCompare(content, "truncated", true)
    }

    function test_multiLineFontFollowsTheButton() {
        const button = createTemporaryObject(multiLineComponent, testCase, { text: "Fold" })
        const content = button.elidedText
        tryVerify(function () { return content.originalFontPixelSize > 0 })
        const base = content.originalFontPixelSize
        button.font.pixelSize = 21
        compare(content.font.pixelSize, 21, "with factor 1 the new font is used as it is")
        content.scaleFactor = 1.5
        tryCompare(content.font, "pixelSize", Math.floor(base * 1.5))
        button.font.pixelSize = 10
        wait(20)
        tryCompare(content.font, "pixelSize", Math.floor(base * 1.5), 1000, "a scaled text keeps its base")
        content.originalFontPixelSize = 0
        button.font.pixelSize = 12
        tryCompare(content.font, "pixelSize", 18, 1000, "a cleared base takes the new font's size")
    }

    function test_glowButtonFillsAndGlow() {
        const button = createTemporaryObject(glowComponent, testCase)
        // #232428 tinted with white at 5%: 0.05 * 255 + 0.95 * channel.
        const expected = Qt.rgba((0.05 * 255 + 0.95 * 0x23) / 255, (0.05 * 255 + 0.95 * 0x24) / 255,
                                 (0.05 * 255 + 0.95 * 0x28) / 255, 1)
        verify(Qt.colorEqual(button.backgroundColor, expected), String(button.backgroundColor))
        compare(button.backgroundColorPressed, button.backgroundColor)
        compare(button.backgroundColorDisabled, button.backgroundColor)
        verify(button.background1Gradient !== null)
        options.isLowGraphicsModeEnabled = true
        compare(button.background1Gradient, null)
        options.isLowGraphicsModeEnabled = false
        verify(button.background1Gradient !== null)
    }

    // Panel: disabled, then highlighted (checked or not), then normal; inner panel: disabled, checked, normal.
    function test_radialBackgroundColours_data() {
        return [
            { tag: "normal", enabled: true, highlighted: false, checked: false,
              panel: "buttonBackgroundRadialGradientColor", inner: "buttonBackgroundRadialGradientPaddedRectangleColor" },
            { tag: "highlighted", enabled: true, highlighted: true, checked: false,
              panel: "buttonBackgroundRadialGradientColorHighlighted", inner: "buttonBackgroundRadialGradientPaddedRectangleColor" },
            { tag: "highlighted and checked", enabled: true, highlighted: true, checked: true,
              panel: "buttonBackgroundRadialGradientColorHighlightedChecked", inner: "buttonBackgroundRadialGradientPaddedRectangleColorChecked" },
            { tag: "disabled, highlighted and checked", enabled: false, highlighted: true, checked: true,
              panel: "buttonBackgroundRadialGradientColorDisabled", inner: "buttonBackgroundRadialGradientPaddedRectangleColorDisabled" },
        ]
    }
    function test_radialBackgroundColours(data) {
        const button = createTemporaryObject(radialComponent, testCase, {
            enabled: data.enabled, highlighted: data.highlighted, checked: data.checked })
        const background = button.background
        compare(background.color, background[data.panel])
        compare(background.children[0].color, background[data.inner])
    }

    function test_radialBackgroundElevation() {
        const button = createTemporaryObject(radialComponent, testCase)
        button.Material.background = "#404040"
        verify(button.background.layer.enabled)
        button.Material.background = "transparent"
        verify(!button.background.layer.enabled, "no elevation under a transparent Material background")
        button.Material.background = "#404040"
        button.enabled = false
        verify(!button.background.layer.enabled, "none when disabled")
    }
}
