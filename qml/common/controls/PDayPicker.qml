import "qrc:/base_qml/common/controls"

PDayPickerTemplate {}
