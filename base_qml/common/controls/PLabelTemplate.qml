import QtQuick
import QtQuick.Controls.Material
import ThemeSwitcher
import "qrc:/base_qml/common/components"

// The themed label: the theme's label font and colours, left-aligned.
Label {
    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property color labelColor: colorStyles.labelColor
    property color labelColorDisabled: colorStyles.labelColorDisabled

    horizontalAlignment: Text.AlignLeft
    font.family: textStyles.labelFont.family
    font.weight: textStyles.labelFont.weight
    font.capitalization: textStyles.labelFont.capitalization
    font.italic: textStyles.labelFont.italic
    font.pixelSize: rz.sf(textStyles.labelFont.pixelSize, true)
    color: enabled ? labelColor : labelColorDisabled
    linkColor: colorStyles.labelLinkColor
}
