import QtQuick
import QtQuick.Controls.Material
import "qrc:/base_qml/common/effects"
import "qrc:/qml/common/controls"

// A small flat button showing one filter value: a chip with a cross after its text, or a checkable
// toggle that fills with the checked colour and glows while on.
PButton {
    id: control

    property bool useGlowBackground: true
    property bool useIconFilterButton: settingStyles.filterButtonUseIconFilterButton
    property bool useChangeContentItemColorChecked: settingStyles.filterButtonUseChangeContentItemColorChecked
    property color backgroundColorFlatChecked: colorStyles.filterButtonBackgroundColorFlatChecked
    property color backgroundColorFlatCheckedHovered: colorStyles.filterButtonBackgroundColorFlatCheckedHovered
    property color backgroundColorFlatCheckedPressed: colorStyles.filterButtonBackgroundColorFlatCheckedPressed
    property color backgroundColorFlatCheckedDisabled: colorStyles.filterButtonBackgroundColorFlatCheckedDisabled
    property color backgroundGlowEffectColor: colorStyles.filterButtonBackgroundGlowEffectColor
    // The glow shows only on a checked button, and not in the low-graphics mode.
    readonly property bool glowActive: useGlowBackground && checked && !_lowGraphics

    readonly property bool _checkedText: useChangeContentItemColorChecked && checked
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && !!pokerGlobalsModel.gameOptionsModel
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true

    font.family: textStyles.filterButtonFont.family
    font.weight: textStyles.filterButtonFont.weight
    font.capitalization: textStyles.filterButtonFont.capitalization
    font.italic: textStyles.filterButtonFont.italic
    font.pixelSize: rz.sf(textStyles.filterButtonFont.pixelSize > 0 ? textStyles.filterButtonFont.pixelSize : 14, true)
    flat: true
    useIconType: useIconFilterButton
    type: imageStyles.filterButtonType
    iconSourcePath: imageStyles.filterButtonIconSourcePath
    iconSourceFormat: imageStyles.filterButtonIconSourceFormat
    contentItemColorFlat: _checkedText ? colorStyles.filterButtonContentItemColorFlatChecked : colorStyles.filterButtonContentItemColorFlat
    contentItemColorFlatHovered: _checkedText ? colorStyles.filterButtonContentItemColorFlatHoveredChecked : colorStyles.filterButtonContentItemColorFlatHovered
    contentItemColorFlatPressed: _checkedText ? colorStyles.filterButtonContentItemColorFlatPressedChecked : colorStyles.filterButtonContentItemColorFlatPressed
    contentItemColorFlatActiveFocus: _checkedText ? colorStyles.filterButtonContentItemColorFlatActiveFocusChecked : colorStyles.filterButtonContentItemColorFlatActiveFocus
    contentItemColorFlatDisabled: _checkedText ? colorStyles.filterButtonContentItemColorFlatDisabledChecked : colorStyles.filterButtonContentItemColorFlatDisabled
    backgroundColorFlat: checked ? backgroundColorFlatChecked : colorStyles.filterButtonBackgroundColorFlat
    backgroundColorFlatHovered: checked ? backgroundColorFlatCheckedHovered : colorStyles.filterButtonBackgroundColorFlatHovered
    backgroundColorFlatPressed: checked ? backgroundColorFlatCheckedPressed : colorStyles.filterButtonBackgroundColorFlatPressed
    backgroundColorFlatDisabled: checked ? backgroundColorFlatCheckedDisabled : colorStyles.filterButtonBackgroundColorFlatDisabled
    backgroundBorderWidthFlat: rz.sw(sizeStyles.filterButtonBackgroundBorderWidthFlat, true)
    backgroundImplicitWidth: rz.sw(34, true)
    backgroundImplicitHeight: rz.sh(34, true)
    spacing: rz.sw(8)
    useTextBeforeIcon: true
    display: AbstractButton.TextBesideIcon
    icon.width: rz.sw(7, true)
    icon.height: rz.sh(7, true)
    elide: Text.ElideNone
    wrapMode: Text.Wrap
    topPadding: rz.sh(8)
    bottomPadding: rz.sh(8)
    leftPadding: rz.sw(8)
    rightPadding: rz.sw(8)

    // The glow sits in the background, behind the face; it shows at once, without fading in.
    SERectangularGlowEffect {
        id: glow
        parent: control.background
        z: -1
        width: control.width
        height: control.height
        glowRadius: 5
        cornerRadius: control.backgroundRadius
        color: control.backgroundGlowEffectColor
        visible: control.glowActive
    }
}
