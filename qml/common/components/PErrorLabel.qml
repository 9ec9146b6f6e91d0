import QtQuick
import ThemeSwitcher
import "qrc:/base_qml/common/components"

PErrorLabelTemplate {
    readonly property font themeFont: ThemeSwitcher.currentTheme.textStyles.errorLabelFont
    font.family: themeFont.family
    font.pixelSize: rz.sf(themeFont.pixelSize, true)
    font.weight: themeFont.weight
    font.capitalization: themeFont.capitalization
    font.italic: themeFont.italic
    labelColor: ThemeSwitcher.currentTheme.colorStyles.errorLabelColor
    labelColorDisabled: ThemeSwitcher.currentTheme.colorStyles.errorLabelColorDisabled
    linkColor: ThemeSwitcher.currentTheme.colorStyles.errorLabelLinkColor
}
