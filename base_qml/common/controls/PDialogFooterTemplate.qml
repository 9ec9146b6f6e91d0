import "qrc:/qml/common/controls"

// The default footer of a dialog: the dialog button box under a second name.
PDialogButtonBox {}
