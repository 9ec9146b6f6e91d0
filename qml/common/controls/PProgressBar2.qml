import "qrc:/base_qml/common/controls"

PProgressBar2Template {}
