import QtQuick

// The poker-family table theme. Stands empty until the table theme types land.
AbstractTableBaseTheme {
}
