import QtQuick

// Track and selected range of the range slider; it lies over the whole slider and follows its
// paddings, orientation, mirroring and handle positions.
Item {
    id: rangeBackground

    required property var control
    property real backgroundImplicitWidth: 200
    property real backgroundImplicitHeight: 44
    property real backgroundRectangleHeight: 4.0
    property real backgroundRectangleRadius: backgroundRectangleHeight / 2
    property color backgroundRectangleColor: Qt.alpha("#ffffff", 0.15)
    property color backgroundRectangleColorDisabled: Qt.alpha("#ffffff", 0.07)
    property real backgroundRangeRectangleHeight: 4.0
    property real backgroundRangeRectangleRadius: backgroundRangeRectangleHeight / 2
    property color backgroundRangeRectangleColor: "#18a748"
    property color backgroundRangeRectangleColorDisabled: "#0e642b"

    implicitWidth: backgroundImplicitWidth
    implicitHeight: backgroundImplicitHeight

    Rectangle {
        id: track
        readonly property bool horizontal: rangeBackground.control.horizontal
        x: rangeBackground.control.leftPadding + (horizontal ? 0 : (rangeBackground.control.availableWidth - width) / 2)
        y: rangeBackground.control.topPadding + (horizontal ? (rangeBackground.control.availableHeight - height) / 2 : 0)
        width: horizontal ? rangeBackground.control.availableWidth : rangeBackground.backgroundRectangleHeight
        height: horizontal ? rangeBackground.backgroundRectangleHeight : rangeBackground.control.availableHeight
        radius: rangeBackground.backgroundRectangleRadius
        // Right to left the track turns round, so the range is measured from the right end.
        scale: horizontal && rangeBackground.control.mirrored ? -1 : 1
        color: rangeBackground.control.enabled ? rangeBackground.backgroundRectangleColor
                                               : rangeBackground.backgroundRectangleColorDisabled

        Rectangle {
            id: rangeRectangle
            readonly property real span: rangeBackground.control.second.position - rangeBackground.control.first.position
            x: track.horizontal ? rangeBackground.control.first.position * track.width : 0
            y: track.horizontal ? 0 : rangeBackground.control.second.visualPosition * track.height
            width: track.horizontal ? span * track.width : rangeBackground.backgroundRangeRectangleHeight
            height: track.horizontal ? rangeBackground.backgroundRangeRectangleHeight : span * track.height
            radius: rangeBackground.backgroundRangeRectangleRadius
            color: rangeBackground.control.enabled ? rangeBackground.backgroundRangeRectangleColor
                                                   : rangeBackground.backgroundRangeRectangleColorDisabled
        }
    }
}
