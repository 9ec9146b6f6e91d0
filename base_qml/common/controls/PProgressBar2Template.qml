import QtQuick
import QtQuick.Controls
import "qrc:/qml/common/controls"

// The picture progress bar: a background picture and a progress picture of the bar's full size, of
// which a clipping box shows the done part. Both pictures mirror with the application's layout
// direction; the cut is rounded to a whole unit.
ProgressBar {
    id: control

    property alias bgImage: background_
    property alias progressImage: progress_
    property alias textItem: text_

    indeterminate: false

    background: Image {
        id: background_
        fillMode: Image.Stretch
        mirror: Qt.application.layoutDirection === Qt.RightToLeft
    }

    // The control places its content item inside the paddings; the clipping box inside it covers the
    // whole bar less the part not done, on the trailing side.
    contentItem: Item {
        readonly property real lrOffset: Math.round(control.width * (1.0 - control.position))

        Item {
            x: -control.leftPadding + (background_.mirror ? parent.lrOffset : 0)
            y: -control.topPadding
            width: control.width - parent.lrOffset
            height: control.height
            clip: true

            Image {
                id: progress_
                x: 0
                y: 0
                width: background_.width
                height: background_.height
                fillMode: Image.Stretch
                mirror: background_.mirror
            }
        }
    }

    PText {
        id: text_
        parent: control
        anchors.fill: parent
        clip: true
        visible: false
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
