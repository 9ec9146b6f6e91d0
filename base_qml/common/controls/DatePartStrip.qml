import QtQuick
import QtQuick.Controls
import ThemeSwitcher
import "qrc:/qml/common/controls"

// The strip the day, month and year pickers share: a tumbler turned on its side so the entries run
// left to right with the current one in the middle, larger and opaque, the others smaller and faded.
Rectangle {
    id: strip

    property color backGroundColor: ThemeSwitcher.currentTheme.colorStyles.paneBackgroundColor
    property color textColor: ThemeSwitcher.currentTheme.colorStyles.buttonContentItemColor
    property alias tumbler: wheel
    property alias model: wheel.model
    // The text of entry `index` from its model roles (`modelData` for a number or list model).
    property var entryText: function (index, roles) { return String(roles.modelData) }

    height: 42
    width: parent ? parent.width : 0
    color: backGroundColor

    Tumbler {
        id: wheel
        z: 0
        width: strip.height
        height: strip.width
        transform: Rotation { angle: -90; origin.x: wheel.width / 2; origin.y: wheel.width / 2 }

        delegate: PText {
            id: entry
            required property int index
            required property var model
            readonly property real emphasis: Math.max(0, 1 - Math.abs(Tumbler.displacement))
            anchors.right: parent ? parent.horizontalCenter : undefined
            transform: Rotation { angle: 90; origin.x: entry.width / 2; origin.y: entry.width / 2 }
            text: strip.entryText(index, model)
            color: strip.textColor
            opacity: 0.4 + emphasis * 0.6
            font.pixelSize: Math.trunc(15 + emphasis * 3)
        }
    }
}
