import "qrc:/qml/common/components"

// The default header of a dialog: the header band under the dialog's name for it.
HeaderDialog {}
