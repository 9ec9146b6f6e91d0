import "qrc:/qml/common/controls"

PIconLabel {}
