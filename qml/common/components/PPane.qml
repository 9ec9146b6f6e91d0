import ThemeSwitcher
import "qrc:/base_qml/common/components"

PPaneTemplate {
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(ThemeSwitcher.currentTheme.sizeStyles.paneTopPadding)
    bottomPadding: rz.sh(ThemeSwitcher.currentTheme.sizeStyles.paneBottomPadding)
    leftPadding: rz.sw(ThemeSwitcher.currentTheme.sizeStyles.paneLeftPadding)
    rightPadding: rz.sw(ThemeSwitcher.currentTheme.sizeStyles.paneRightPadding)
    backgroundColor: ThemeSwitcher.currentTheme.colorStyles.paneBackgroundColor
}
