import QtQuick

// A parent with no host window or dialog; counts its children.
Item {
    readonly property int formCount: children.length
}
