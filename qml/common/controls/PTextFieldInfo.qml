import "qrc:/base_qml/common/controls"

PTextFieldInfoTemplate {}
