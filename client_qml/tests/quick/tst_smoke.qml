import QtQuick
import QtTest
import AbstractTheme
import ThemeSwitcher
import "qrc:/qml/common/themes"
import "qrc:/base_qml/common/components"

TestCase {
    name: "Smoke"
    PokerTheme1 { id: theme }
    ItemResizer { id: rz }
    function test_theme() {
        compare(theme.colorStyles.primary_color, Qt.color("#1DA40F"))
        compare(rz.sw(24.6), 24.6)
        verify(ThemeSwitcher.currentTheme !== null)
    }
}
