import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "ControlState.js" as ControlState

// The entry of menus and choice lists: a check indicator for checkable entries, an arrow for entries
// that open a sub-menu, and the icon-and-text label between them. The label keeps room for both side
// parts, each with one spacing, so text never runs under them.
MenuItem {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var imageStyles: ThemeSwitcher.currentTheme.imageStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles

    property bool useTextBeforeIcon: false
    readonly property bool isTextBeforeIcon: mirrored !== useTextBeforeIcon
    property bool useIconUnderText: false
    readonly property bool isIconUnderText: useIconUnderText
    property bool useIndicatorAtRightSide: false
    readonly property bool isIndicatorAtRightSide: mirrored !== useIndicatorAtRightSide

    property color iconColor: colorStyles.menuItemIconColor
    property color iconColorHovered: colorStyles.menuItemIconColorHovered
    property color iconColorPressed: colorStyles.menuItemIconColorPressed
    property color iconColorActiveFocus: colorStyles.menuItemIconColorActiveFocus
    property color iconColorDisabled: colorStyles.menuItemIconColorDisabled
    property real iconOpacity: settingStyles.menuItemIconOpacity
    property real iconOpacityHovered: settingStyles.menuItemIconOpacityHovered
    property real iconOpacityPressed: settingStyles.menuItemIconOpacityPressed
    property real iconOpacityHighlighted: settingStyles.menuItemIconOpacityHighlighted
    property real iconOpacityDisabled: settingStyles.menuItemIconOpacityDisabled
    property color contentItemColor: colorStyles.menuItemContentItemColor
    property color contentItemColorHovered: colorStyles.menuItemContentItemColorHovered
    property color contentItemColorPressed: colorStyles.menuItemContentItemColorPressed
    property color contentItemColorHighlighted: colorStyles.menuItemContentItemColorHighlighted
    property color contentItemColorDisabled: colorStyles.menuItemContentItemColorDisabled
    property color backgroundColor: colorStyles.menuItemBackgroundColor
    property color backgroundColorHovered: colorStyles.menuItemBackgroundColorHovered
    property color backgroundColorFocus: colorStyles.menuItemBackgroundColorFocus
    property color backgroundColorPressed: colorStyles.menuItemBackgroundColorPressed
    property color backgroundColorHighlighted: colorStyles.menuItemBackgroundColorHighlighted
    property color backgroundColorDisabled: colorStyles.menuItemBackgroundColorDisabled
    property color backgroundBorderColor: colorStyles.menuItemBackgroundBorderColor
    property color backgroundBorderColorFocus: colorStyles.menuItemBackgroundBorderColorFocus
    property real menuItemOpacity: settingStyles.menuItemOpacity
    property real menuItemOpacityHovered: settingStyles.menuItemOpacityHovered
    property real menuItemOpacityPressed: settingStyles.menuItemOpacityPressed
    property real menuItemOpacityHighlighted: settingStyles.menuItemOpacityHighlighted
    property real menuItemOpacityDisabled: settingStyles.menuItemOpacityDisabled
    property real arrowOpacity: settingStyles.menuItemArrowOpacity
    property real arrowOpacityHovered: settingStyles.menuItemArrowOpacityHovered
    property real arrowOpacityPressed: settingStyles.menuItemArrowOpacityPressed
    property real arrowOpacityHighlighted: settingStyles.menuItemArrowOpacityHighlighted
    property real arrowOpacityDisabled: settingStyles.menuItemArrowOpacityDisabled

    property real arrowWidth: rz.sw(sizeStyles.menuItemIconWidth, true)
    property real arrowHeight: rz.sh(sizeStyles.menuItemIconHeight, true)
    property bool useArrowType: settingStyles.menuItemUseArrowType
    property string arrowType: imageStyles.menuItemArrowType
    property string arrowSourcePath: imageStyles.menuItemArrowSourcePath
    property string arrowSourceFormat: imageStyles.menuItemArrowSourceFormat
    property string arrowFileNameSuffixHovered: imageStyles.menuItemArrowFileNameSuffixHovered
    property string arrowFileNameSuffixPressed: imageStyles.menuItemArrowFileNameSuffixPressed
    property string arrowFileNameSuffixHighlighted: imageStyles.menuItemArrowFileNameSuffixHighlighted
    property string arrowFileNameSuffixDisabled: imageStyles.menuItemArrowFileNameSuffixDisabled

    property real labelTopPadding: rz.sh(sizeStyles.menuItemLabelTopPadding)
    property real labelBottomPadding: rz.sh(sizeStyles.menuItemLabelBottomPadding)
    property real labelLeftPadding: rz.sw(sizeStyles.menuItemLabelLeftPadding)
    property real labelRightPadding: rz.sw(sizeStyles.menuItemLabelRightPadding)
    property int alignment: settingStyles.menuItemAlignment
    property int textHorizontalAlignment: settingStyles.menuItemTextHorizontalAlignment
    property int textVerticalAlignment: settingStyles.menuItemTextVerticalAlignment
    property int elide: settingStyles.menuItemElide
    property int wrapMode: settingStyles.menuItemWrapMode
    property real lineHeight: sizeStyles.menuItemLineHeight
    property int lineHeightMode: settingStyles.menuItemLineHeightMode
    property int maximumLineCount: settingStyles.menuItemMaximumLineCount
    property int fontSizeMode: settingStyles.menuItemFontSizeMode
    property int minimumPixelSize: sizeStyles.menuItemMinimumPixelSize
    property int roundingIconCoordinatesMethod: settingStyles.menuItemRoundingIconCoordinatesMethod

    property real backgroundImplicitWidth: rz.sw(sizeStyles.menuItemBackgroundImplicitWidth)
    property real backgroundImplicitHeight: rz.sh(sizeStyles.menuItemBackgroundImplicitHeight)
    property real backgroundRadius: rz.sh(sizeStyles.menuItemBackgroundRadius, true)
    property real backgroundRadiusFocus: rz.sh(sizeStyles.menuItemBackgroundRadiusFocus, true)
    property real backgroundBorderWidth: rz.sw(sizeStyles.menuItemBackgroundBorderWidth, true)
    property real backgroundBorderWidthFocus: rz.sw(sizeStyles.menuItemBackgroundBorderWidthFocus, true)

    // Disabled, pressed, hovered, highlighted, normal: the order of the fill, text and icon opacity.
    function _byState(normal, pressedValue, hoveredValue, highlightedValue, disabledValue) {
        return !enabled ? disabledValue : pressed ? pressedValue : hovered ? hoveredValue
             : highlighted ? highlightedValue : normal
    }
    // The arrow picture of the first state that holds, where that picture exists; else the plain one.
    function _arrowSource() {
        if (!useArrowType)
            return ""
        var suffix = !enabled ? arrowFileNameSuffixDisabled : pressed ? arrowFileNameSuffixPressed
                   : hovered ? arrowFileNameSuffixHovered : activeFocus ? "-focused"
                   : highlighted ? arrowFileNameSuffixHighlighted : ""
        var plain = arrowSourcePath + arrowType + arrowSourceFormat
        var withState = arrowSourcePath + arrowType + suffix + arrowSourceFormat
        var exists = suffix !== "" && typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel.fileExists(withState)
        return exists ? withState : plain
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    font: Qt.font({
        family: textStyles.menuItemFont.family,
        pixelSize: rz.sf(textStyles.menuItemFont.pixelSize, true),
        weight: textStyles.menuItemFont.weight,
        capitalization: textStyles.menuItemFont.capitalization,
        italic: textStyles.menuItemFont.italic
    })
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.menuItemTopPadding)
    bottomPadding: rz.sh(sizeStyles.menuItemBottomPadding)
    leftPadding: rz.sw(sizeStyles.menuItemLeftPadding)
    rightPadding: rz.sw(sizeStyles.menuItemRightPadding)
    spacing: rz.sw(sizeStyles.menuItemSpacing)
    icon.width: rz.sw(sizeStyles.menuItemIconWidth, true)
    icon.height: rz.sh(sizeStyles.menuItemIconHeight, true)
    icon.color: ControlState.pick(control, { "": iconColor, "Hovered": iconColorHovered, "Pressed": iconColorPressed,
                                             "ActiveFocus": iconColorActiveFocus, "Disabled": iconColorDisabled }, false, true)

    indicator: PCheckIndicator {
        rz: control.rz
        control: control
        visible: control.checkable
        checkState: control.checked ? Qt.Checked : Qt.Unchecked
        x: control.text === "" ? control.leftPadding + (control.availableWidth - width) / 2
         : !control.isIndicatorAtRightSide ? control.leftPadding
         : control.mirrored ? control.width - width - control.rightPadding
         : control.width - width - control.spacing - control.arrowWidth - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
    }

    arrow: Image {
        width: control.arrowWidth
        height: control.arrowHeight
        sourceSize.width: width
        sourceSize.height: height
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        visible: control.subMenu !== null
        mirror: control.mirrored
        source: control.subMenu ? control._arrowSource() : ""
    }

    contentItem: PIconLabel {
        readonly property real arrowPadding: control.subMenu && control.arrow ? control.arrow.width + control.spacing : 0
        readonly property real indicatorPadding: control.checkable && control.indicator ? control.indicator.width + control.spacing : 0
        readonly property bool _allOnRight: control.isIndicatorAtRightSide && !control.mirrored

        control: control
        alignment: control.alignment
        textHorizontalAlignment: control.textHorizontalAlignment
        textVerticalAlignment: control.textVerticalAlignment
        elide: control.elide
        wrapMode: control.wrapMode
        lineHeight: control.lineHeight
        lineHeightMode: control.lineHeightMode
        maximumLineCount: control.maximumLineCount
        fontSizeMode: control.fontSizeMode
        minimumPixelSize: control.minimumPixelSize
        roundingIconCoordinatesMethod: control.roundingIconCoordinatesMethod
        spacing: control.spacing
        mirrored: control.mirrored
        topPadding: control.labelTopPadding
        bottomPadding: control.labelBottomPadding
        leftPadding: (_allOnRight ? 0 : indicatorPadding) + control.labelLeftPadding
        rightPadding: (_allOnRight ? indicatorPadding : 0) + arrowPadding + control.labelRightPadding
        display: control.display === AbstractButton.TextBesideIcon && control.useTextBeforeIcon ? 4
               : control.display === AbstractButton.TextUnderIcon && control.useIconUnderText ? 5 : control.display
        icon: control.icon
        iconOpacity: control._byState(control.iconOpacity, control.iconOpacityPressed, control.iconOpacityHovered,
                                      control.iconOpacityHighlighted, control.iconOpacityDisabled)
        text: control.text
        font: control.font
        color: control._byState(control.contentItemColor, control.contentItemColorPressed, control.contentItemColorHovered,
                                control.contentItemColorHighlighted, control.contentItemColorDisabled)
    }

    background: Rectangle {
        implicitWidth: control.backgroundImplicitWidth
        implicitHeight: control.backgroundImplicitHeight
        radius: control.focus ? control.backgroundRadiusFocus : control.backgroundRadius
        border.width: control.focus ? control.backgroundBorderWidthFocus : control.backgroundBorderWidth
        border.color: control.focus ? control.backgroundBorderColorFocus : control.backgroundBorderColor
        color: !control.enabled ? control.backgroundColorDisabled
             : control.focus && !control.pressed && !control.hovered && !control.highlighted ? control.backgroundColorFocus
             : control._byState(control.backgroundColor, control.backgroundColorPressed, control.backgroundColorHovered,
                                control.backgroundColorHighlighted, control.backgroundColorDisabled)
    }
}
