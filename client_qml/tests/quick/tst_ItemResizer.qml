import QtQuick
import QtTest
import "qrc:/base_qml/common/components"

// ItemResizer arithmetic. Expected values are hand computations from the design size 375 x 667.
TestCase {
    name: "ItemResizer"

    Component { id: resizer; ItemResizer {} }

    function make(settings) {
        return createTemporaryObject(resizer, this, settings || {})
    }

    readonly property var phoneDesign: ({ originalScalingWidth: 375, originalScalingHeight: 667, scalingEnabled: true })

    function withDesign(extra) {
        var s = {}
        for (var k in phoneDesign) s[k] = phoneDesign[k]
        for (k in extra) s[k] = extra[k]
        return s
    }

    function test_scale_data() {
        return [
            { tag: "off: unchanged, unrounded", settings: {}, fn: "sw", value: 24.6, expected: 24.6 },
            { tag: "off: no scaling even with sizes", settings: { originalScalingWidth: 375, scalableWidth: 750 }, fn: "sw", value: 10, expected: 10 },
            { tag: "double: width", settings: withDesign({ scalableWidth: 750, scalableHeight: 1334 }), fn: "sw", value: 24, expected: 48 },
            { tag: "double: height", settings: withDesign({ scalableWidth: 750, scalableHeight: 1334 }), fn: "sh", value: 10, expected: 20 },
            { tag: "switched: horz 1334/667", settings: withDesign({ scalableWidth: 1334, scalableHeight: 750, orientationSwitched: true }), fn: "sx", value: 10, expected: 20 },
            { tag: "switched: vert 750/375", settings: withDesign({ scalableWidth: 1334, scalableHeight: 750, orientationSwitched: true }), fn: "sy", value: 10, expected: 20 },
            { tag: "wide: width x2", settings: withDesign({ scalableWidth: 750, scalableHeight: 667 }), fn: "sw", value: 10, expected: 20 },
            { tag: "wide: aspect kept, min", settings: withDesign({ scalableWidth: 750, scalableHeight: 667 }), fn: "sw", value: 10, par: true, expected: 10 },
            { tag: "wide: options max wins over par", settings: withDesign({ scalableWidth: 750, scalableHeight: 667 }), fn: "sw", value: 10, par: false, options: { preserveAspectRatio: true, preserveAspectRatioMethod: "max" }, expected: 20 },
            { tag: "aspect kept: sh by w", settings: withDesign({ scalableWidth: 750, scalableHeight: 667, preserveAspectRatio: true, preserveAspectRatioMethod: "w" }), fn: "sh", value: 10, expected: 20 },
            { tag: "font follows height", settings: withDesign({ scalableWidth: 750, scalableHeight: 667 }), fn: "sf", value: 14, expected: 14 },
            { tag: "font anchored to width", settings: withDesign({ scalableWidth: 750, scalableHeight: 667, fontAnchor: "width" }), fn: "sf", value: 14, expected: 28 },
            { tag: "external factors ignore sizes", settings: { scalingEnabled: true, useExternalScaleFactor: true, extHorzScaleFactor: 1.5, extVertScaleFactor: 3, orientationSwitched: true, originalScalingWidth: 1, scalableWidth: 100 }, fn: "sw", value: 4, expected: 6 },
            { tag: "external vertical", settings: { scalingEnabled: true, useExternalScaleFactor: true, extHorzScaleFactor: 1.5, extVertScaleFactor: 3 }, fn: "sh", value: 4, expected: 12 },
            { tag: "7 x 1.5 round", settings: { scalingEnabled: true, useExternalScaleFactor: true, extHorzScaleFactor: 1.5, extVertScaleFactor: 1.5 }, fn: "sw", value: 7, expected: 11 },
            { tag: "7 x 1.5 floor", settings: { scalingEnabled: true, useExternalScaleFactor: true, extHorzScaleFactor: 1.5, extVertScaleFactor: 1.5, roundingMethod: "floor" }, fn: "sw", value: 7, expected: 10 },
            { tag: "7 x 1.5 ceil", settings: { scalingEnabled: true, useExternalScaleFactor: true, extHorzScaleFactor: 1.5, extVertScaleFactor: 1.5, roundingMethod: "ceil" }, fn: "sw", value: 7, expected: 11 },
            { tag: "7 x 1.5 unrounded", settings: { scalingEnabled: true, useExternalScaleFactor: true, extHorzScaleFactor: 1.5, extVertScaleFactor: 1.5, round: false }, fn: "sw", value: 7, expected: 10.5 },
            { tag: "-2.5 rounds up to -2", settings: { scalingEnabled: true, useExternalScaleFactor: true, extHorzScaleFactor: 1, extVertScaleFactor: 1 }, fn: "sw", value: -2.5, expected: -2 },
            { tag: "unknown rounding: unrounded", settings: { scalingEnabled: true, useExternalScaleFactor: true, extHorzScaleFactor: 1.5, extVertScaleFactor: 1.5, roundingMethod: "bankers" }, fn: "sw", value: 7, expected: 10.5 },
            { tag: "unknown aspect method: unscaled but rounded", settings: { scalingEnabled: true, useExternalScaleFactor: true, extHorzScaleFactor: 2, extVertScaleFactor: 2, preserveAspectRatio: true, preserveAspectRatioMethod: "avg" }, fn: "sw", value: 7.4, expected: 7 }
        ]
    }
    function test_scale(data) {
        var rz = make(data.settings)
        var result = data.options !== undefined ? rz[data.fn](data.value, data.par, data.options)
                   : data.par !== undefined ? rz[data.fn](data.value, data.par) : rz[data.fn](data.value)
        compare(result, data.expected)
    }

    // With the aspect ratio kept, every kind of value scales by the same factor.
    function test_aspectKeptSameForAllKinds() {
        var rz = make(withDesign({ scalableWidth: 750, scalableHeight: 1000, preserveAspectRatio: true }))
        var results = [rz.sx(30), rz.sy(30), rz.sw(30), rz.sh(30), rz.sf(30)]
        for (var i = 0; i < results.length; ++i)
            compare(results[i], 45)   // 30 x min(2, 1000/667 = 1.499...) = 44.98 -> 45
    }

    function test_badArguments() {
        var rz = make(withDesign({ scalableWidth: 750, scalableHeight: 667 }))
        // The bad values are reported on the console at the error level; the call goes on.
        compare(rz.sw(10, "yes"), 20)
        compare(rz.sw(10, undefined, { factor: 3, preserveAspectRatio: true }), 10)
        compare(rz.sw(10, undefined, 42), 20)       // not an object: ignored silently
        compare(rz.sw(10, undefined, null), 20)
    }

    function test_debugTrace() {
        var rz = make({ debugInfo: "probe" })
        compare(rz.sw(12.5), 12.5)      // the trace block is printed; scaling off keeps the value
        rz.scalingEnabled = true
        rz.useExternalScaleFactor = true
        rz.extHorzScaleFactor = 2
        compare(rz.sw(12.5), 25)
    }

    // Bindings that call the functions follow the settings.
    Item { id: holder; property ItemResizer rz: ItemResizer { scalingEnabled: true; originalScalingWidth: 100; originalScalingHeight: 100; scalableWidth: holder.width; scalableHeight: 100 }
           width: 100; property real scaled: rz.sw(10) }
    function test_bindingFollowsSettings() {
        compare(holder.scaled, 10)
        holder.width = 300
        compare(holder.scaled, 30)
    }
}
