import "qrc:/qml/common/controls"

// One row of the combo box's list: the menu item under the name the combo boxes use.
PMenuItem {}
