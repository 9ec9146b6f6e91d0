import "qrc:/base_qml/common/components"

PFormBackgroundTemplate {}
