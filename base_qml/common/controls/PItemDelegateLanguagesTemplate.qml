import QtQuick
import ThemeSwitcher
import "qrc:/qml/common/controls"

// A row of the language lists: an item delegate with the language lists' flag size.
PItemDelegate {
    icon.width: rz.sw(sizeStyles.itemDelegateLanguagesIconWidth, true)
    icon.height: rz.sh(sizeStyles.itemDelegateLanguagesIconHeight, true)
}
