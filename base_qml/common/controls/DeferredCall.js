.pragma library

// Calls `f` with `args` once the current event has been handled. The wrapper is made here, outside
// any QML object, so the call still happens when the object that asked for it (a dialog that
// destroys itself on closing) is gone by then; and every request gets its own wrapper, so two
// requests for the same function in one turn are not merged into one.
function later(f, args) {
    Qt.callLater(function () { f.apply(null, args) })
}
