.pragma library

// The marks of a slider over a few equal steps: how many, the value of each and its label.

// Steps between `from` and `to`; a range that is empty or not made of whole steps has no steps, and
// then the slider shows the one mark at `from`.
function stepCount(from, to, stepSize) {
    if (!(stepSize > 0) || !(to > from))
        return 0
    var n = (to - from) / stepSize
    return Math.abs(n - Math.round(n)) < 1e-9 ? Math.round(n) : 0
}

function stepValue(from, stepSize, index) {
    return from + stepSize * index
}

// The label of mark `index`: the custom text when asked for; with every-second labelling only the
// first, third, fifth ... mark; the value through `formatFunc` when that is a function.
function labelText(slider, index, value) {
    if (slider.textCustomSliderVisible)
        return slider.textCustomValueSlider ? String(slider.textCustomValueSlider[index]) : ""
    if (slider.flagIsOdd && index % 2 !== 0)
        return ""
    return typeof slider.formatFunc === "function" ? String(slider.formatFunc(value)) : String(value)
}
