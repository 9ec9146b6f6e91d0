import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import ThemeSwitcher
import "qrc:/qml/common/controls"
import "qrc:/base_qml/common/components"
import "FieldState.js" as FieldState

// The drop-down choice list: the current choice shown in a text field (with its floating label
// and error colours), an arrow that turns while the list is open, and a list of rows in a popup.
ComboBox {
    id: control

    property ItemResizer rz: ItemResizer {}
    property var colorStyles: ThemeSwitcher.currentTheme.colorStyles
    property var sizeStyles: ThemeSwitcher.currentTheme.sizeStyles
    property var textStyles: ThemeSwitcher.currentTheme.textStyles
    property var imageStyles: ThemeSwitcher.currentTheme.imageStyles
    property var settingStyles: ThemeSwitcher.currentTheme.settingStyles
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true

    property real comboBoxLeftPadding: rz.sw(sizeStyles.comboBoxLeftPadding)
    property real comboBoxRightPadding: rz.sw(sizeStyles.comboBoxRightPadding)
    property bool useIndicatorAtLeftSide: false
    readonly property bool isIndicatorAtLeftSide: mirrored !== useIndicatorAtLeftSide
    property bool subtractScrollWidthFromDelegate: true
    property int animationRotationDuration: _lowGraphics ? 0 : 140
    property bool errorMode: false
    property string labelText: ""
    property bool useLabel: labelText !== ""
    property var displayTextFunction
    property var delegateTextFunction
    property var customizeFunctionText: delegateTextFunction

    property font delegateFont: Qt.font({
        family: textStyles.comboBoxDelegateFont.family, weight: textStyles.comboBoxDelegateFont.weight,
        capitalization: textStyles.comboBoxDelegateFont.capitalization, italic: textStyles.comboBoxDelegateFont.italic,
        pixelSize: rz.sf(textStyles.comboBoxDelegateFont.pixelSize, true) })
    property real delegateLeftMargin: rz.sw(sizeStyles.comboBoxDelegateLeftMargin)
    property real delegateRightMargin: rz.sw(sizeStyles.comboBoxDelegateRightMargin)
    property real delegateLeftPadding: rz.sw(sizeStyles.comboBoxDelegateLeftPadding)
    property real delegateRightPadding: rz.sw(sizeStyles.comboBoxDelegateRightPadding)
    property color delegateContentItemColor: colorStyles.comboBoxDelegateContentItemColor
    property color delegateContentItemColorHighlighted: colorStyles.comboBoxDelegateContentItemColorHighlighted
    property int delegateWrapMode: settingStyles.comboBoxDelegateWrapMode
    property int delegateLineHeightMode: settingStyles.comboBoxDelegateLineHeightMode
    property int delegateMaximumLineCount: settingStyles.comboBoxDelegateMaximumLineCount
    property int delegateFontSizeMode: settingStyles.comboBoxDelegateFontSizeMode
    property real delegateLineHeight: sizeStyles.comboBoxDelegateLineHeight
    property int delegateMinimumPixelSize: sizeStyles.comboBoxDelegateMinimumPixelSize

    property real indicatorX: isIndicatorAtLeftSide ? comboBoxLeftPadding : width - indicatorWidth - comboBoxRightPadding
    property real indicatorY: topPadding + (availableHeight - indicatorHeight) / 2
    property real indicatorWidth: rz.sw(sizeStyles.comboBoxIndicatorWidth, true)
    property real indicatorHeight: rz.sh(sizeStyles.comboBoxIndicatorHeight, true)
    property real indicatorOpacity: settingStyles.comboBoxIndicatorOpacity
    property real indicatorOpacityHovered: settingStyles.comboBoxIndicatorOpacityHovered
    property real indicatorOpacityPressed: settingStyles.comboBoxIndicatorOpacityPressed
    property real indicatorOpacityActiveFocus: settingStyles.comboBoxIndicatorOpacityActiveFocus
    property real indicatorOpacityDisabled: settingStyles.comboBoxIndicatorOpacityDisabled
    property real indicatorOpacityPopup: settingStyles.comboBoxIndicatorOpacityPopup
    property real indicatorOpacityPopupHovered: settingStyles.comboBoxIndicatorOpacityPopupHovered
    property real indicatorOpacityPopupPressed: settingStyles.comboBoxIndicatorOpacityPopupPressed
    property real indicatorOpacityPopupActiveFocus: settingStyles.comboBoxIndicatorOpacityPopupActiveFocus
    property real indicatorOpacityPopupDisabled: settingStyles.comboBoxIndicatorOpacityPopupDisabled
    property bool useIndicatorType: settingStyles.comboBoxUseIndicatorType
    property string indicatorType: imageStyles.comboBoxIndicatorType
    property string indicatorSourcePath: imageStyles.comboBoxIndicatorSourcePath
    property string indicatorSourceFormat: imageStyles.comboBoxIndicatorSourceFormat

    property int contentItemHorizontalAlignment: settingStyles.comboBoxContentItemHorizontalAlignment
    property int contentItemVerticalAlignment: settingStyles.comboBoxContentItemVerticalAlignment
    property int elide: settingStyles.comboBoxElide
    property int wrapMode: settingStyles.comboBoxWrapMode
    property real contentItemTopPadding: rz.sh(sizeStyles.comboBoxContentItemTopPadding)
    property real contentItemBottomPadding: rz.sh(sizeStyles.comboBoxContentItemBottomPadding)
    property real contentItemLeftPadding: rz.sw(sizeStyles.comboBoxContentItemLeftPadding)
    property real contentItemRightPadding: rz.sw(sizeStyles.comboBoxContentItemRightPadding)
    property real contentItemLeftPaddingEditable: rz.sw(sizeStyles.comboBoxContentItemLeftPaddingEditable)
    property real contentItemRightPaddingEditable: rz.sw(sizeStyles.comboBoxContentItemRightPaddingEditable)
    // The content item pads the far side and the arrow's side; the editable values while editable.
    readonly property real _farPadding: editable ? contentItemLeftPaddingEditable : contentItemLeftPadding
    readonly property real _arrowPadding: editable ? contentItemRightPaddingEditable : contentItemRightPadding
    property real contentItemLabelMaxWidth: contentItem.width - _farPadding - _arrowPadding
    property real contentItemLabelMaxWidthActiveFocus: width - _farPadding - _arrowPadding
                                                       - comboBoxLeftPadding - comboBoxRightPadding
    property real contentItemLabelMaxHeight: 0.0
    property real contentItemLabelMaxHeightActiveFocus: 0.0
    property color contentItemColor: colorStyles.comboBoxContentItemColor
    property color contentItemColorHovered: colorStyles.comboBoxContentItemColorHovered
    property color contentItemColorActiveFocus: colorStyles.comboBoxContentItemColorActiveFocus
    property color contentItemColorDisabled: colorStyles.comboBoxContentItemColorDisabled
    property color contentItemColorError: colorStyles.comboBoxContentItemColorError
    property color contentItemSelectionColor: colorStyles.comboBoxContentItemSelectionColor
    property color contentItemSelectedTextColor: colorStyles.comboBoxContentItemSelectedTextColor

    property real backgroundImplicitWidth: rz.sw(sizeStyles.comboBoxBackgroundImplicitWidth)
    property real backgroundImplicitHeight: rz.sh(sizeStyles.comboBoxBackgroundImplicitHeight)
    property real backgroundRadius: rz.sh(sizeStyles.comboBoxBackgroundRadius, true)
    property real backgroundBorderWidth: rz.sw(sizeStyles.comboBoxBackgroundBorderWidth, true)
    property color backgroundBorderColor: colorStyles.comboBoxBackgroundBorderColor
    property color backgroundBorderColorHovered: colorStyles.comboBoxBackgroundBorderColorHovered
    property color backgroundBorderColorActiveFocus: colorStyles.comboBoxBackgroundBorderColorActiveFocus
    property color backgroundBorderColorDisabled: colorStyles.comboBoxBackgroundBorderColorDisabled
    property color backgroundBorderColorError: colorStyles.comboBoxBackgroundBorderColorError
    property color backgroundColor: colorStyles.comboBoxBackgroundColor
    property color backgroundColorHovered: colorStyles.comboBoxBackgroundColorHovered
    property color backgroundColorActiveFocus: colorStyles.comboBoxBackgroundColorActiveFocus
    property color backgroundColorDisabled: colorStyles.comboBoxBackgroundColorDisabled
    property color backgroundColorError: colorStyles.comboBoxBackgroundColorError

    property real popupX: 0
    property real popupY: height
    property real popupWidth: width
    property real popupHeight: rz.sh(sizeStyles.comboBoxPopupHeight)
    property real popupTopMargin: rz.sh(sizeStyles.comboBoxPopupTopMargin)
    property real popupBottomMargin: rz.sh(sizeStyles.comboBoxPopupBottomMargin)
    property real popupTopPadding: rz.sh(sizeStyles.comboBoxPopupTopPadding)
    property real popupBottomPadding: rz.sh(sizeStyles.comboBoxPopupBottomPadding)
    property real popupLeftPadding: rz.sw(sizeStyles.comboBoxPopupLeftPadding)
    property real popupRightPadding: rz.sw(sizeStyles.comboBoxPopupRightPadding)
    property real popupBackgroundRadius: rz.sh(sizeStyles.comboBoxPopupBackgroundRadius, true)
    property color popupBackgroundColor: colorStyles.comboBoxPopupBackgroundColor

    // The text a row shows for its model entry.
    function _rowText(index, modelData, modelItem) {
        var value = modelData
        if (textRole !== "")
            value = Array.isArray(model) ? modelData[textRole] : modelItem[textRole]
        return typeof customizeFunctionText === "function" ? customizeFunctionText(value) : value
    }
    readonly property real _arrowShare: indicator && indicator.visible ? indicator.width + rz.sw(spacing) : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    font.family: textStyles.comboBoxFont.family
    font.weight: textStyles.comboBoxFont.weight
    font.capitalization: textStyles.comboBoxFont.capitalization
    font.italic: textStyles.comboBoxFont.italic
    font.pixelSize: rz.sf(textStyles.comboBoxFont.pixelSize, true)
    topInset: rz.sh(sizeStyles.comboBoxTopInset)
    bottomInset: rz.sh(sizeStyles.comboBoxBottomInset)
    leftInset: rz.sw(sizeStyles.comboBoxLeftInset)
    rightInset: rz.sw(sizeStyles.comboBoxRightInset)
    padding: undefined
    horizontalPadding: undefined
    verticalPadding: undefined
    topPadding: rz.sh(sizeStyles.comboBoxTopPadding)
    bottomPadding: rz.sh(sizeStyles.comboBoxBottomPadding)
    leftPadding: comboBoxLeftPadding + (isIndicatorAtLeftSide ? _arrowShare : 0)
    rightPadding: comboBoxRightPadding + (isIndicatorAtLeftSide ? 0 : _arrowShare)
    spacing: rz.sw(sizeStyles.comboBoxSpacing)
    displayText: typeof displayTextFunction === "function" ? displayTextFunction(currentText) : currentText
    selectTextByMouse: true
    wheelEnabled: true

    background: PComboBoxBackground {
        rz: control.rz
        control: control
        backgroundImplicitWidth: control.backgroundImplicitWidth
        backgroundImplicitHeight: control.backgroundImplicitHeight
        backgroundRadius: control.backgroundRadius
        backgroundBorderWidth: control.backgroundBorderWidth
        backgroundBorderColor: control.backgroundBorderColor
        backgroundBorderColorHovered: control.backgroundBorderColorHovered
        backgroundBorderColorActiveFocus: control.backgroundBorderColorActiveFocus
        backgroundBorderColorDisabled: control.backgroundBorderColorDisabled
        backgroundBorderColorError: control.backgroundBorderColorError
        backgroundColor: control.backgroundColor
        backgroundColorHovered: control.backgroundColorHovered
        backgroundColorActiveFocus: control.backgroundColorActiveFocus
        backgroundColorDisabled: control.backgroundColorDisabled
        backgroundColorError: control.backgroundColorError
    }

    contentItem: PTextField {
        id: comboBoxContentItem
        property TextMetrics textMetrics: TextMetrics {
            font: comboBoxContentItem.font
            text: control.displayText
            elide: control.elide
            elideWidth: control.availableWidth - comboBoxContentItem.leftPadding - comboBoxContentItem.rightPadding
        }
        rz: control.rz
        errorMode: control.errorMode
        padding: undefined
        topPadding: control.contentItemTopPadding
        bottomPadding: control.contentItemBottomPadding
        leftPadding: control.isIndicatorAtLeftSide ? control._arrowPadding : control._farPadding
        rightPadding: control.isIndicatorAtLeftSide ? control._farPadding : control._arrowPadding
        textFieldLabelMaxWidth: control.contentItemLabelMaxWidth
        textFieldLabelMaxHeight: control.contentItemLabelMaxHeight
        textFieldLabelMaxWidthActiveFocus: control.contentItemLabelMaxWidthActiveFocus
        textFieldLabelMaxHeightActiveFocus: control.contentItemLabelMaxHeightActiveFocus
        horizontalAlignment: control.contentItemHorizontalAlignment
        verticalAlignment: control.contentItemVerticalAlignment
        wrapMode: control.wrapMode
        text: control.editable ? control.editText
                               : (control.elide !== Text.ElideNone ? textMetrics.elidedText : control.displayText)
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse
        font: control.font
        color: FieldState.pick(control.enabled, control.errorMode, control.activeFocus, control.hovered, {
            "": control.contentItemColor, "Hovered": control.contentItemColorHovered,
            "ActiveFocus": control.contentItemColorActiveFocus, "Disabled": control.contentItemColorDisabled,
            "Error": control.contentItemColorError })
        selectionColor: control.contentItemSelectionColor
        selectedTextColor: control.contentItemSelectedTextColor
        labelText: control.labelText
        useTextFieldLabel: control.useLabel
        textFieldLabelControlEnabled: control.enabled || enabled
        textFieldLabelControlErrorMode: control.errorMode || errorMode
        textFieldLabelControlHovered: control.hovered || hovered
        textFieldLabelControlActiveFocus: control.activeFocus && textFieldLabelActiveFocus
        cursorDelegate: PCursorDelegate { rz: control.rz }
        background: Rectangle { color: "transparent" }
    }

    indicator: Image {
        x: control.indicatorX
        y: control.indicatorY
        width: control.indicatorWidth
        height: control.indicatorHeight
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        source: control.useIndicatorType
                ? control.indicatorSourcePath + control.indicatorType + control.indicatorSourceFormat : ""
        // The "Popup" opacities apply while the list is closed, the others while it is open.
        opacity: {
            var open = control.popup.visible
            if (!control.enabled)
                return open ? control.indicatorOpacityDisabled : control.indicatorOpacityPopupDisabled
            if (control.pressed)
                return open ? control.indicatorOpacityPressed : control.indicatorOpacityPopupPressed
            if (control.hovered)
                return open ? control.indicatorOpacityHovered : control.indicatorOpacityPopupHovered
            if (control.activeFocus)
                return open ? control.indicatorOpacityActiveFocus : control.indicatorOpacityPopupActiveFocus
            return open ? control.indicatorOpacity : control.indicatorOpacityPopup
        }
    }

    popup: PComboBoxPopup {
        id: comboPopup
        // The least of: every row, the window less its margins, the theme's greatest height.
        property real minHeight: Math.min(rowList.contentHeight + topPadding + bottomPadding,
                                          control.Window.height - control.popupTopMargin - control.popupBottomMargin,
                                          control.popupHeight)
        rz: control.rz
        x: control.popupX
        y: control.popupY
        topMargin: control.popupTopMargin
        bottomMargin: control.popupBottomMargin
        topPadding: control.popupTopPadding
        bottomPadding: control.popupBottomPadding
        leftPadding: control.popupLeftPadding
        rightPadding: control.popupRightPadding
        width: control.popupWidth
        height: minHeight
        backgroundRadius: control.popupBackgroundRadius
        backgroundColor: control.popupBackgroundColor

        contentItem: ListView {
            id: rowList
            readonly property bool isNeedScrollBarIndicator:
                contentHeight > comboPopup.minHeight - comboPopup.topPadding - comboPopup.bottomPadding
            readonly property real scrollBarIndicatorWidth: isNeedScrollBarIndicator && vSB.visible ? vSB.width : 0.0
            implicitHeight: contentHeight
            clip: true
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { id: vSB }
        }
    }

    delegate: PComboBoxDelegate {
        required property int index
        required property var modelData
        required property var model
        readonly property var _view: ListView.view
        rz: control.rz
        width: _view ? _view.width : implicitWidth
        leftInset: control.delegateLeftMargin
        rightInset: control.delegateRightMargin
                    + (_view && _view.isNeedScrollBarIndicator && control.subtractScrollWidthFromDelegate
                       ? _view.scrollBarIndicatorWidth : 0)
        leftPadding: leftInset + control.delegateLeftPadding
        rightPadding: rightInset + control.delegateRightPadding
        wrapMode: control.delegateWrapMode
        lineHeight: control.delegateLineHeight
        lineHeightMode: control.delegateLineHeightMode
        maximumLineCount: control.delegateMaximumLineCount
        fontSizeMode: control.delegateFontSizeMode
        minimumPixelSize: control.delegateMinimumPixelSize
        text: control._rowText(index, modelData, model)
        font: control.delegateFont
        highlighted: control.currentIndex === index
        hoverEnabled: control.hoverEnabled
    }

    property State popupVisibleState: State {
        name: "active"
        when: control.popup.visible
        PropertyChanges { target: control.indicator; rotation: -180 }
    }
    property Transition indicatorTransition: Transition {
        enabled: !control._lowGraphics
        NumberAnimation { property: "rotation"; duration: control.animationRotationDuration; easing.type: Easing.InOutQuad }
    }
    states: [popupVisibleState]
    transitions: [indicatorTransition]
}
