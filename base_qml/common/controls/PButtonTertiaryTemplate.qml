import QtQuick
import ThemeSwitcher
import "qrc:/qml/common/controls"

// A push button whose fill, flat text and flat outline come from the tertiary colour keys.
PButton {
    colorStyles: ThemeSwitcher.currentTheme.colorStyles
    contentItemColorFlat: colorStyles.buttonTertiaryContentItemColorFlat
    contentItemColorFlatHovered: colorStyles.buttonTertiaryContentItemColorFlatHovered
    contentItemColorFlatPressed: colorStyles.buttonTertiaryContentItemColorFlatPressed
    contentItemColorFlatActiveFocus: colorStyles.buttonTertiaryContentItemColorFlatActiveFocus
    contentItemColorFlatDisabled: colorStyles.buttonTertiaryContentItemColorFlatDisabled
    backgroundColor: colorStyles.buttonTertiaryBackgroundColor
    backgroundColorHovered: colorStyles.buttonTertiaryBackgroundColorHovered
    backgroundColorPressed: colorStyles.buttonTertiaryBackgroundColorPressed
    backgroundColorDisabled: colorStyles.buttonTertiaryBackgroundColorDisabled
    backgroundBorderColorFlat: colorStyles.buttonTertiaryBackgroundBorderColorFlat
    backgroundBorderColorFlatHovered: colorStyles.buttonTertiaryBackgroundBorderColorFlatHovered
    backgroundBorderColorFlatPressed: colorStyles.buttonTertiaryBackgroundBorderColorFlatPressed
    backgroundBorderColorFlatDisabled: colorStyles.buttonTertiaryBackgroundBorderColorFlatDisabled
}
