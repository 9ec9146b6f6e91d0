import "qrc:/qml/common/controls"

// The drop-down of the combo box: the general popup under the name the combo boxes use.
PPopup {}
