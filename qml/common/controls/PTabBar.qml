import "qrc:/base_qml/common/controls"

PTabBarTemplate {}
