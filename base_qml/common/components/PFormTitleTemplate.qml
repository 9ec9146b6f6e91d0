import QtQuick
import QtQuick.Controls

// The title of a form, centred; a desktop dialog frame puts its window-dragging mouse area into
// mouseAreaParent, below the label's content.
Label {
    readonly property Item mouseAreaParent: background ? background : this
    readonly property int mouseAreaZ: -1
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
