import QtQuick
import QtQuick.Controls
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The base text of the user interface: the theme's text font, colour and link colour, left-aligned.
Text {
    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles

    font.family: textStyles.textFont.family
    font.weight: textStyles.textFont.weight
    font.capitalization: textStyles.textFont.capitalization
    font.italic: textStyles.textFont.italic
    font.pixelSize: rz.sf(textStyles.textFont.pixelSize, true)
    color: colorStyles.textColor
    linkColor: colorStyles.textLinkColor
    horizontalAlignment: Text.AlignLeft
}
