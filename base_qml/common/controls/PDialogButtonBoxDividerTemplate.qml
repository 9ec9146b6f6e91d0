import "qrc:/qml/common/components"

// The line along the top of a dialog's button box: the header's divider under the box's name.
HeaderDialogDivider {}
