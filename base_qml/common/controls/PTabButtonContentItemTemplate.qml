import "qrc:/qml/common/controls"

// The tab's icon and text: the icon label with nothing added.
PIconLabel {}
