import QtQuick

// Stands in for the native ImageData of the table theme objects until they are registered:
// the same three members, nothing more.
QtObject {
    property url source
    property url mySource: source
    property Component effectComponent: null
}
