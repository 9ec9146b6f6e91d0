import QtQuick
import ThemeSwitcher
import "qrc:/qml/common/controls"

// A push button whose fill, flat text and flat outline come from the quaternary colour keys.
PButton {
    colorStyles: ThemeSwitcher.currentTheme.colorStyles
    contentItemColorFlat: colorStyles.buttonQuaternaryContentItemColorFlat
    contentItemColorFlatHovered: colorStyles.buttonQuaternaryContentItemColorFlatHovered
    contentItemColorFlatPressed: colorStyles.buttonQuaternaryContentItemColorFlatPressed
    contentItemColorFlatActiveFocus: colorStyles.buttonQuaternaryContentItemColorFlatActiveFocus
    contentItemColorFlatDisabled: colorStyles.buttonQuaternaryContentItemColorFlatDisabled
    backgroundColor: colorStyles.buttonQuaternaryBackgroundColor
    backgroundColorHovered: colorStyles.buttonQuaternaryBackgroundColorHovered
    backgroundColorPressed: colorStyles.buttonQuaternaryBackgroundColorPressed
    backgroundColorDisabled: colorStyles.buttonQuaternaryBackgroundColorDisabled
    backgroundBorderColorFlat: colorStyles.buttonQuaternaryBackgroundBorderColorFlat
    backgroundBorderColorFlatHovered: colorStyles.buttonQuaternaryBackgroundBorderColorFlatHovered
    backgroundBorderColorFlatPressed: colorStyles.buttonQuaternaryBackgroundBorderColorFlatPressed
    backgroundBorderColorFlatDisabled: colorStyles.buttonQuaternaryBackgroundBorderColorFlatDisabled
}
