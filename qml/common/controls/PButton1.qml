import "qrc:/base_qml/common/controls"

PButton1Template {}
