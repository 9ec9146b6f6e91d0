import "qrc:/base_qml/common/controls"

PSwitchTemplate {}
