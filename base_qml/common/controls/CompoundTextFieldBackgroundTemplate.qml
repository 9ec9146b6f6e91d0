import "qrc:/qml/common/controls"

PTextFieldBackground {}
