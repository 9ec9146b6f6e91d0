import QtQuick
import QtTest
import "qrc:/qml/common/themes"
import "data/StyleNames.js" as Names

// Every style name a consumer may bind to exists in the running idiom's set with the type the design
// tables give, and every name that should hold a value in this idiom holds one. A misspelt or missing
// name would otherwise leave a consumer's binding undefined without any error.
TestCase {
    name: "StyleCompleteness"

    PokerTheme1 { id: theme }

    readonly property bool isPhone: vexUiIdiom === "phone"

    function typeProblem(value, type) {
        switch (type) {
        case "color": return typeof value === "object" && value.r !== undefined && value.a !== undefined ? "" : "not a color"
        case "Gradient": return value === null || (typeof value === "object" && value.stops !== undefined) ? "" : "not a Gradient"
        case "var": return ""
        case "font": return typeof value === "object" && typeof value.family === "string" ? "" : "not a font"
        case "real":
        case "int": return typeof value === "number" && isFinite(value) ? "" : "not a finite number"
        case "string": return typeof value === "string" ? "" : "not a string"
        case "bool": return typeof value === "boolean" ? "" : "not a bool"
        case "url": return typeof value === "object" ? "" : "not a url"
        case "size": return typeof value === "object" && value.width !== undefined ? "" : "not a size"
        case "Component": return value === null || (typeof value === "object" && value.status !== undefined) ? "" : "not a Component"
        }
        return "unknown type " + type
    }

    function checkTypes(set, types) {
        var problems = []
        for (var name in types) {
            if (!(name in set)) {
                problems.push(name + ": not declared")
                continue
            }
            var problem = typeProblem(set[name], types[name])
            if (problem)
                problems.push(name + ": " + problem)
        }
        return problems
    }

    function report(problems) {
        compare(problems.length, 0, problems.slice(0, 20).join("; "))
    }

    function test_declaredWithType_data() {
        return [
            { tag: "colorStyles", kind: "colorStyles", types: Names.colorTypes },
            { tag: "textStyles", kind: "textStyles", types: Names.textTypes },
            { tag: "sizeStyles", kind: "sizeStyles", types: Names.sizeTypes },
            { tag: "settingStyles", kind: "settingStyles", types: Names.settingTypes },
            { tag: "imageStyles", kind: "imageStyles", types: Names.imageTypes },
            { tag: "effectStyles", kind: "effectStyles", types: Names.effectTypes }
        ]
    }
    function test_declaredWithType(data) {
        report(checkTypes(theme[data.kind], data.types))
    }

    // Colours: every name the idiom's layers bind is a valid colour (or a Gradient / map).
    function test_coloursBound() {
        var set = theme.colorStyles
        var names = isPhone ? Names.colorBoundPhone : Names.colorBoundTablet
        var problems = []
        for (var i = 0; i < names.length; ++i) {
            var name = names[i]
            var type = Names.colorTypes[name]
            var value = set[name]
            if (type === "color" && !value.valid)
                problems.push(name + ": no colour")
            else if (type !== "color" && (value === null || value === undefined) && Names.colorExplicitNull.indexOf(name) < 0)
                problems.push(name + ": no value")
        }
        report(problems)
        verify(names.length > 1600)
    }

    // Fonts: every style the idiom sets is built on one of the two families, with a pixel size.
    function test_fontsSet() {
        var set = theme.textStyles
        var names = isPhone ? Names.textSetPhone : Names.textSetTablet
        var problems = []
        for (var i = 0; i < names.length; ++i) {
            var f = set[names[i]]
            if (f.family !== "Roboto Condensed" && f.family !== "Roboto")
                problems.push(names[i] + ": family " + f.family)
            else if (!(f.pixelSize > 0))
                problems.push(names[i] + ": pixel size " + f.pixelSize)
        }
        report(problems)
    }

    // The names only tablet and desktop forms read stay at 0 on the phone and hold a value elsewhere.
    function test_tabletOnlySizes() {
        var set = theme.sizeStyles
        var problems = []
        for (var i = 0; i < Names.sizeTabletOnly.length; ++i) {
            var name = Names.sizeTabletOnly[i]
            var value = Names.sizeTypes[name] === "size" ? set[name].width : set[name]
            if (isPhone ? value > 0 : !(value > 0))
                problems.push(name + ": " + value)
        }
        report(problems)
        compare(Names.sizeTabletOnly.length, 39)
    }

    function test_effectsFilled() {
        var set = theme.effectStyles
        var slots = ["drop1", "effect1", "effect2", "effect3", "effect4", "buttonBackgroundShadowEffect",
                     "dialogBackgroundLayerEffect", "headerDialogBackgroundGradientEffect",
                     "tournamentResultWithPrizeTitleEffect", "countIndicatorLayerEffect",
                     "popupBackgroundLayerEffect", "squidResultsFormTitleEffect"]
        for (var i = 0; i < slots.length; ++i) {
            verify(set[slots[i]] !== null, slots[i])
            compare(set[slots[i]].status, Component.Ready, slots[i])
        }
        compare(set.drop2, null)
        compare(set.drop3, null)
    }
}
