import "qrc:/base_qml/common/controls"

PIconLabelAnimatedTemplate {}
