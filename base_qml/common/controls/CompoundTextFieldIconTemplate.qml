import "qrc:/qml/common/controls"

ColorImage {}
