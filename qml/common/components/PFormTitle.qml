import QtQuick
import ThemeSwitcher
import "qrc:/base_qml/common/components"

PFormTitleTemplate {
    property ItemResizer rz: ItemResizer {}
    readonly property font themeFont: ThemeSwitcher.currentTheme.textStyles.formTitleFont
    font.family: themeFont.family
    font.pixelSize: rz.sf(themeFont.pixelSize)
    font.weight: themeFont.weight
    font.capitalization: themeFont.capitalization
    font.italic: themeFont.italic
    color: ThemeSwitcher.currentTheme.colorStyles.formTitleColor
}
