import QtQml

// Scales design values (drawn for one reference size) to the size the current window, form or
// table calls for. Holders bind the settings to their own size; every call computes afresh from
// the settings at the moment of the call, so bindings that call sw/sh/sf follow every change.
QtObject {
    id: root

    property bool useExternalScaleFactor: false
    property real extHorzScaleFactor: 0.0
    property real extVertScaleFactor: 0.0
    property real originalScalingWidth: 0.0
    property real originalScalingHeight: 0.0
    property real scalableWidth: 0.0
    property real scalableHeight: 0.0
    property bool orientationSwitched: false
    property bool scalingEnabled: false
    property bool preserveAspectRatio: false
    property string preserveAspectRatioMethod: "min"
    property bool round: true
    property string roundingMethod: "round"
    property string fontAnchor: "height"
    property string debugInfo: ""

    function sx(x, par, options) { return _scaleValue(x, "x", par, options) }
    function sy(y, par, options) { return _scaleValue(y, "y", par, options) }
    function sw(width, par, options) { return _scaleValue(width, "width", par, options) }
    function sh(height, par, options) { return _scaleValue(height, "height", par, options) }
    function sf(fontSize, par, options) { return _scaleValue(fontSize, "font", par, options) }

    readonly property var _settingNames: [
        "useExternalScaleFactor", "extHorzScaleFactor", "extVertScaleFactor",
        "originalScalingWidth", "originalScalingHeight", "scalableWidth", "scalableHeight",
        "orientationSwitched", "scalingEnabled", "preserveAspectRatio", "preserveAspectRatioMethod",
        "round", "roundingMethod", "fontAnchor", "debugInfo"
    ]

    function _scaleValue(value, valueType, par, options) {
        // Scaling off, nothing to trace and no per-call options: the value passes unchanged. Every
        // themed item calls this in dozens of bindings, so this path reads only the two settings it
        // needs; a binding that took it depends on just those two and is evaluated again, through
        // the full path, as soon as scaling or tracing is switched on.
        if (scalingEnabled !== true && !debugInfo && (options === undefined || options === null)
                && (par === undefined || par === true || par === false))
            return value

        // One snapshot of the settings, so a setting that changes during the call cannot mix two states.
        var s = {}
        for (var i = 0; i < _settingNames.length; ++i)
            s[_settingNames[i]] = root[_settingNames[i]]

        if (par !== undefined) {
            if (par === true || par === false)
                s.preserveAspectRatio = par
            else
                console.error("SCALING: function _scaleValue: Unknown value \"" + par + "\", argument - \"par\".")
        }
        if (options !== null && typeof options === "object") {
            for (var key in options) {
                if (_settingNames.indexOf(key) >= 0)
                    s[key] = options[key]
                else
                    console.error("SCALING: function _scaleValue: Unknown property of the \"options\" object -", key)
            }
        }

        var trace = s.debugInfo ? { settings: s, value: value, valueType: valueType,
                                     horzScaleFactor: "-", vertScaleFactor: "-", scaledValue: "-" } : null
        if (s.scalingEnabled !== true) {
            if (trace)
                _outputDebugInfo(trace)
            return value
        }

        var horz, vert
        if (s.useExternalScaleFactor === true) {
            horz = s.extHorzScaleFactor
            vert = s.extVertScaleFactor
        } else if (s.orientationSwitched === true) {
            horz = s.scalableWidth / s.originalScalingHeight
            vert = s.scalableHeight / s.originalScalingWidth
        } else {
            horz = s.scalableWidth / s.originalScalingWidth
            vert = s.scalableHeight / s.originalScalingHeight
        }

        var scaled = value
        if (s.preserveAspectRatio) {
            switch (s.preserveAspectRatioMethod) {
            case "w": scaled = value * horz; break
            case "h": scaled = value * vert; break
            case "min": scaled = value * Math.min(horz, vert); break
            case "max": scaled = value * Math.max(horz, vert); break
            default:
                console.error("SCALING: function _scaleValue: Unknown value \"" + s.preserveAspectRatioMethod
                              + "\" property - \"preserveAspectRatioMethod\"")
            }
        } else {
            switch (valueType) {
            case "x":
            case "width": scaled = value * horz; break
            case "y":
            case "height": scaled = value * vert; break
            case "font": scaled = value * (s.fontAnchor === "width" ? horz : vert); break
            default:
                console.error("SCALING: function _scaleValue: Unknown valueType - \"" + valueType + "\"")
            }
        }

        if (s.round) {
            switch (s.roundingMethod) {
            case "round": scaled = Math.round(scaled); break
            case "floor": scaled = Math.floor(scaled); break
            case "ceil": scaled = Math.ceil(scaled); break
            default:
                console.error("SCALING: function _scaleValue: Unknown value \"" + s.roundingMethod
                              + "\" property - \"roundingMethod\"")
            }
        }

        if (trace) {
            trace.horzScaleFactor = horz
            trace.vertScaleFactor = vert
            trace.scaledValue = scaled
            _outputDebugInfo(trace)
        }
        return scaled
    }

    function _outputDebugInfo(t) {
        var s = t.settings
        var on = s.scalingEnabled === true
        var ext = on && s.useExternalScaleFactor === true
        var sizes = on && s.useExternalScaleFactor !== true
        function line(used, name, value) {
            return (used ? "[+]" : "[-]") + "        " + name + ": " + value
        }
        // One console write per group; its pieces are joined by one blank, as the console joins arguments.
        function write(pieces) {
            console.log(pieces.join("\n "))
        }
        var sep = ">>> ----------"
        write([""])
        write([">>>>>>>>>>>>>>> START SCALING [" + s.debugInfo + "] <<<<<<<<<<<<<<<"])
        write([sep, line(on, "useExternalScaleFactor", s.useExternalScaleFactor),
               line(ext, "extHorzScaleFactor", s.extHorzScaleFactor),
               line(ext, "extVertScaleFactor", s.extVertScaleFactor)])
        write([sep, line(sizes, "originalScalingWidth", s.originalScalingWidth),
               line(sizes, "originalScalingHeight", s.originalScalingHeight),
               line(sizes, "scalableWidth", s.scalableWidth),
               line(sizes, "scalableHeight", s.scalableHeight),
               line(sizes, "orientationSwitched", s.orientationSwitched)])
        write([sep, line(true, "scalingEnabled", s.scalingEnabled)])
        write([sep, line(on, "horzScaleFactor", t.horzScaleFactor), line(on, "vertScaleFactor", t.vertScaleFactor)])
        write([sep, line(on, "preserveAspectRatio", s.preserveAspectRatio),
               line(on, "preserveAspectRatioMethod", s.preserveAspectRatioMethod),
               line(on, "round", s.round), line(on, "roundingMethod", s.roundingMethod),
               line(on, "fontAnchor", s.fontAnchor), line(on, "debugInfo", s.debugInfo)])
        write([sep, line(true, "value", t.value), line(true, "valueType", t.valueType),
               line(on, "scaledValue", t.scaledValue)])
        write([sep])
        write([">>>>>>>>>>>>>>> END SCALING [" + s.debugInfo + "] <<<<<<<<<<<<<<<"])
        write([""])
    }
}
