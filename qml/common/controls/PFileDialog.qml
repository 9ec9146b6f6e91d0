import "qrc:/base_qml/common/controls"

PFileDialogTemplate {}
