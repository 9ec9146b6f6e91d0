import QtQuick
import "qrc:/base_qml/common/components"
import "qrc:/qml/common/controls"
import "FieldState.js" as FieldState

// The floating label of a text field: at rest inside the empty field where typed text starts,
// floated across its top edge at a smaller scale. The move is animated unless low graphics is on.
Rectangle {
    id: label

    property ItemResizer rz: ItemResizer {}
    required property var control
    property bool controlEnabled: FieldState.flag(control, "enabled")
    property bool controlErrorMode: FieldState.flag(control, "errorMode")
    property bool controlActiveFocus: FieldState.flag(control, "activeFocus")
    property bool controlHovered: FieldState.flag(control, "hovered")
    property bool controlRequired: FieldState.flag(control, "controlRequired")
    property string labelText: ""
    property bool useTextFieldLabel: labelText !== ""
    property bool textFieldLabelActiveFocus: FieldState.labelFloats(useTextFieldLabel, control)
    property real textFieldLabelX: rz.sx(0.0)
    property real textFieldLabelY: rz.sy(0.0)
    property real textFieldLabelXActiveFocus: rz.sx(-20.0)
    property real textFieldLabelYActiveFocus: rz.sy(-20.0)
    property real textFieldLabelTextTopPadding: rz.sh(6.0)
    property real textFieldLabelTextBottomPadding: rz.sh(6.0)
    property real textFieldLabelTextLeftPadding: rz.sw(20.0)
    property real textFieldLabelTextRightPadding: rz.sw(4.0)
    property real textFieldLabelScale: 1.0
    property real textFieldLabelScaleActiveFocus: 0.7
    property int textFieldLabelAnimationDuration: 150
    property real textFieldLabelMaxWidth: 0.0
    property real textFieldLabelMaxHeight: 0.0
    property real textFieldLabelMaxWidthActiveFocus: 0.0
    property real textFieldLabelMaxHeightActiveFocus: 0.0
    property real textFieldLabelWidth: labelTextItem.width * textFieldLabelScale
                                       + textFieldLabelTextLeftPadding + textFieldLabelTextRightPadding
    property real textFieldLabelHeight: labelTextItem.height * textFieldLabelScale
                                        + textFieldLabelTextTopPadding + textFieldLabelTextBottomPadding
    property real textFieldLabelWidthActiveFocus: labelTextItem.width * textFieldLabelScaleActiveFocus
                                                  + textFieldLabelTextLeftPadding + textFieldLabelTextRightPadding
    property real textFieldLabelHeightActiveFocus: labelTextItem.height * textFieldLabelScaleActiveFocus
                                                   + textFieldLabelTextTopPadding + textFieldLabelTextBottomPadding
    property font textFieldLabelFont
    property color textFieldLabelRectangleColor: "blue"
    property color textFieldLabelRectangleColorDisabled: "green"
    property color textFieldLabelRectangleColorActiveFocus: "pink"
    property color textFieldLabelRectangleColorActiveFocusDisabled: "purple"
    property color textFieldLabelColor: "lightgreen"
    property color textFieldLabelColorHovered: "white"
    property color textFieldLabelColorActiveFocus: "purple"
    property color textFieldLabelColorDisabled: "red"
    property color textFieldLabelColorError: "yellow"
    property int textFieldLabelHorizontalAlignment: Text.AlignLeft
    property int textFieldLabelVerticalAlignment: Text.AlignVCenter
    property int textFieldLabelElide: Text.ElideRight
    property int textFieldLabelWrapMode: Text.NoWrap
    property real textFieldLabelLineHeight: 1.0
    property int textFieldLabelLineHeightMode: Text.ProportionalHeight
    property int textFieldLabelMaximumLineCount: 1000
    property int textFieldLabelFontSizeMode: Text.FixedSize
    property int textFieldLabelMinimumPixelSize: -1
    property int textFieldLabelRenderType: Text.QtRendering
    property int textFieldLabelTransformOrigin: Item.TopLeft
    property alias labelTextItem: labelTextItem
    readonly property bool _lowGraphics: typeof pokerGlobalsModel !== "undefined" && pokerGlobalsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel !== null
                                         && pokerGlobalsModel.gameOptionsModel.isLowGraphicsModeEnabled === true

    function getLabelScale() { return textFieldLabelActiveFocus ? textFieldLabelScaleActiveFocus : textFieldLabelScale }
    function getLabelX() { return textFieldLabelActiveFocus ? textFieldLabelXActiveFocus : textFieldLabelX }
    function getLabelY() { return textFieldLabelActiveFocus ? textFieldLabelYActiveFocus : textFieldLabelY }
    function getLabelWidth() { return textFieldLabelActiveFocus ? textFieldLabelWidthActiveFocus : textFieldLabelWidth }
    function getLabelHeight() { return textFieldLabelActiveFocus ? textFieldLabelHeightActiveFocus : textFieldLabelHeight }
    function getLabelRectangleColor() {
        if (textFieldLabelActiveFocus)
            return controlEnabled ? textFieldLabelRectangleColorActiveFocus : textFieldLabelRectangleColorActiveFocusDisabled
        return controlEnabled ? textFieldLabelRectangleColor : textFieldLabelRectangleColorDisabled
    }
    // The text's extent within a maximum size of the rectangle (0 or less: no limit), measured at
    // the current scale so that the limit follows the scale while it animates.
    function _fit(implicitExtent, maximum, paddings) {
        if (maximum <= 0)
            return implicitExtent
        return Math.min(implicitExtent, (maximum - paddings) / Math.max(labelTextItem.scale, 0.0001))
    }

    x: textFieldLabelX
    y: textFieldLabelY
    width: textFieldLabelWidth
    height: textFieldLabelHeight
    // The base state (not floated, control disabled); the two named states replace these.
    color: textFieldLabelRectangleColorDisabled
    visible: useTextFieldLabel

    PText {
        id: labelTextItem
        x: label.textFieldLabelTextLeftPadding
        y: label.textFieldLabelTextTopPadding
        width: label._fit(implicitWidth, label.textFieldLabelActiveFocus ? label.textFieldLabelMaxWidthActiveFocus
                                                                          : label.textFieldLabelMaxWidth,
                          label.textFieldLabelTextLeftPadding + label.textFieldLabelTextRightPadding)
        height: label._fit(implicitHeight, label.textFieldLabelActiveFocus ? label.textFieldLabelMaxHeightActiveFocus
                                                                            : label.textFieldLabelMaxHeight,
                           label.textFieldLabelTextTopPadding + label.textFieldLabelTextBottomPadding)
        horizontalAlignment: label.textFieldLabelHorizontalAlignment
        verticalAlignment: label.textFieldLabelVerticalAlignment
        elide: label.textFieldLabelElide
        wrapMode: label.textFieldLabelWrapMode
        lineHeight: label.textFieldLabelLineHeight
        lineHeightMode: label.textFieldLabelLineHeightMode
        maximumLineCount: label.textFieldLabelMaximumLineCount
        fontSizeMode: label.textFieldLabelFontSizeMode
        minimumPixelSize: label.textFieldLabelMinimumPixelSize
        font: label.textFieldLabelFont
        renderType: label.textFieldLabelRenderType
        transformOrigin: label.textFieldLabelTransformOrigin
        scale: label.textFieldLabelScale
        text: label.controlRequired && label.labelText !== "" ? "*" + label.labelText : label.labelText
        color: FieldState.pick(label.controlEnabled, label.controlErrorMode, label.controlActiveFocus,
                               label.controlHovered, {
            "": label.textFieldLabelColor, "Hovered": label.textFieldLabelColorHovered,
            "ActiveFocus": label.textFieldLabelColorActiveFocus, "Disabled": label.textFieldLabelColorDisabled,
            "Error": label.textFieldLabelColorError })
    }

    property State activeFocusState: State {
        name: "activeFocus"
        when: label.textFieldLabelActiveFocus
        PropertyChanges { target: labelTextItem; scale: label.getLabelScale() }
        PropertyChanges {
            target: label
            x: label.getLabelX(); y: label.getLabelY()
            width: label.getLabelWidth(); height: label.getLabelHeight()
            color: label.getLabelRectangleColor()
        }
    }
    property State enabledState: State {
        name: "enabled"
        when: !label.textFieldLabelActiveFocus && label.controlEnabled
        PropertyChanges { target: labelTextItem; scale: label.getLabelScale() }
        PropertyChanges { target: label; color: label.getLabelRectangleColor() }
    }
    property Transition labelTransition: Transition {
        enabled: !label._lowGraphics
        ParallelAnimation {
            NumberAnimation { target: labelTextItem; property: "scale"; duration: label.textFieldLabelAnimationDuration }
            NumberAnimation { target: label; properties: "x,y,width,height"; duration: label.textFieldLabelAnimationDuration }
            ColorAnimation { target: label; property: "color"; duration: label.textFieldLabelAnimationDuration }
        }
    }
    states: [activeFocusState, enabledState]
    transitions: [labelTransition]
}
