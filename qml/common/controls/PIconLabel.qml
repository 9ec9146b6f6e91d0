import "qrc:/base_qml/common/controls"

PIconLabelTemplate {}
