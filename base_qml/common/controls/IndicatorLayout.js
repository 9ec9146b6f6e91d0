.pragma library

// Layout shared by the check box, the radio button and the switch: an indicator beside a text.

// In a left-to-right layout the indicator is on the right only when asked; in a right-to-left
// layout unless asked.
function isAtRightSide(mirrored, useRightSide) {
    return mirrored !== useRightSide
}

// Without text the indicator is centred in the padded area.
function indicatorX(control, indicatorWidth, atRight) {
    if (control.text === "")
        return control.leftPadding + (control.availableWidth - indicatorWidth) / 2
    return atRight ? control.width - indicatorWidth - control.rightPadding : control.leftPadding
}

function indicatorY(control, indicatorHeight) {
    return control.topPadding + (control.availableHeight - indicatorHeight) / 2
}

// The text item's colour: disabled, pressed, hovered, normal (no checked or focus colour).
function textColor(control) {
    if (!control.enabled)
        return control.contentItemColorDisabled
    if (control.pressed)
        return control.contentItemColorPressed
    if (control.hovered)
        return control.contentItemColorHovered
    return control.contentItemColor
}

function implicitWidth(control) {
    return Math.max(control.implicitBackgroundWidth + control.leftInset + control.rightInset,
                    control.implicitContentWidth + control.leftPadding + control.rightPadding)
}

function implicitHeight(control) {
    return Math.max(control.implicitBackgroundHeight + control.topInset + control.bottomInset,
                    control.implicitContentHeight + control.topPadding + control.bottomPadding,
                    control.implicitIndicatorHeight + control.topPadding + control.bottomPadding)
}

// Colour of a checked/unchecked family by the chain disabled, pressed, hovered, normal.
function stateColor(control, owner, base, checked) {
    var name = base + (checked ? "Checked" : "")
    if (!control.enabled)
        return owner[name + "Disabled"]
    if (control.pressed)
        return owner[name + "Pressed"]
    if (control.hovered)
        return owner[name + "Hovered"]
    return owner[name]
}
