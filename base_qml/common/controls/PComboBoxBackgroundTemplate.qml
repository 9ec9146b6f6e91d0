import "qrc:/qml/common/controls"

// The frame of the combo box: the text field's frame unchanged.
PTextFieldBackground {}
