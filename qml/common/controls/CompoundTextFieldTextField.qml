import "qrc:/base_qml/common/controls"

CompoundTextFieldTextFieldTemplate {}
