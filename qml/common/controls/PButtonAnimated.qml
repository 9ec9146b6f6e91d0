import "qrc:/base_qml/common/controls"

PButtonAnimatedTemplate {}
