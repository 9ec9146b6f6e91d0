.pragma library

// The colour of an input and of everything that dresses it (placeholder, label, frame, info line)
// follows the first state that holds: disabled, error mode, active focus, hovered, normal.
// `family` holds one colour per state under the keys "", "Error", "ActiveFocus", "Hovered", "Disabled".
function suffix(enabled, errorMode, activeFocus, hovered) {
    if (!enabled)
        return "Disabled"
    if (errorMode)
        return "Error"
    if (activeFocus)
        return "ActiveFocus"
    if (hovered)
        return "Hovered"
    return ""
}

function pick(enabled, errorMode, activeFocus, hovered, family) {
    return family[suffix(enabled, errorMode, activeFocus, hovered)]
}

// A state input read off a control that may be missing or may not have the property: false then.
function flag(control, name) {
    return control !== null && control !== undefined && control[name] === true
}

// Whether a field's label floats: it has a label and holds text, is composing, or is being edited.
function labelFloats(useLabel, control) {
    if (!useLabel || !control)
        return false
    return control.length > 0 || control.preeditText !== ""
            || (control.enabled && !control.readOnly && control.activeFocus)
}

// Whether a field's placeholder shows: only while empty; with a label only while being edited,
// without one while not focused (always, when the field cannot be edited).
function placeholderShows(useLabel, control) {
    if (control.length > 0 || control.preeditText !== "")
        return false
    var editable = control.enabled && !control.readOnly
    if (useLabel)
        return editable && control.activeFocus
    return !editable || !control.activeFocus
}
