import QtQuick
import QtTest
import "qrc:/base_qml/common/effects"

// The shader effects drawn by the GPU and read back. Expected values are worked out by hand from the
// blur weights, the glow's smoothstep ramps and the colour formulas (see each table).
TestCase {
    id: testCase
    name: "Effects"
    when: windowShown
    width: 320
    height: 240
    visible: true   // a TestCase is hidden by default, and so would be everything grabbed below it

    // Effects are drawn over black, so a colour's share of a channel is its coverage.
    Item {
        id: stage
        width: 320
        height: 240
        Rectangle { anchors.fill: parent; color: "black" }
    }

    function grab() {
        waitForRendering(stage)
        wait(50)
        return grabImage(stage)
    }
    // The coverage of a pure colour drawn over the black stage.
    function coverage(pixel) {
        return Math.max(pixel.r, pixel.g, pixel.b) * 255
    }
    function fuzzyCompare(actual, expected, tolerance, what) {
        verify(Math.abs(actual - expected) <= tolerance, what + ": " + actual + ", expected " + expected)
    }

    Component {
        id: shadowScene
        Item {
            anchors.fill: parent
            property alias effect: shadow
            Rectangle { id: caster; x: 10; y: 30; width: 40; height: 40; color: "blue" }
            SEDropShadowEffect {
                id: shadow
                source: caster
                radius: 4
                color: "red"
                horizontalOffset: 100
                isDefaultShaderVisible: false
            }
        }
    }

    // Radius 4: five taps a side with weights 0.19993, 0.11651, 0.04737, 0.01344, 0.00266 and 0.24018 in
    // the centre. Across the left edge of a large square the coverage is the sum of the taps that land
    // inside; the second pass leaves the middle of the edge as it is.
    function test_dropShadowEdge_data() {
        return [
            { tag: "5 outside", dx: -5, alpha: 0.68 },
            { tag: "3 outside", dx: -3, alpha: 16.18 },
            { tag: "1 outside", dx: -1, alpha: 96.88 },
            { tag: "first inside", dx: 0, alpha: 158.12 },
            { tag: "3 inside", dx: 2, alpha: 238.82 },
            { tag: "middle", dx: 20, alpha: 255 },
        ]
    }
    function test_dropShadowEdge(data) {
        var scene = createTemporaryObject(shadowScene, stage)
        verify(scene)
        compare(scene.effect.width, 40)
        var image = grab()
        // The shadow of the square's left edge lies at x = 10 + 100.
        var pixel = image.pixel(110 + data.dx, 50)
        fuzzyCompare(coverage(pixel), data.alpha, 3, "coverage")
        fuzzyCompare(pixel.g * 255, 0, 2, "green")
    }

    function test_dropShadowDrawsItsSource() {
        var scene = createTemporaryObject(shadowScene, stage)
        scene.effect.isDefaultShaderVisible = true
        scene.effect.horizontalOffset = 0
        scene.effect.verticalOffset = 60
        var image = grab()
        // The source copy (blue) over the place of the source, the shadow (red) 60 px below it.
        compare(image.pixel(30, 50), Qt.rgba(0, 0, 1, 1))
        fuzzyCompare(image.pixel(30, 120).r * 255, 255, 3, "shadow red")
    }

    Component {
        id: glowScene
        Item {
            anchors.fill: parent
            property alias glow: glow
            Item { id: target; x: 50; y: 40; width: 100; height: 40 }
            SERectangularGlowEffect { id: glow; anchors.fill: target; glowRadius: 10; color: "red" }
        }
    }

    // The glow reaches glowRadius + corner radius past the item and fades over (1 - spread)^2 * glowRadius
    // + 2 * corner radius pixels; the drawn alpha is the square of the smoothstep ramp.
    function test_glowGeometry_data() {
        return [
            { tag: "default corner", cornerRadius: undefined, width: 140, height: 80 },
            { tag: "square corners", cornerRadius: 0, width: 120, height: 60 },
            { tag: "clamped corner", cornerRadius: 100, width: 180, height: 120 },
            { tag: "negative corner", cornerRadius: -5, width: 120, height: 60 },
        ]
    }
    function test_glowGeometry(data) {
        var scene = createTemporaryObject(glowScene, stage)
        if (data.cornerRadius !== undefined)
            scene.glow.cornerRadius = data.cornerRadius
        var shader = scene.glow.children[0]
        compare(shader.width, data.width)
        compare(shader.height, data.height)
    }

    function test_glowFade_data() {
        // Shader edge at x = 30, fade zone 30 px: alpha = smoothstep(0, 30, x + 0.5 - 30)^2 * 255.
        return [
            { tag: "outer edge", x: 31, alpha: 0.01 },
            { tag: "a third in", x: 40, alpha: 20.24 },
            { tag: "item edge", x: 50, alpha: 148.33 },
            { tag: "near solid", x: 55, alpha: 224.96 },
            { tag: "solid", x: 100, alpha: 255 },
        ]
    }
    function test_glowFade(data) {
        createTemporaryObject(glowScene, stage)
        var pixel = grab().pixel(data.x, 60)
        fuzzyCompare(coverage(pixel), data.alpha, 3, "coverage")
    }

    Component {
        id: colourScene
        Item {
            anchors.fill: parent
            property alias saturationEffect: saturation
            property alias overlay: overlay
            Rectangle { id: swatch; width: 40; height: 40; color: Qt.rgba(0.2, 0.4, 0.6, 1); visible: false }
            SESaturationFilterEffect { id: saturation; source: swatch; x: 0; y: 0 }
            Rectangle { id: half; width: 40; height: 40; color: Qt.rgba(0, 0, 1, 0.5); visible: false }
            SEColorOverlayEffect { id: overlay; source: half; x: 60; width: 40; height: 40; color: "yellow" }
        }
    }

    // Saturation mixes each channel with the plain average (0.4) of the three.
    function test_saturation_data() {
        return [
            { tag: "as is", saturation: 1, rgb: [51, 102, 153] },
            { tag: "grey", saturation: 0, rgb: [102, 102, 102] },
            { tag: "inverted", saturation: -1, rgb: [153, 102, 51] },
            { tag: "half", saturation: 0.5, rgb: [76.5, 102, 127.5] },
        ]
    }
    function test_saturation(data) {
        var scene = createTemporaryObject(colourScene, stage)
        scene.saturationEffect.saturation = data.saturation
        var pixel = grab().pixel(20, 20)
        fuzzyCompare(pixel.r * 255, data.rgb[0], 2, "red")
        fuzzyCompare(pixel.g * 255, data.rgb[1], 2, "green")
        fuzzyCompare(pixel.b * 255, data.rgb[2], 2, "blue")
    }

    // The overlay keeps the source's coverage (half) and replaces its colour.
    function test_colorOverlay() {
        createTemporaryObject(colourScene, stage)
        var pixel = grab().pixel(80, 20)
        fuzzyCompare(pixel.r * 255, 127.5, 3, "red")
        fuzzyCompare(pixel.g * 255, 127.5, 3, "green")
        fuzzyCompare(pixel.b * 255, 0, 3, "blue")
    }

    Component {
        id: maskScene
        Item {
            anchors.fill: parent
            property alias mask: maskEffect
            Rectangle { id: picture; width: 40; height: 40; color: "lime"; visible: false }
            Item {
                id: shape
                width: 40; height: 40; visible: false
                Rectangle { width: 20; height: 40; color: "white" }
            }
            SEOpacityMaskEffect { id: maskEffect; source: picture; maskSource: shape }
        }
    }

    function test_opacityMask_data() {
        return [
            { tag: "plain", invert: false, left: 255, right: 0 },
            { tag: "inverted", invert: true, left: 0, right: 255 },
        ]
    }
    function test_opacityMask(data) {
        var scene = createTemporaryObject(maskScene, stage)
        scene.mask.invert = data.invert
        var image = grab()
        fuzzyCompare(coverage(image.pixel(10, 20)), data.left, 2, "left")
        fuzzyCompare(coverage(image.pixel(30, 20)), data.right, 2, "right")
    }

    Component {
        id: radialScene
        Item {
            anchors.fill: parent
            property alias effect: radial
            Rectangle { id: disc; width: 100; height: 100; color: "white"; visible: false }
            Gradient {
                id: twoStops
                GradientStop { position: 0.0; color: "red" }
                GradientStop { position: 0.5; color: "blue" }
            }
            SEFiveColorRadialGradient { id: radial; width: 100; height: 100; gradient: twoStops; source: disc }
        }
    }

    // Distance 0 at the centre, 0.5 at the middle of each edge with the default radii; the second stop
    // fills slots 2 to 4.
    function test_radialGradient() {
        var scene = createTemporaryObject(radialScene, stage)
        var image = grab()
        var centre = image.pixel(50, 50)
        verify(centre.r > 0.95 && centre.b < 0.05, "centre " + centre)
        var corner = image.pixel(2, 2)
        verify(corner.b > 0.95 && corner.r < 0.05, "corner " + corner)
        compare(scene.effect.children[1].color4, Qt.color("blue"))
    }

    function test_radialGradientWithoutStops() {
        var scene = createTemporaryObject(radialScene, stage)
        scene.effect.gradient = emptyGradient
        fuzzyCompare(coverage(grab().pixel(50, 50)), 0, 1, "coverage")
    }
    Gradient { id: emptyGradient }

    Component {
        id: linearScene
        Item {
            anchors.fill: parent
            property alias effect: linear
            Rectangle { id: bar; width: 40; height: 100; color: "white"; visible: false }
            Gradient {
                id: vertical
                orientation: Gradient.Vertical
                GradientStop { position: 0.0; color: "black" }
                GradientStop { position: 1.0; color: "white" }
            }
            SELinearGradientEffect { id: linear; width: 40; height: 100; gradient: vertical; source: bar }
        }
    }

    // A vertical gradient runs top to bottom; clearing the source removes it at once.
    function test_linearGradient() {
        var scene = createTemporaryObject(linearScene, stage)
        var image = grab()
        verify(image.pixel(20, 2).r < 0.1, "top " + image.pixel(20, 2))
        verify(image.pixel(20, 97).r > 0.9, "bottom " + image.pixel(20, 97))
        fuzzyCompare(image.pixel(20, 50).r * 255, 127.5, 6, "middle")
        scene.effect.source = null
        fuzzyCompare(coverage(grab().pixel(20, 50)), 0, 1, "cleared")
    }

    Component {
        id: innerScene
        Item {
            anchors.fill: parent
            property alias effect: inner
            Rectangle { id: panel; width: 100; height: 60; color: "white"; visible: false }
            SEInnerShadowEffect { id: inner; source: panel; width: 100; height: 60; color: "red"; horizontalOffset: 10 }
        }
    }

    // A positive horizontal offset draws the band along the left edge; the untouched interior stays clear.
    function test_innerShadowBand() {
        createTemporaryObject(innerScene, stage)
        var image = grab()
        var band = image.pixel(4, 30)
        verify(band.r > 0.9 && band.g < 0.1, "band " + band)
        fuzzyCompare(coverage(image.pixel(50, 30)), 0, 2, "interior")
    }
}
