import QtQuick
import ThemeSwitcher
import "qrc:/qml/common/controls"

// A push button whose fill, flat text and flat outline come from the secondary colour keys.
PButton {
    colorStyles: ThemeSwitcher.currentTheme.colorStyles
    contentItemColorFlat: colorStyles.buttonSecondaryContentItemColorFlat
    contentItemColorFlatHovered: colorStyles.buttonSecondaryContentItemColorFlatHovered
    contentItemColorFlatPressed: colorStyles.buttonSecondaryContentItemColorFlatPressed
    contentItemColorFlatActiveFocus: colorStyles.buttonSecondaryContentItemColorFlatActiveFocus
    contentItemColorFlatDisabled: colorStyles.buttonSecondaryContentItemColorFlatDisabled
    backgroundColor: colorStyles.buttonSecondaryBackgroundColor
    backgroundColorHovered: colorStyles.buttonSecondaryBackgroundColorHovered
    backgroundColorPressed: colorStyles.buttonSecondaryBackgroundColorPressed
    backgroundColorDisabled: colorStyles.buttonSecondaryBackgroundColorDisabled
    backgroundBorderColorFlat: colorStyles.buttonSecondaryBackgroundBorderColorFlat
    backgroundBorderColorFlatHovered: colorStyles.buttonSecondaryBackgroundBorderColorFlatHovered
    backgroundBorderColorFlatPressed: colorStyles.buttonSecondaryBackgroundBorderColorFlatPressed
    backgroundBorderColorFlatDisabled: colorStyles.buttonSecondaryBackgroundBorderColorFlatDisabled
}
