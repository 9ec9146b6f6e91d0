import "qrc:/base_qml/common/components"

PCardViewTemplate {}
