import QtQuick
import QtQuick.Controls
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "ControlState.js" as ControlState

// The small icon button of the compound text field (clear, show or hide the password): a round,
// icon-only button. The icon file is the path, `type`, the suffix of the first state that holds
// (disabled, pressed, hovered, active focus) and the format, when that file exists; else the plain
// file. The icon's opacity follows the same states.
AbstractButton {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var imageStyles: ThemeSwitcher.currentTheme.imageStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles

    property string type: imageStyles.compoundTextFieldButtonType
    property string iconSourcePath: imageStyles.compoundTextFieldButtonIconSourcePath
    property string iconSourceFormat: imageStyles.compoundTextFieldButtonIconSourceFormat
    property string fileNameSuffixHovered: imageStyles.compoundTextFieldButtonFileNameSuffixHovered
    property string fileNameSuffixPressed: imageStyles.compoundTextFieldButtonFileNameSuffixPressed
    property string fileNameSuffixActiveFocus: imageStyles.compoundTextFieldButtonFileNameSuffixActiveFocus
    property string fileNameSuffixDisabled: imageStyles.compoundTextFieldButtonFileNameSuffixDisabled
    property real iconOpacity: settingStyles.compoundTextFieldButtonIconOpacity
    property real iconOpacityHovered: settingStyles.compoundTextFieldButtonIconOpacityHovered
    property real iconOpacityPressed: settingStyles.compoundTextFieldButtonIconOpacityPressed
    property real iconOpacityActiveFocus: settingStyles.compoundTextFieldButtonIconOpacityActiveFocus
    property real iconOpacityDisabled: settingStyles.compoundTextFieldButtonIconOpacityDisabled

    readonly property string _suffix: !enabled ? fileNameSuffixDisabled : pressed ? fileNameSuffixPressed
                                      : hovered ? fileNameSuffixHovered : activeFocus ? fileNameSuffixActiveFocus : ""
    readonly property string iconSource: {
        const plain = iconSourcePath + type + iconSourceFormat
        if (_suffix === "")
            return plain
        const stateFile = iconSourcePath + type + _suffix + iconSourceFormat
        return pokerGlobalsModel.fileExists(stateFile) ? stateFile : plain
    }

    width: rz.sw(sizeStyles.compoundTextFieldButtonWidth, true)
    height: rz.sh(sizeStyles.compoundTextFieldButtonHeight, true)
    implicitWidth: width
    implicitHeight: height
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    contentItem: Image {
        source: control.iconSource
        sourceSize: Qt.size(control.width, control.height)
        fillMode: Image.PreserveAspectFit
        opacity: ControlState.pick(control, { "": control.iconOpacity, "Hovered": control.iconOpacityHovered,
                                              "Pressed": control.iconOpacityPressed,
                                              "ActiveFocus": control.iconOpacityActiveFocus,
                                              "Disabled": control.iconOpacityDisabled }, false, true)
    }
    background: Item {}
}
