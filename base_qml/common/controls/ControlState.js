.pragma library

// The look of a control follows the first state that holds, highest first: disabled, checked,
// pressed, hovered, active focus, normal. `family` holds the members of one state family under the
// keys "", "Checked", "Pressed", "Hovered", "ActiveFocus", "Disabled"; a missing member falls back to
// the plain one, so a family without a checked member (a push button) skips that step.
function suffix(control, withChecked, withFocus) {
    if (!control.enabled)
        return "Disabled"
    if (withChecked && control.checked)
        return "Checked"
    if (control.pressed)
        return "Pressed"
    if (control.hovered)
        return "Hovered"
    if (withFocus && control.activeFocus)
        return "ActiveFocus"
    return ""
}

function pick(control, family, withChecked, withFocus) {
    var key = suffix(control, withChecked, withFocus)
    return family[key] !== undefined ? family[key] : family[""]
}
