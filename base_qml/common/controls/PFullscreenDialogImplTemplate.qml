import QtQuick
import "qrc:/qml/common/controls"

// The maximized dialog at the whole size of its owner, in the full-screen dialog's own colours.
PMaximizedDialogImpl {
    scaleFactor: 1.0
    backgroundRadius: rz.sh(sizeStyles.fullscreenDialogBackgroundRadius, true)
    backgroundColor: colorStyles.fullscreenDialogBackgroundColor
    backgroundBorderWidth: rz.sw(sizeStyles.fullscreenDialogBackgroundBorderWidth, true)
    backgroundBorderColor: colorStyles.fullscreenDialogBackgroundBorderColor
}
