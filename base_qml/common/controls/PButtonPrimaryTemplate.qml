import QtQuick
import ThemeSwitcher
import "qrc:/qml/common/controls"

// The primary push button: the plain button's look, under its own name.
PButton {
    colorStyles: ThemeSwitcher.currentTheme.colorStyles
}
