import "qrc:/qml/common/controls"

PTextFieldInfo {}
