import ThemeSwitcher
import "qrc:/base_qml/common/components"

ContainerBoxTemplate {
    backgroundColor: ThemeSwitcher.currentTheme.colorStyles.containerBoxBackgroundColor
    backgroundRadius: rz.sh(ThemeSwitcher.currentTheme.sizeStyles.containerBoxBackgroundRadius, true)
    backgroundBorderWidth: rz.sw(ThemeSwitcher.currentTheme.sizeStyles.containerBoxBackgroundBorderWidth, true)
    backgroundBorderColor: ThemeSwitcher.currentTheme.colorStyles.containerBoxBackgroundBorderColor
}
